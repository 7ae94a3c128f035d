/*
 * Shows the state of one seat and runs the countdown clock of a turn. The panel puts role,
 * doubling, connection and result into nodes found in its layout, and resetDefault brings them
 * back to the state before a game. The clock lives on a scheduled tick: startTimer starts it,
 * updateTime counts down, and closeTimer hides the clock and ends the tick. Parts the layout may
 * lack are checked for null before use, so a missing picture costs only its own display.
 */
#include "games/dizhu/DDZPlayerNode.h"

#include <algorithm>
#include <cstdio>

#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/TextAtlas.h"

namespace DDZ {

// Indexed by the result value. It is one entry shorter than the picture table, so the largest
// picture index must not be used here.
const std::array<std::string, 8> DDZResultSoundTable = {
    "dizhu/bujiao.mp3", "dizhu/1fen.mp3",     "dizhu/2fen.mp3", "dizhu/3fen.mp3",
    "dizhu/bujiabei.mp3", "dizhu/jiabei.mp3", "dizhu/pass.mp3", "dizhu/pass.mp3"};
const std::array<std::string, 9> DDZResultPictureTable = {
    "Dizhu/dizhu_ts_bujiao.png",   "Dizhu/dizhu_ts_1fen.png",   "Dizhu/dizhu_ts_2fen.png",
    "Dizhu/dizhu_ts_3fen.png",     "Dizhu/dizhu_ts_bujiabei.png", "Dizhu/dizhu_ts_jiabei.png",
    "Dizhu/dizhu_ts_buchu.png",    "Dizhu/dizhu_ts_buyao.png",  "Public/gy_ts_diaoxian.png"};

// The ring has no clock sound in dou dizhu.
const SeatPanelConfig DDZPlayerNode::kConfig = {"DDZPlayerNode.csb", "Sprite_result", "Sprite_mask", "", false};

DDZPlayerNode* DDZPlayerNode::create(bool onRight) { return engine::createWithInit<DDZPlayerNode>(onRight); }

bool DDZPlayerNode::init(bool onRight) {
    onRight_ = onRight;
    if (!SeatTipPlayerNode::init()) return false;
    engine::Node* root = getLayoutRoot();
    icon_ = root->getChildByName<engine::Sprite*>("Sprite_icon");
    jiabei_ = root->getChildByName("Sprite_jiabei");
    // Must follow the lookups above, since resetDefault skips the icon and the mark while their
    // pointers are null.
    resetDefault();
    return true;
}

void DDZPlayerNode::resetDefault() {
    SeatTipPlayerNode::resetDefault();
    if (jiabei_) jiabei_->setVisible(false);
    setUIShenfen(DDZ_SHENFEN_NONE);
    stopWarnAnimation();
}

void DDZPlayerNode::setUIShenfen(int role) {
    if (!icon_) return;
    if (role == DDZ_SHENFEN_FARMER || role == DDZ_SHENFEN_LANDLORD) {
        icon_->setSpriteFrame(role == DDZ_SHENFEN_LANDLORD ? "Dizhu/dizhu_xs_dizhutouxiang.png"
                                                            : "Dizhu/dizhu_xs_nongmingtouxiang.png");
        icon_->setVisible(true);
    } else {
        icon_->setVisible(false);
    }
}

void DDZPlayerNode::setDouble(bool on) {
    if (jiabei_) jiabei_->setVisible(on);
}

// A reconnection only lifts the mask; a disconnection picture still showing is left to its own
// fade.
void DDZPlayerNode::setUIConnect(bool connected) {
    setMaskVisible(!connected);
    if (!connected) changeSpriteResult(DDZ_RESULT_DISCONNECTED);
}

void DDZPlayerNode::changeSpriteResult(int result) {
    if (result < 0 || result >= DDZ_RESULT_COUNT) {
        engine::log("dou dizhu seat panel: result %d outside 0..%d", result, DDZ_RESULT_COUNT - 1);
        return;
    }
    // Ends the fade of an earlier result, which would otherwise go on acting on the new picture.
    if (engine::Sprite* tip = getTip()) tip->stopAllActions();
    SeatTipPlayerNode::changeSpriteResult(DDZResultPictureTable[size_t(result)]);
}

void DDZPlayerNode::playWarnAnimation() {
    engine::Node* place = getLayoutRoot()->getChildByName(onRight_ ? "Node_warnleft" : "Node_warnright");
    if (!place) return;
    warnNode_ = place;
    // A lamp already in place is reused and its animation stopped before a new one starts, so
    // repeated warnings don't pile up.
    engine::Node* lamp = place->getChildByTag(kWarnTag);
    if (!lamp) {
        lamp = engine::Sprite::create();
        place->addChild(lamp, 0, kWarnTag);
    }
    lamp->stopAllActions();
    engine::Animation* frames =
        PlatformUtils::createAnimation("Dizhu/dizhu_ts_jingbaoqi_%02d.png", 1, 2, false, kWarnTime, -1);
    lamp->runAction(engine::Animate::create(frames));
}

void DDZPlayerNode::stopWarnAnimation() {
    if (!warnNode_) return;
    warnNode_->stopAllActions();
    // The animation runs on the lamp, a child of this node, so the lamp itself has to go. The next
    // warning creates a new one.
    warnNode_->removeAllChildren();
}

// ---------------------------------------------------------------------------------------------

namespace {
constexpr const char* kTickKey = "ddz.clock";
}

DDZClockNode* DDZClockNode::create(engine::Node* scene) { return engine::createWithInit<DDZClockNode>(scene); }

bool DDZClockNode::init(engine::Node* scene) {
    if (!Layer::init()) return false;
    scene_ = scene;
    engine::Node* root = engine::LayoutLoader::createNode("DDZClockNode.csb");
    if (!root) {
        engine::log("dou dizhu clock: DDZClockNode.csb did not load");
        root = engine::Node::create();
    }
    addChild(root);
    text_ = root->getChildByName<engine::ui::TextAtlas*>("Text_time");
    reset();
    return true;
}

// Pads to two digits but does not cap: 5 gives "05", 120 would give "120". The callers therefore
// limit the value to 99.
void DDZClockNode::setUITime(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", seconds);
    if (text_) text_->setString(text);
}

// Only the display is capped, not the remaining time: a start at 120 s shows 99 until about 21 s
// have passed. The cap also keeps a huge float from overflowing the conversion to int.
void DDZClockNode::startTimer(float seconds) {
    setVisible(true);
    remaining_ = seconds;
    setUITime(seconds > 0 ? int(std::min(seconds, 99.0f)) : 0);
    schedule([this](float dt) { updateTime(dt); }, kTick, kTickKey);
}

void DDZClockNode::updateTime(float dt) {
    remaining_ -= dt;
    // Fractions are cut off, so the last second reads "00": with 0.9 s left the clock is still up
    // and closes only when nothing remains.
    setUITime(remaining_ > 0 ? int(std::min(remaining_, 99.0f)) : 0);
    if (!(remaining_ > 0)) closeTimer();  // NaN too: a clock that never runs out would stay up
}

void DDZClockNode::closeTimer() {
    setVisible(false);
    unschedule(kTickKey);
}

// Leaves the schedule alone: a tick still running takes the remaining time below 0 and closes the
// clock through updateTime.
void DDZClockNode::reset() {
    setVisible(false);
    remaining_ = 0;
}

bool DDZClockNode::isTicking() const { return isScheduled(kTickKey); }

}  // namespace DDZ
