/*
 * Handles the player's answers to a dou dizhu prompt and the way out of trustee mode. A prompt
 * enters at setGroupState, which shows one button group and opens a turn in the base class. A
 * press then reaches onPress, which hands it to the scene or sends the answer to the delegate
 * through sendForTurn. Both pointers come from setters, and a press that needs one still unset
 * does nothing. The trustee overlay works on its own and sends straight to the delegate.
 */
#include "games/dizhu/DDZOperatorNode.h"

#include "core/audio/GameAudio.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "games/dizhu/DDZGameDelegate.h"

namespace DDZ {

namespace {
constexpr const char* kClick = "dizhu/click.mp3";
const char* const kGroupNames[3] = {"Node_jiaofen", "Node_jiabei", "Node_chupai"};

void setUsable(engine::ui::Button* button, bool usable) {
    if (!button) return;
    button->setEnabled(usable);
    button->setBright(usable);
}
}  // namespace

// The order of the names matters: getButtonByTag turns a tag into an index into this list, so the
// first name answers to tag 101 and the ninth to 109. After a change here without one in Tag,
// setGroupState would switch the wrong buttons.
const SeatOperatorConfig DDZOperatorNode::kConfig = {
    "dou dizhu operator panel",
    "DDZOperatorNode.csb",
    {"Button_1fen", "Button_2fen", "Button_3fen", "Button_bujiao", "Button_jiabei", "Button_bujiabei",
     "Button_chupai", "Button_buchu", "Button_tishi"},
    kClick,
    {{550, 40}, {550, -140}, 0.3f},
    {},
};

bool DDZOperatorNode::init() {
    if (!SeatOperatorNode::init()) return false;
    for (int i = 0; i < 3; ++i) groups_[i] = getLayoutRoot()->getChildByName(kGroupNames[i]);
    reset();
    return true;
}

// States 1 to 3 map to slots 0 to 2; any other state gives null, as does a group the layout lacks.
engine::Node* DDZOperatorNode::getGroup(int state) const {
    return state >= GROUP_CALL && state <= GROUP_PLAY ? groups_[state - 1] : nullptr;
}

engine::ui::Button* DDZOperatorNode::getButtonByTag(int tag) const {
    // The config lists the buttons in tag order.
    return tag >= kCall1 && tag <= kHint ? getButton(size_t(tag - kCall1)) : nullptr;
}

void DDZOperatorNode::reset() {
    for (engine::Node* g : groups_) {
        if (g) g->setVisible(false);
    }
    groupState_ = GROUP_NONE;
}

// Hides every group first, so two are never visible together. A state without a group is still
// recorded, but opens no turn.
void DDZOperatorNode::setGroupState(int state, int flag) {
    reset();
    groupState_ = state;
    engine::Node* group = getGroup(state);
    if (!group) return;
    group->setVisible(true);
    if (state == GROUP_CALL) {
        // Both buttons are set either way, or one disabled by an earlier prompt would stay so.
        // Flag 2 disables both, flag 1 only the first.
        setUsable(getButtonByTag(kCall1), flag < 1);
        setUsable(getButtonByTag(kCall2), flag < 2);
    } else if (state == GROUP_PLAY) {
        setUsable(getButtonByTag(kPass), flag != 1);
    }
    openTurn();
}

void DDZOperatorNode::resetPosition() { setPosition(kConfig.slide.hidden); }

void DDZOperatorNode::beforeSlide(bool show) {
    if (!show) getEventDispatcher()->dispatchCustomEvent(kCloseChipNodeEvent);
}

void DDZOperatorNode::onPress(int tag) {
    if (isMoving()) {
        engine::log("dou dizhu operator panel: button %d pressed while the panel slides; nothing done", tag);
        return;
    }
    if (tag == kPlay) {
        if (scene_) scene_->onUIOutcardBtnClick();
        return;
    }
    if (tag == kHint) {
        if (scene_) scene_->onUITipsBtnClick();
        return;
    }
    if (!delegate_) return;
    switch (tag) {
        case kCall1:
        case kCall2:
        // The points follow from the tag: 103 gives 103 - 101 + 1 = 3.
        case kCall3: sendForTurn(tag, [this, tag] { delegate_->sendCallScore(tag - kCall1 + 1); }); break;
        case kNoCall: sendForTurn(tag, [this] { delegate_->sendCallScore(0); }); break;
        case kDouble: sendForTurn(tag, [this] { delegate_->sendAddDouble(true); }); break;
        case kNoDouble: sendForTurn(tag, [this] { delegate_->sendAddDouble(false); }); break;
        case kPass: sendForTurn(tag, [this] { delegate_->sendOutCard({kPassByte}); }); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------

DDZAutoNode* DDZAutoNode::create(engine::Node* scene, DDZGameDelegate* delegate) {
    return engine::createWithInit<DDZAutoNode>(scene, delegate);
}

bool DDZAutoNode::init(engine::Node* scene, DDZGameDelegate* delegate) {
    if (!Layer::init()) return false;
    scene_ = scene;
    delegate_ = delegate;
    engine::Node* root = engine::LayoutLoader::createNode("DDZAutoNode.csb");
    if (!root) {
        engine::log("dou dizhu trustee overlay: DDZAutoNode.csb did not load");
        // An empty node stands in, so the lookups below find no button instead of failing on null.
        root = engine::Node::create();
    }
    addChild(root);
    if (engine::Node* panel = root->getChildByName("Panel_layoutbg")) {
        cancel_ = panel->getChildByName<engine::ui::Button*>("Button_cancleAuto");
    }
    if (cancel_) {
        cancel_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            GameAudio::getInstance()->playEffect(kClick, false);
            if (delegate_) delegate_->sendAuto(false);
        });
    }
    return true;
}

}  // namespace DDZ
