/*
 * Drives the card pictures of one hand through three flows that share the hole card at index 0:
 * setup and reset, the touch peek, and the exchange animation. jumping_ counts the card backs
 * still in flight, and while it is above zero new peeks and exchanges are refused. Touches reach
 * showDipai through a listener that exists only while the hand is marked as the own one and is
 * running. changeCard hides two cards and sends two backs across; jumpEnded brings the cards back
 * as each one lands.
 */
#include "games/seat/showhand/SHHandCardNode.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "resources/ResourceTables.h"

using engine::Sprite;
using engine::Vec2;

const std::array<std::string, 4> SHFramePicTable = {
    "Showhand/suoha_kuang_02.png", "Showhand/suoha_kuang_03.png", "Showhand/suoha_kuang_04.png",
    "Showhand/suoha_kuang_05.png"};
const char* const kSHFoldedCardPicture = "Public/Card/poker_qipai.png";

bool SHHandCardNode::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("SHHandCardNode.csb");
    // The z-order equals the index, so a later card overlaps an earlier one, and a jumping back
    // can take the order of the card it leaves.
    for (int i = 0; i < kCardCount; ++i)
        if (Sprite* card = getSpriteCard(i)) card->setLocalZOrder(i);
    frame_ = dynamic_cast<Sprite*>(getLayoutRoot()->getChildByName("Sprite_frame"));
    win_ = dynamic_cast<Sprite*>(getLayoutRoot()->getChildByName("Sprite_win"));
    for (Sprite* s : {frame_, win_})
        if (s) s->setLocalZOrder(kFrameZOrder);
    resetDefault();
    return true;
}

SHHandCardNode::~SHHandCardNode() {
    // The jump's closing callback captures this, so the actions have to stop before the hand is
    // gone.
    for (Sprite* back : backs_)
        if (back) back->stopAllActions();
    stopListening();
}

void SHHandCardNode::onEnter() {
    SeatHandNode::onEnter();
    // setIsMe may run before the hand is on the stage; it then only stores the flag, and listening
    // starts here.
    if (me_) listenTouches();
}

void SHHandCardNode::onExit() {
    SeatHandNode::onExit();
    stopListening();
}

void SHHandCardNode::resetDefault() {
    // Removal with cleanup also stops the jump, so jumpEnded will not run for these backs; the
    // count and the index are therefore cleared by hand below.
    for (Sprite*& back : backs_) {
        if (back) back->removeFromParentAndCleanup(true);
        back = nullptr;
    }
    jumping_ = 0;
    exchangeIndex_ = -1;
    for (int i = 0; i < kCardCount; ++i) {
        setCard(i, kCardCodeBack);
        showCard(i, false);
    }
    for (Sprite* s : {frame_, win_})
        if (s) s->setVisible(false);
    peekEnabled_ = false;
}

void SHHandCardNode::setCard(int index, int code) {
    if (!isValidCardCode(code)) {
        engine::log("show hand hand: card code %d shown as the back", code);
        code = kCardCodeBack;
    }
    SeatHandNode::setCard(index, code);
}

void SHHandCardNode::showQipai(int count) {
    if (count > kCardCount) count = kCardCount;
    for (int i = 0; i < count; ++i)
        if (Sprite* card = getSpriteCard(i)) card->setSpriteFrame(kSHFoldedCardPicture);
}

void SHHandCardNode::showFrame(int count) {
    // Five cards give entry 3, the "05" picture; one card gives -1 and is turned away.
    const int entry = count - kSHFrameFirstCount;
    if (entry < 0 || entry >= static_cast<int>(SHFramePicTable.size())) {
        engine::log("show hand hand: no frame for %d cards", count);
        return;
    }
    if (!frame_) return;
    frame_->setSpriteFrame(SHFramePicTable[static_cast<size_t>(entry)]);
    frame_->setVisible(true);
    showWin();
}

void SHHandCardNode::showWin() {
    if (!frame_ || !win_) return;
    const Vec2& at = frame_->getPosition();
    win_->setPosition(at.x + frame_->getContentSize().width * 0.5f, at.y);
    win_->setVisible(true);
}

void SHHandCardNode::setIsMe(bool me) {
    me_ = me;
    if (!me) stopListening();
    else if (isRunning()) listenTouches();
}

