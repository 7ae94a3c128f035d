// What the slot's three sub-game layers (slot screen, double-up, bonus wheel) share: the scene and
// the delegate they borrow, and the layout they are built from.
#pragma once

#include "engine/scene/Scene.h"

class SHuGameDelegate;
class ShuihuGameScene;

class ShuihuSubGameLayer : public engine::Layer {
public:
    ~ShuihuSubGameLayer() override;
    engine::Node* getRoot() const { return root_; }

protected:
    // The layer's own init, the two borrowed pointers and the layout loaded and added; false when
    // the delegate is missing or the layout does not load.
    bool initWithLayout(ShuihuGameScene* scene, SHuGameDelegate* delegate, const char* layout);

    ShuihuGameScene* scene_ = nullptr;
    SHuGameDelegate* delegate_ = nullptr;
    engine::Node* root_ = nullptr;
};
