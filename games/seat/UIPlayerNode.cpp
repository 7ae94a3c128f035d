/*
 * Shows one seated player in five card games, with the same turn countdown, action tips and chip
 * flight for all of them. init() loads the game's layout, makes the countdown ring, lets the
 * subclass find its own parts and then puts the panel in its rest state. A subclass picks a
 * picture from its table by a numeric tip value and shows it as a fading or a lasting tip, while
 * the countdown runs by itself through a scheduled frame step. Parts of a layout may be missing,
 * so child sprites and labels are tested for null before use.
 */
#include "games/seat/UIPlayerNode.h"

#include <algorithm>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "resources/ResourceTables.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// Indexed by tip value. Entries 7 and 8 keep those values inside the range that tipPicture()
// accepts; setCardState() sets their picture and hides the sprite in the same call.
const std::array<std::string, 9> DZActionTipPicTable = {
    "DZPoke/dezhou_ts_qipai.png",  "DZPoke/dezhou_ts_rangzhu.png", "DZPoke/dezhou_ts_genzhu.png",
    "DZPoke/dezhou_ts_xiazhu.png", "DZPoke/dezhou_ts_jiazhu.png",  "DZPoke/dezhou_ts_allin.png",
    "DZPoke/dezhou_ts_diaoxian.png", "DZPoke/dezhou_ts_genzhu.png", "DZPoke/dezhou_ts_genzhu.png",
};
// Indexed by tip value. Value 8 has a picture here, yet showTip() takes it as the player's return
// and clears the tip before it looks into the table.
const std::array<std::string, 11> SHTipPicTable = {
    "Showhand/suoha_ts_qipai.png",    "Showhand/suoha_ts_rangzhu.png",   "Showhand/suoha_ts_genzhu.png",
    "Showhand/suoha_ts_xiazhu.png",   "Showhand/suoha_ts_jiazhu.png",    "Showhand/suoha_ts_suoha.png",
    "Showhand/suoha_ts_kaipai.png",   "Showhand/suoha_ts_diaoxian.png",  "Showhand/suoha_ts_guopai.png",
    "Showhand/suoha_ts_buhuanpai.png", "Showhand/suoha_ts_huandipai.png",
};
const std::array<std::string, 5> JHTipPicTable = {
    "Jinhua/jinhua_ts_qipai.png", "Jinhua/jinhua_ts_genzhu.png", "Jinhua/jinhua_ts_jiazhu.png",
    "Jinhua/jinhua_ts_kanpai.png", "Jinhua/jinhua_ts_diaoxian.png",
};
// SeatGrabPlayerNode keeps a reference to this table or the next one, not a copy, so a table
// passed to it must outlive the panel.
const std::array<std::string, 3> NNUserTipPicTable = {
    "Niuniu/niuniu_ts_qiangzhuang.png", "Niuniu/niuniu_ts_buqiang.png", "Niuniu/niuniu_ts_diaoxian.png"};
const std::array<std::string, 3> YEUserTipPicTable = {
    "Yeyeye/sangong_ts_qiangzhuang.png", "Yeyeye/sangong_ts_buqiang.png", "Yeyeye/sangong_ts_diaoxian.png.png"};

const SeatPanelConfig DZUIPlayerNode::kConfig = {"DZPlayerNode.csb", "Sprite_operate", "Sprite_mask",
                                                 "Sound/dz_sh/dz_effect_clock.mp3", false};
const SeatPanelConfig SHUIPlayerNode::kConfig = {"SHPlayerNode.csb", "Sprite_result", "Sprite_mask",
                                                 "Sound/dz_sh/dz_effect_clock.mp3", false};
const SeatPanelConfig JHUIPlayerNode::kConfig = {"JinhuaPlayerNode.csb", "Sprite_result", "Sprite_mask",
                                                 "Sound/Jinhua/jinhua_Clock.mp3", false};
// With no mask child, setMaskVisible() does nothing on this panel, so tip 0 shows just its
// picture. The last field makes closeProgress() return early while no countdown is running.
const SeatPanelConfig NNUIPlayerNode::kConfig = {"NNPlayerNode.csb", "Sprite_result", nullptr,
                                                 "Sound/niuniu/nn_clock.mp3", true};
const SeatPanelConfig YEUIPlayerNode::kConfig = {"YEPlayerNode.csb", "Sprite_result", nullptr,
                                                 "Sound/yeyeye/ye_clock.mp3", true};