void SHHandCardNode::showDipai(bool show) {
    // With the peek off even a call with false returns here, so a face-up hole card must be turned
    // down before enableTips(false).
    if (jumping_ > 0 || !peekEnabled_ || !me_) return;
    SeatHandNode::setCard(0, show && isValidCardCode(holeCode_) ? holeCode_ : kCardCodeBack);
}

// --- the own hand's touches ---------------------------------------------------------------------

void SHHandCardNode::listenTouches() {
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    // The lambda holds a raw pointer because a counted one stored inside the listener would keep
    // the listener alive forever.
    engine::EventListenerTouchOneByOne* self = listener_.get();
    listener_->onTouchBegan = [this, self](engine::Touch*, engine::Event*) {
        // Returning false drops this touch for good, so a second finger cannot disturb the one
        // being followed.
        if (!me_ || jumping_ > 0 || !self->claimedTouches().empty()) return false;
        // Nothing shows yet: the first move onto the hole card does (a finger dragged onto it).
        overHoleCard_ = false;
        return true;
    };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        const bool over = isOnHoleCard(touch->getLocation());
        if (over == overHoleCard_) return;  // a finger resting on the peek button leaves it alone
        overHoleCard_ = over;
        showDipai(over);
    };
    auto lifted = [this](engine::Touch*, engine::Event*) {
        overHoleCard_ = false;
        showDipai(false);
    };
    listener_->onTouchEnded = lifted;
    listener_->onTouchCancelled = lifted;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void SHHandCardNode::stopListening() {
    if (!listener_) return;
    // The director may already be gone at shutdown; the reference is released either way.
    if (auto* director = engine::Director::getInstanceIfAlive())
        director->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
    overHoleCard_ = false;
}

bool SHHandCardNode::isOnHoleCard(const Vec2& worldPoint) const {
    Sprite* hole = getHoleCardSprite();
    if (!hole || !hole->getParent()) return false;
    // The bounding box is in the parent's coordinates, so the world point is converted to that
    // space first.
    return hole->getBoundingBox().containsPoint(hole->getParent()->convertToNodeSpace(worldPoint));
}

// --- the exchange ---------------------------------------------------------------------------------

void SHHandCardNode::changeCard(int index) {
    Sprite* card = index >= 1 && index < kCardCount ? getSpriteCard(index) : nullptr;
    Sprite* hole = getHoleCardSprite();
    if (!card || !hole) {
        engine::log("show hand hand: no exchange with card %d", index);
        return;
    }
    if (jumping_ > 0) {
        engine::log("show hand hand: exchange with card %d while one runs, ignored", index);
        return;
    }
    exchangeIndex_ = index;
    card->setVisible(false);
    hole->setVisible(false);
    // The heights are -30 and 30, so the two backs arc on opposite sides instead of through each
    // other.
    backs_[0] = addJumpingBack(card, hole, -kExchangeJump);
    backs_[1] = addJumpingBack(hole, card, kExchangeJump);
    jumping_ = 2;
}

Sprite* SHHandCardNode::addJumpingBack(Sprite* from, Sprite* to, float height) {
    Sprite* back = Sprite::createWithSpriteFrameName(CardPicTable[kCardCodeBack]);
    // An empty sprite still runs the jump, so the hidden cards come back even without the picture.
    if (!back) back = Sprite::create();
    back->setPosition(from->getPosition());
    back->setLocalZOrder(from->getLocalZOrder());
    from->getParent()->addChild(back);
    back->runAction(engine::Sequence::create(engine::JumpTo::create(kExchangeTime, to->getPosition(), height, 1),
                                             engine::CallFuncN::create([this](engine::Node* n) { jumpEnded(n); })));
    return back;
}

// The back that lands on the hole card leaves it face down; the one that lands on the exchanged
// card shows that card's new picture.
void SHHandCardNode::jumpEnded(engine::Node* back) {
    // Compared before the loop below clears the entry, as the pointer is the only sign of which
    // back landed.
    const bool toHole = back == backs_[0];
    Sprite* landed = toHole ? getHoleCardSprite() : getSpriteCard(exchangeIndex_);
    for (Sprite*& b : backs_)
        if (b == back) b = nullptr;
    back->removeFromParentAndCleanup(true);
    if (toHole) SeatHandNode::setCard(0, kCardCodeBack);
    if (landed) landed->setVisible(true);
    // The count goes 2, 1, 0; the index stays until the second landing because the other back may
    // still need it.
    if (--jumping_ == 0) exchangeIndex_ = -1;
}
