/*
 * Holds the sounds and timings of the queue layers and runs the end-point layer's card flight:
 * executeAction starts one sequence on a new card that waits, calls actionBeforeCallBack, moves,
 * and ends in actionAfterCallBack, which removes the card.
 */
#include "games/seat/UIOutCardLayer.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

const OutCardTiming SHUIOutCardLayer::kTiming = {"Sound/dz_sh/dz_effect_btn_click.mp3", 0.12f, 0.1f};
const OutCardTiming JHUIOutCardLayer::kTiming = {"Sound/Jinhua/jinhua_outCard.mp3", 0.12f, 0.051f};
const OutCardTiming NNUIOutCardLayer::kTiming = {"Sound/niuniu/nn_outCard.mp3", 0.1f, 0.04f};
const OutCardTiming YEUIOutCardLayer::kTiming = {"Sound/yeyeye/ye_outCard.mp3", 0.1f, 0.04f};
const char* const DZUIOutCardLayer::kSound = "Sound/dz_sh/dz_effect_send_card.mp3";

using engine::Node;
using engine::Vec2;

// --- end-point variant ------------------------------------------------------------------------

Vec2& DZUIOutCardLayer::getEndPoint(int index) {
    if (index < 0 || static_cast<size_t>(index) >= endPoints_.size()) {
        engine::log("deal layer: no end point %d (%zu registered)", index, endPoints_.size());
        // The function returns a reference, so the fallback needs a member to live in; refilling
        // it on each miss discards what a caller wrote there.
        outside_ = startPoint_;
        return outside_;
    }
    // Use this reference before the next addEndpoint or reset, which can invalidate it.
    return endPoints_[static_cast<size_t>(index)];
}

void DZUIOutCardLayer::executeAction(Vec2& end, float delay) {
    engine::Sprite* flying = addFlyingCard();
    if (!flying) return;
    flying->setScale(0.5f);
    flying->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // With a delay of 0.3 the card appears at 0.42 s and is removed at 0.62 s.
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay + kExtraDelay),
        engine::CallFuncN::create([this](Node* n) { actionBeforeCallBack(n); }),
        engine::MoveTo::create(kMoveTime, end),
        engine::CallFuncN::create([this](Node* n) { actionAfterCallBack(n); })));
}

void DZUIOutCardLayer::actionBeforeCallBack(Node* flyingCard) {
    GameAudio::getInstance()->playEffect(kSound, false);
    flyingCard->setVisible(true);
}

void DZUIOutCardLayer::actionAfterCallBack(Node* flyingCard) { flyingCard->removeFromParentAndCleanup(true); }