const char* const SeatPlayerNode::kRingFrame = "Public/gy_xs_gerenjishi.png";
const char* const SeatPlayerNode::kChipFrame = "Public/chip03.png";

// --- the common panel -------------------------------------------------------------------------

bool SeatPlayerNode::init() {
    if (!Node::init()) return false;
    root_ = engine::LayoutLoader::createNode(config_.layoutFile);
    // An empty node takes the place of a layout that did not load, so later lookups on root_ find
    // no child instead of going through a null pointer.
    if (!root_) {
        engine::log("seat panel: %s did not load, the panel stays empty", config_.layoutFile);
        root_ = Node::create();
    }
    addChild(root_);
    timerNode_ = root_->getChildByName("Node_time");
    // Without this picture ring_ stays null; the countdown then still runs and sounds, only with
    // nothing to draw.
    if (Sprite* ringPicture = Sprite::createWithSpriteFrameName(kRingFrame)) {
        ring_ = engine::ProgressTimer::create(ringPicture);
        ring_->setType(engine::ProgressTimer::Type::RADIAL);
        ring_->setReverseDirection(true);
        ring_->setPercentage(100);
        ring_->setVisible(false);
        (timerNode_ ? timerNode_ : root_)->addChild(ring_);
    }
    // The order matters: resetDefault() hides sprites that initParts() has to find first, and the
    // ring made above. Both calls reach the subclass because init() runs after the constructors
    // have finished.
    initParts();
    resetDefault();
    return true;
}

SeatPlayerNode::~SeatPlayerNode() {
    // A panel freed after the director has nothing left to unschedule.
    if (engine::Director::getInstanceIfAlive()) closeProgress();
}

// Looked up by name at each call, not cached. A child that is missing or of another type gives
// null. root_ must already be set, so init() has to come first.
engine::ui::Text* SeatPlayerNode::getNameLabel() const {
    return dynamic_cast<engine::ui::Text*>(root_->getChildByName("Text_id"));
}

engine::ui::Text* SeatPlayerNode::getAddressLabel() const {
    return dynamic_cast<engine::ui::Text*>(root_->getChildByName("Text_address"));
}

Sprite* SeatPlayerNode::getTip() const { return dynamic_cast<Sprite*>(root_->getChildByName(config_.tipChild)); }

Sprite* SeatPlayerNode::getMask() const {
    return config_.maskChild ? dynamic_cast<Sprite*>(root_->getChildByName(config_.maskChild)) : nullptr;
}

void SeatPlayerNode::setNickName(const std::string& text) {
    if (auto* label = getNameLabel()) label->setString(text);
}

void SeatPlayerNode::setPlayerAddress(const std::string& text) {
    if (auto* label = getAddressLabel()) label->setString(text);
}

bool SeatPlayerNode::isTimerScheduled() const { return isScheduled(schedule_selector(SeatPlayerNode::updateProgress)); }

// --- turn timer -------------------------------------------------------------------------------

void SeatPlayerNode::startCountdown(float seconds, bool sound) {
    // The negated test refuses NaN as well as zero and negative times. It also keeps totalTime_
    // above 0, which updateProgress() divides by.
    if (!(seconds > 0)) {
        engine::log("seat panel: a turn of %g s is over at once", static_cast<double>(seconds));
        closeProgress();
        return;
    }
    // Every value is set anew, so a call during a running turn is a full restart: the clock marks
    // count from 5 again and the colour returns to its start.
    totalTime_ = remainingTime_ = seconds;
    clockCount_ = kClockStart;
    red_ = 90;
    green_ = 255;
    blue_ = 0;
    sound_ = sound;
    running_ = true;
    if (ring_) {
        ring_->setColor(engine::Color3B(static_cast<uint8_t>(red_), static_cast<uint8_t>(green_),
                                        static_cast<uint8_t>(blue_)));
        ring_->setVisible(true);
    }
    schedule(schedule_selector(SeatPlayerNode::updateProgress));
}

void SeatPlayerNode::closeProgress() {
    // On a panel with this flag an idle timer is left alone, ring included. The resetDefault()
    // versions therefore hide the ring themselves and do not rely on this call for it.
    if (config_.closeOnlyWhenRunning && !running_) return;
    running_ = false;
    if (ring_) ring_->setVisible(false);
    unschedule(schedule_selector(SeatPlayerNode::updateProgress));
}

