/*
 * Scrolls two sprites, stacked one window height apart, through a clipping window.
 * rollWithAction() stores the target symbol and schedules update(), which moves and wraps the pair
 * until the roll time is over and then calls stopWithAction() to slide one sprite to the middle
 * with the final picture. Which sprite counts as the visible one is not stored: inView() works it
 * out from the first sprite's height, and the animation and picture methods go through it. symbol_
 * is the shared index into the picture tables.
 */
#include "games/shuihu/RollNode.h"

#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "games/shuihu/ShuihuResources.h"

using ShuihuRes::clampIndex;
using ShuihuSlotConfig::kSymbolCount;

namespace {
constexpr float kTypeShort = 0.3f;
constexpr float kTypeLong = 0.5f;
constexpr float kActTime = 2.0f;
const char* const kStopKey = "roll_stop_event";
}  // namespace

RollNode* RollNode::create() { return engine::createWithInit<RollNode>(); }

RollNode::~RollNode() { unschedule(schedule_selector(RollNode::update)); }

bool RollNode::init() {
    if (!Node::init()) return false;
    auto* stencil = engine::DrawNode::create();
    // The window is centred on the node's origin, x from -84 to 84 and y from -66 to 66, so the
    // strip's rest position is y 0.
    stencil->drawSolidRect(engine::Vec2(-kWindowWidth / 2, -kWindowHeight / 2),
                           engine::Vec2(kWindowWidth / 2, kWindowHeight / 2), engine::Color4F(1, 1, 1, 1));
    auto* clip = engine::ClippingNode::create(stencil);
    addChild(clip);
    first_ = engine::Sprite::createWithSpriteFrameName(ShuihuRes::kBlurPictures[0]);
    second_ = engine::Sprite::createWithSpriteFrameName(ShuihuRes::kBlurPictures[1]);
    // The other methods use both pointers unchecked, so a picture that cannot be loaded is
    // replaced by an empty sprite.
    if (!first_) first_ = engine::Sprite::create();
    if (!second_) second_ = engine::Sprite::create();
    first_->setPosition(0, 0);
    second_->setPosition(0, kWindowHeight);
    clip->addChild(first_);
    clip->addChild(second_);
    return true;
}

void RollNode::setDefaultData(int row, int column, int symbol) {
    row_ = row;
    column_ = column;
    rollTime_ = float(row + column) * 0.15f + 1.5f;
    // Clamped here and in rollWithAction() because symbol_ indexes the picture, format and frame
    // tables without further checks.
    symbol_ = clampIndex(symbol, kSymbolCount);
    // Only the first sprite is changed, which suits a cell as init() left it, with that sprite at
    // y 0.
    first_->setSpriteFrame(ShuihuRes::kBrightPictures[symbol_]);
}

void RollNode::rollWithAction(int symbol) {
    symbol_ = clampIndex(symbol, kSymbolCount);
    elapsed_ = 0;
    rolling_ = true;
    schedule(schedule_selector(RollNode::update), kTick);
}

void RollNode::update(float dt) {
    elapsed_ += dt;
    // The roll ends on the first tick past the roll time: 2.25 s with ticks of 0.1 s ends on the
    // 23rd, at about 2.3 s.
    if (elapsed_ > double(rollTime_)) {
        stopWithAction();
        return;
    }
    const float step = dt * kSpeed;
    first_->setPositionY(first_->getPositionY() - step);
    second_->setPositionY(second_->getPositionY() - step);
    // A tick of 0.1 s moves the strip 100 points. From 0 and 132 the sprites go to -100 and 32,
    // then to -200 and -68; the first wraps to 132 and the second is set to 0, dropping the
    // overshoot. Setting both positions keeps them exactly 132 apart however long a tick was.
    if (first_->getPositionY() <= -kWindowHeight) {
        first_->setPositionY(kWindowHeight);
        second_->setPositionY(0);
        blur_ = (blur_ + 1) % ShuihuRes::kBlurCount;
        first_->setSpriteFrame(ShuihuRes::kBlurPictures[blur_]);
    }
    if (second_->getPositionY() <= -kWindowHeight) {
        second_->setPositionY(kWindowHeight);
        first_->setPositionY(0);
        blur_ = (blur_ + 1) % ShuihuRes::kBlurCount;
        second_->setSpriteFrame(ShuihuRes::kBlurPictures[blur_]);
    }
}

