/*
 * Builds the slot's two pop-up layers, the help pages and the rank list, from their layouts. Both
 * finish init by wiring the exit button, so a layout without that button makes init return false.
 * The rank list fills three parallel columns by cloning a template row found in each list, and it
 * catches touches for as long as it is on stage.
 */
#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "games/shuihu/ShuihuHelpLayer.h"
#include "games/shuihu/ShuihuRankLayer.h"
#include "games/shuihu/ShuihuResources.h"

namespace {
// "Button_exit" of the layout removes the layer when a touch on it ends.
bool closeOnExitButton(engine::Layer* layer, engine::Node* root, const char* layout) {
    // The cast gives null both for a missing node and for a node that is not a button, so one test
    // covers the two cases.
    auto* exit = dynamic_cast<engine::ui::Button*>(root->findDescendantByName("Button_exit"));
    if (!exit) {
        engine::log("%s: no Button_exit", layout);
        return false;
    }
    exit->addTouchEventListener([layer](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Removal can release the layer along with this button, so nothing may use the layer after
        // this call.
        if (type == engine::ui::Widget::TouchEventType::ENDED) layer->removeFromParent();
    });
    return true;
}
}  // namespace

ShuihuHelpLayer* ShuihuHelpLayer::create() { return engine::createWithInit<ShuihuHelpLayer>(); }

ShuihuHelpLayer::~ShuihuHelpLayer() {
    // The bound is inclusive because the pages are numbered from 1. A page added to the layout
    // needs kPages raised, or its texture stays in the cache.
    for (int page = 1; page <= kPages; ++page) {
        engine::TextureCache::getInstance()->removeTextureForKey(ShuihuRes::format("shuihu_help_%02d.png", page));
    }
}

bool ShuihuHelpLayer::init() {
    if (!Layer::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode("ShuihuHelpLayer.csb");
    if (!root) return false;
    addChild(root);
    return closeOnExitButton(this, root, "ShuihuHelpLayer.csb");
}

ShuihuRankLayer* ShuihuRankLayer::create(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                                         const std::vector<std::string>& times) {
    return engine::createWithInit<ShuihuRankLayer>(nicks, golds, times);
}

bool ShuihuRankLayer::init(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                           const std::vector<std::string>& times) {
    if (!Layer::init()) return false;
    constexpr const char* kLayout = "ShuihuRankLayer.csb";
    engine::Node* root = engine::LayoutLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    const char* const names[3] = {"ListView_name", "ListView_gold", "ListView_time"};
    const std::vector<std::string>* entries[3] = {&nicks, &golds, &times};
    for (int i = 0; i < 3; ++i) {
        lists_[i] = dynamic_cast<engine::ui::ListView*>(root->findDescendantByName(names[i]));
        // The template row is looked up inside its own list, because all three lists use the same
        // name for it. One list without a row fails the whole init.
        auto* row = lists_[i] ? dynamic_cast<engine::ui::Widget*>(lists_[i]->findDescendantByName("Text_context")) : nullptr;
        if (!row) {
            engine::log("%s: no %s with a Text_context", kLayout, names[i]);
            return false;
        }
        // The row is taken before the list is emptied, since a search of the list would no longer
        // find it afterwards.
        templates_[i] = row;
        lists_[i]->removeAllItems();
        // Each column runs to the length of its own vector, so the rows line up only if the caller
        // passes three vectors of equal length and order.
        for (const std::string& text : *entries[i]) {
            auto* clone = dynamic_cast<engine::ui::Widget*>(templates_[i]->clone());
            if (!clone) continue;
            if (auto* label = dynamic_cast<engine::ui::Text*>(clone)) label->setString(text);
            lists_[i]->pushBackCustomItem(clone);
        }
    }
    return closeOnExitButton(this, root, kLayout);
}

void ShuihuRankLayer::onEnter() {
    Layer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing this keeps it from the layers
    // underneath. The buttons and lists of this layer lie above it in the scene graph and are
    // asked first.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    swallow_ = listener;
}

void ShuihuRankLayer::onExit() {
    if (swallow_) getEventDispatcher()->removeEventListener(swallow_);
    // Cleared so that a second onExit does not remove a stale listener; onEnter creates a new one
    // each time.
    swallow_ = nullptr;
    Layer::onExit();
}