void SeatPlayerNode::updateProgress(float dt) {
    remainingTime_ -= dt;
    const float pct = remainingTime_ / totalTime_ * 100;
    if (ring_) ring_->setPercentage(pct);

    // In a 10 s turn with 8 s left, pct is 80 and red is 255 - 10 x 5 = 205. With 5 s left, pct is
    // 50 and green is 20 x 5 + 45 = 145, while red keeps the value of the last frame above 70 %.
    if (pct > 70)
        red_ = static_cast<int>(255 - (pct - 70) * 5);
    else if (pct > 30)
        green_ = static_cast<int>((pct - 30) * 5 + 45);
    else if (pct > 0)
        green_ = 45;
    else
        closeProgress();
    red_ = std::min(red_, 255);
    green_ = std::min(green_, 255);
    blue_ = std::min(blue_, 255);
    if (ring_)
        ring_->setColor(engine::Color3B(static_cast<uint8_t>(red_ & 0xFF), static_cast<uint8_t>(green_ & 0xFF),
                                        static_cast<uint8_t>(blue_ & 0xFF)));

    // clockCount_ is the next whole second to sound at. A 3 s turn begins below the marks for 5
    // and 4 and at the one for 3, so its first three short frames pass one mark each. The check
    // follows closeProgress(), so the sound for second 0 can still play in the frame that ends the
    // turn.
    if (static_cast<double>(remainingTime_) - static_cast<double>(clockCount_) < 0.01) {
        --clockCount_;
        if (sound_) GameAudio::getInstance()->playEffect(config_.clockSound, false, 1.0f);
    }
}

// --- tips -------------------------------------------------------------------------------------

template <size_t N>
const std::string* SeatPlayerNode::tipPicture(const std::array<std::string, N>& table, int value) {
    // The result points into the table itself, so it stays valid after the call. Null tells the
    // caller to leave the panel as it is. With the 5 jinhua pictures, 4 is accepted and 5 is not.
    if (value < 0 || static_cast<size_t>(value) >= N) {
        engine::log("seat panel: no tip %d", value);
        return nullptr;
    }
    return &table[static_cast<size_t>(value)];
}

// The name returns after 2.5 s, half a second before the 3 s fade of the tip ends, when the tip is
// down to an opacity of about 42 of 255.
void SeatPlayerNode::hideNameForAWhile() {
    if (auto* name = getNameLabel())
        name->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(kNameHidden),
                                                 engine::Show::create()));
}

void SeatPlayerNode::changeSpriteResult(const std::string& picture) {
    if (Sprite* tip = getTip()) {
        tip->setVisible(true);
        tip->setSpriteFrame(picture);
        tip->setOpacity(255);
        tip->runAction(engine::FadeOut::create(kTipFade));
    }
    hideNameForAWhile();
}

void SeatPlayerNode::showLastingTip(const std::string& picture) {
    if (Sprite* tip = getTip()) {
        // A fade still running would take the opacity back to 0, and a pending Show would uncover
        // the name, so both nodes drop their actions before the lasting state is set.
        tip->stopAllActions();
        tip->setSpriteFrame(picture);
        tip->setOpacity(255);
        tip->setVisible(true);
    }
    if (auto* name = getNameLabel()) {
        name->stopAllActions();
        name->setVisible(false);
    }
}

void SeatPlayerNode::clearTip() {
    if (Sprite* tip = getTip()) tip->setVisible(false);
    if (auto* name = getNameLabel()) name->setVisible(true);
}

void SeatPlayerNode::setMaskVisible(bool visible) {
    if (Sprite* mask = getMask()) mask->setVisible(visible);
}

bool SeatPlayerNode::showForSeatState(int state) {
    if (state < 0 || state > 2) {
        engine::log("seat panel: no seat state %d", state);
        return false;
    }
    setVisible(state != 0);
    return true;
}

void SeatPlayerNode::delete_callback(Node* node) { node->removeFromParentAndCleanup(true); }

// --- chip flight ------------------------------------------------------------------------------

void SeatPlayerNode::chipAction(Vec2 point) {
    Sprite* chip = Sprite::createWithSpriteFrameName(kChipFrame);
    if (!chip) return;
    chip->setScale(0.4f);
    // This position is measured in the layout root but used in the panel, which agrees as long as
    // the root sits unscaled at the panel's origin.
    chip->setPosition(timerNode_ ? timerNode_->getPosition() : Vec2::ZERO);
    addChild(chip);
    // The move is in the panel's own coordinates, so the panel's position is taken off: for a
    // panel at (200, 100) and a point of (640, 360) the chip flies to (440, 260).
    chip->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, point - getPosition()),
                                             engine::CallFuncN::create(&SeatPlayerNode::delete_callback)));
}

