/*
 * Plays the show of one jinhua comparison as a chain of timed steps. The caller gives the outcome
 * and both starting points to setBipaiResult, then calls showBipai; the landing of the second hand
 * runs strike, which schedules markLoser, which schedules the hiding. The flights run on the hand
 * nodes and the later steps run as tagged actions on this node, so resetUI can end a show at
 * either stage by removing the hands and stopping that tag.
 */
#include "games/seat/jinhua/JHBipaiShowNode.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "games/seat/jinhua/JHHandCardNode.h"

using engine::Sprite;

namespace {

const char* const kShowBack = "Jinhua/jinhua_winmpai.png";
const char* const kFightSound = "Sound/Jinhua/jinhua_Fight.mp3";

std::vector<std::string> lightningFiles(bool left, int frames) {
    std::vector<std::string> files;
    // Frame numbers start at 1 with two digits: left with two frames gives
    // jinhua_left_shandian_01.png and jinhua_left_shandian_02.png.
    for (int n = 1; n <= frames; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "Jinhua/jinhua_%s_shandian_%02d.png", left ? "left" : "right", n);
        files.push_back(name);
    }
    return files;
}

}  // namespace

bool JHBipaiShowNode::init() {
    if (!Node::init()) return false;
    root_ = engine::LayoutLoader::createNode("JinhuaBipaiShowNode.csb");
    if (!root_) {
        engine::log("jinhua compare show: its layout did not load");
        // An empty node stands in, so root_ can be searched without a check; the cards and
        // lightnings are then null, which their users test for.
        root_ = engine::Node::create();
    }
    addChild(root_);
    left_ = dynamic_cast<Sprite*>(root_->getChildByName("Sprite_leftshandian"));
    right_ = dynamic_cast<Sprite*>(root_->getChildByName("Sprite_rightshandian"));
    resetUI();
    return true;
}

Sprite* JHBipaiShowNode::getCard(int index) const {
    if (index < 0 || index >= kCards) return nullptr;
    return dynamic_cast<Sprite*>(root_->getChildByTag(kFirstCardTag + index));
}

void JHBipaiShowNode::setBipaiResult(bool result, const engine::Vec2& a, const engine::Vec2& b) {
    result_ = result;
    // Turns the parent's coordinates into this node's own. The position is read now, so the node
    // must already be in its place: at (640, 360), an anchor at (200, 100) becomes (-440, -260).
    fromA_ = a - getPosition();
    fromB_ = b - getPosition();
}

void JHBipaiShowNode::resetUI() {
    // Stopped here and not in clear(), which itself runs inside the last tagged step.
    stopActionByTag(kStepActionTag);
    clear();
}

void JHBipaiShowNode::clear() {
    for (int i = 0; i < kCards; ++i)
        if (Sprite* card = getCard(i)) {
            // Undoes the lost picture that markLoser left on three of the cards.
            card->setSpriteFrame(kShowBack);
            card->setVisible(false);
        }
    for (Sprite* s : {left_, right_})
        if (s) {
            s->stopAllActions();
            s->setVisible(false);
        }
    // The lookup gives one child at a time, so it repeats until no hand with that tag is left.
    for (int tag : {kAskingHandTag, kComparedHandTag})
        while (engine::Node* hand = getChildByTag(tag)) hand->removeFromParentAndCleanup(true);
}

void JHBipaiShowNode::addFlyingHand(int tag, const engine::Vec2& from, int toCard, bool strikes) {
    JHHandCardNode* hand = JHHandCardNode::create();
    if (!hand) return;
    hand->setTag(tag);
    hand->setAnchorPoint({0.5f, 0.5f});
    hand->showCard(true);
    hand->setPosition(from);
    addChild(hand);
    Sprite* target = getCard(toCard);
    const engine::Vec2 to = target ? target->getPosition() : engine::Vec2();
    auto* fly = engine::MoveTo::create(kFlyTime, to);
    if (strikes)
        hand->runAction(engine::Sequence::create(fly, engine::CallFunc::create([this] { strike(); }),
                                                 engine::RemoveSelf::create()));
    else
        hand->runAction(engine::Sequence::create(fly, engine::RemoveSelf::create()));
}

void JHBipaiShowNode::showBipai() {
    resetUI();
    setVisible(true);
    // Indexes 1 and 4 are the middle cards of the two threes. Both flights take the same time and
    // only the second one strikes, so strike runs once.
    addFlyingHand(kAskingHandTag, fromA_, 1, false);
    addFlyingHand(kComparedHandTag, fromB_, 4, true);
}

void JHBipaiShowNode::strike() {
    for (int i = 0; i < kCards; ++i)
        if (Sprite* card = getCard(i)) card->setVisible(true);
    for (bool left : {true, false}) {
        Sprite* s = getLightning(left);
        if (!s) continue;
        // The left side is the asking seat's. With result_ false, left = false matches, so the
        // right side gets the eleven frames.
        const bool winner = left == result_;
        auto* animation = engine::Animation::create();
        Sprite::addImageFramesTo(animation, lightningFiles(left, winner ? kWinnerFrames : kLoserFrames));
        animation->setDelayPerUnit(kLightningFrame);
        s->setVisible(true);
        s->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::Hide::create()));
    }
    GameAudio::getInstance()->playEffect(kFightSound, false);
    // The winner's lightning lasts 11 * 0.17 = 1.87 s, so it still plays for 0.17 s when the loser
    // is marked after 1.7 s.
    auto* next = engine::Sequence::create(engine::DelayTime::create(kLoserDelay),
                                          engine::CallFunc::create([this] { markLoser(); }));
    next->setTag(kStepActionTag);
    runAction(next);
}

void JHBipaiShowNode::markLoser() {
    // Indexes 3 to 5 are the compared seat's cards, 0 to 2 the asking seat's.
    const int first = result_ ? 3 : 0;
    for (int i = first; i < first + 3; ++i)
        if (Sprite* card = getCard(i)) card->setSpriteFrame(kJHLostCardPicture);
    auto* next = engine::Sequence::create(engine::DelayTime::create(kClearDelay), engine::CallFunc::create([this] {
                                              setVisible(false);
                                              clear();
                                          }));
    // The same tag as the step before, so resetUI also cancels a pending hide, which would
    // otherwise blank a show started in the meantime.
    next->setTag(kStepActionTag);
    runAction(next);
}
