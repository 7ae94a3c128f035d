/*
 * Builds the layer in steps that stop at the first failure; the delegate is tested, while the
 * scene is stored as given.
 */
#include "games/shuihu/ShuihuSubGameLayer.h"

#include "engine/loader/LayoutLoader.h"

ShuihuSubGameLayer::~ShuihuSubGameLayer() = default;

bool ShuihuSubGameLayer::initWithLayout(ShuihuGameScene* scene, SHuGameDelegate* delegate, const char* layout) {
    if (!Layer::init() || !delegate) return false;
    scene_ = scene;
    delegate_ = delegate;
    root_ = engine::LayoutLoader::createNode(layout);
    if (!root_) return false;
    addChild(root_);
    return true;
}