// --- Texas hold'em ----------------------------------------------------------------------------

void DZUIPlayerNode::initParts() {
    cardNode_ = getLayoutRoot()->getChildByName("Node_card");
    // The card, frame and winner pointers then stay null. The methods that use them test for that,
    // so the panel goes on with name, tip and timer.
    if (!cardNode_) return;
    auto part = [this](const char* name) { return dynamic_cast<Sprite*>(cardNode_->getChildByName(name)); };
    leftCard_ = part("Sprite_leftcard");
    rightCard_ = part("Sprite_rightcard");
    leftFrame_ = part("Sprite_leftframe");
    rightFrame_ = part("Sprite_rightframe");
    winner_ = part("Sprite_ying");
    for (auto [frame, highlight] :
         {std::make_pair(leftFrame_, &leftHighlight_), std::make_pair(rightFrame_, &rightHighlight_)}) {
        if (!frame) continue;
        *highlight = loadLayoutAnimation("Action/dz_sh/zhongjiangpai.csb", kHighlight);
        if (!highlight->node) continue;
        const engine::Size& size = frame->getContentSize();
        // The highlight is centred in its frame as a child and started once here, so
        // showCardLight() only has to show or hide the frame.
        highlight->node->setPosition(size.width / 2, size.height / 2);
        frame->addChild(highlight->node);
        highlight->play(kClipOpen, true);
    }
}

void DZUIPlayerNode::setPlayerCardState(int state) {
    // showForSeatState() returns true for state 0 as well, hence the second test: an empty seat is
    // hidden without a change to its tip.
    if (showForSeatState(state) && state != 0) setCardState(state == 1 ? 8 : 0);
}

void DZUIPlayerNode::setCardState(int value) {
    const std::string* picture = tipPicture(DZActionTipPicTable, value);
    Sprite* tip = getTip();
    if (!picture || !tip) return;
    tip->setSpriteFrame(*picture);
    if (value == 7 || value == 8) return clearTip();
    if (value == 6) return showLastingTip(*picture);
    if (tip->isVisible() && value != 0) return;  // the new picture joins the fade already running
    // A fold puts the mask up; any other tip that gets this far takes it down.
    setMaskVisible(value == 0);
    tip->setVisible(true);
    tip->setOpacity(255);
    // The final Hide is needed because the test above reads a visible tip as one still fading.
    // With a fade to opacity 0 alone, each later tip except a fold would swap the picture and stop
    // there, unseen.
    tip->runAction(engine::Sequence::create(engine::FadeOut::create(kTipFade), engine::Hide::create()));
    hideNameForAWhile();
}

// The nickname and address are left alone here, unlike in SeatTipPlayerNode. The cards get the
// back picture before they are hidden, so one shown again without a new picture does not reveal
// the last hand.
void DZUIPlayerNode::resetDefault() {
    setMaskVisible(false);
    if (Sprite* tip = getTip()) tip->setVisible(false);
    for (Sprite* card : {leftCard_, rightCard_})
        if (card) {
            card->setSpriteFrame(CardPicTable[kCardCodeBack]);
            card->setVisible(false);
        }
    for (Sprite* part : {leftFrame_, rightFrame_, winner_})
        if (part) part->setVisible(false);
    if (getRing()) getRing()->setVisible(false);
    closeProgress();
}

void DZUIPlayerNode::setPlayerCard(int card, int code) {
    Sprite* sprite = getSpriteCard(card);
    const std::string& picture = cardPicture(code);
    // An empty picture name leaves the card with its present picture and visibility.
    if (!sprite || picture.empty()) return;
    sprite->setSpriteFrame(picture);
    sprite->setVisible(true);
}

void DZUIPlayerNode::showCardLight(int card, bool on) {
    if (Sprite* frame = getCardFrame(card)) frame->setVisible(on);
}

void DZUIPlayerNode::showSpriteYing() {
    if (winner_) winner_->setVisible(true);
}

void DZUIPlayerNode::hideHandCard() {
    for (Sprite* card : {leftCard_, rightCard_})
        if (card) card->setVisible(false);
}

// The hole cards are children of Node_card while the flying backs are children of the panel, so
// the position goes through world coordinates from one to the other.
Vec2 DZUIPlayerNode::cardPlace(const Sprite* card) const {
    return convertToNodeSpace(card->getParent()->convertToWorldSpace(card->getPosition()));
}