// Right after the first sprite wraps it stands at 132 and still counts as the one in view, so a
// stop at that moment slides it in from above.
engine::Sprite* RollNode::inView() const { return first_->getPositionY() < 0 ? second_ : first_; }

void RollNode::stopWithAction() {
    unschedule(schedule_selector(RollNode::update));
    engine::Sprite* shown = inView();
    // Both sprites are chosen before either moves, since the choice depends on the first one's
    // height.
    engine::Sprite* other = shown == first_ ? second_ : first_;
    shown->stopAllActions();
    other->stopAllActions();
    shown->setSpriteFrame(ShuihuRes::kBrightPictures[symbol_]);
    shown->runAction(engine::MoveTo::create(kSettleTime, engine::Vec2(shown->getPositionX(), 0)));
    // The other sprite is parked below the window. The next roll's first tick takes it past -132
    // and wraps it back to the top.
    other->runAction(engine::MoveTo::create(kSettleTime, engine::Vec2(other->getPositionX(), -kWindowHeight)));
    // The event comes once per roll: a second stop of a settled cell sends nothing.
    if (rolling_ && row_ + column_ == kStopCell) {
        scheduleOnce([this](float dt) { sendStopEvent(dt); }, kStopEventDelay, kStopKey);
    }
    // Cleared only after the test above, which needs to know whether this stop ended a roll.
    rolling_ = false;
}

void RollNode::sendStopEvent(float) { getEventDispatcher()->dispatchCustomEvent(kStopEvent); }

engine::Sprite* RollNode::getCurrentSprite() {
    engine::Sprite* shown = inView();
    shown->setPositionY(0);
    return shown;
}

// Each play method starts here, so a new animation does not run on top of an old one. It does not
// end a roll: update() stays scheduled.
void RollNode::stopAnimation() {
    engine::Sprite* shown = getCurrentSprite();
    shown->stopAllActions();
    shown->setSpriteFrame(ShuihuRes::kBrightPictures[symbol_]);
}

void RollNode::playActAnimation() {
    stopAnimation();
    auto* animation =
        PlatformUtils::createAnimation(ShuihuRes::kActFormats[symbol_], 1, ShuihuRes::kActFrames[symbol_], true, kActTime, -1);
    getCurrentSprite()->runAction(engine::Animate::create(animation));
}

void RollNode::playTypeAnimation() {
    stopAnimation();
    auto* animation = PlatformUtils::createAnimation(ShuihuRes::kTypeFormats[symbol_], 1, ShuihuRes::kTypeFrames[symbol_],
                                                     true, kTypeLong, 1);
    getCurrentSprite()->runAction(engine::Animate::create(animation));
}

void RollNode::playAnimation() {
    stopAnimation();
    auto* type = PlatformUtils::createAnimation(ShuihuRes::kTypeFormats[symbol_], 1, ShuihuRes::kTypeFrames[symbol_], true,
                                                kTypeShort, 1);
    auto* act =
        PlatformUtils::createAnimation(ShuihuRes::kActFormats[symbol_], 1, ShuihuRes::kActFrames[symbol_], true, kActTime, 1);
    // The sequence starts the act animation only when the type animation has finished.
    getCurrentSprite()->runAction(engine::Sequence::create(engine::Animate::create(type), engine::Animate::create(act)));
}

// Changes the picture only; an animation still running on the sprite is not stopped here.
void RollNode::showGray() { getCurrentSprite()->setSpriteFrame(ShuihuRes::kGrayPictures[symbol_]); }

void RollNode::showBright() { getCurrentSprite()->setSpriteFrame(ShuihuRes::kBrightPictures[symbol_]); }