void DZUIPlayerNode::playQipaiAction(Vec2& point) {
    const Vec2 target = point - getPosition();
    for (Sprite* card : {leftCard_, rightCard_}) {
        if (!card) continue;
        Sprite* back = Sprite::createWithSpriteFrameName(CardPicTable[kCardCodeBack]);
        if (!back) continue;
        back->setScale(0.5f);
        back->setPosition(cardPlace(card));
        addChild(back);
        back->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, target),
                                                 engine::CallFuncN::create(&DZUIPlayerNode::fanpaiCallback)));
        // Runs beside the move, not after it. Both take 0.5 s, so the back vanishes as it arrives,
        // and the callback after the move removes the node.
        back->runAction(engine::ScaleTo::create(0.5f, 0));
    }
    hideHandCard();
}

void DZUIPlayerNode::setPlayerCardWithDelayTime(int card, int code, float delay) {
    Sprite* sprite = getSpriteCard(card);
    const std::string& picture = cardPicture(code);
    if (!sprite || picture.empty()) return;
    // Hidden before the picture changes, so the new face cannot be seen until the delay is over.
    sprite->setVisible(false);
    sprite->setSpriteFrame(picture);
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                               engine::CallFuncN::create(&DZUIPlayerNode::showCardCallBack)));
}

void DZUIPlayerNode::playFanpaiAction(int card, int code, bool) {
    Sprite* sprite = getSpriteCard(card);
    const std::string& picture = cardPicture(code);
    if (!sprite || picture.empty()) return;
    // Read before the face is squeezed to width 0 below, since the last step has to open the card
    // to its former scale.
    const float scaleX = sprite->getScaleX(), scaleY = sprite->getScaleY();
    if (Sprite* back = Sprite::createWithSpriteFrameName(CardPicTable[kCardCodeBack])) {
        back->setPosition(sprite->getPosition());
        back->setScale(scaleX, scaleY);
        sprite->getParent()->addChild(back);
        back->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0, scaleY),
                                                 engine::CallFuncN::create(&DZUIPlayerNode::fanpaiCallback)));
    }
    sprite->setSpriteFrame(picture);
    sprite->setVisible(false);
    sprite->setScaleX(0);
    // The face waits out the 0.2 s of the back, appears at width 0 and is flat at 0.4 s. It does
    // not depend on the back: if none could be made, the face still opens after the same wait.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                               engine::CallFuncN::create(&DZUIPlayerNode::showCardCallBack),
                                               engine::ScaleTo::create(0.2f, scaleX, scaleY)));
}

// --- show hand, jinhua, niuniu, three-card points ---------------------------------------------

void SeatTipPlayerNode::resetDefault() {
    setNickName("");
    setPlayerAddress("");
    if (Sprite* tip = getTip()) tip->setVisible(false);
    setMaskVisible(false);
    if (getRing()) getRing()->setVisible(false);
    closeProgress();
}

template <size_t N>
void SeatTipPlayerNode::showTip(const std::array<std::string, N>& table, int value, int back, int disconnected) {
    // Tested before the table because this value can lie just past its end: 5 with the 5 jinhua
    // pictures, 3 with the 3 niuniu ones. tipPicture() would log it and refuse.
    if (value == back) return clearTip();
    const std::string* picture = tipPicture(table, value);
    if (!picture) return;
    if (value == disconnected) return showLastingTip(*picture);
    // No other value takes the mask down here; it stays until resetDefault() or another call hides
    // it.
    if (value == 0) setMaskVisible(true);
    changeSpriteResult(*picture);
}

void SHUIPlayerNode::setPlayerCardState(int state) {
    if (!showForSeatState(state) || state != 2) return;
    setCardState(0);
    setMaskVisible(true);
}

void SHUIPlayerNode::setCardState(int value) { showTip(SHTipPicTable, value, 8, 7); }

void JHUIPlayerNode::setPlayerCardState(int state) {
    // Unlike the show hand panel, state 2 raises only the mask. The picture for giving up comes
    // through setCardState(0).
    if (showForSeatState(state) && state == 2) setMaskVisible(true);
}

void JHUIPlayerNode::setCardState(int value) { showTip(JHTipPicTable, value, 5, 4); }

void SeatGrabPlayerNode::setUserState(int value) { showTip(tips_, value, 3, 2); }
