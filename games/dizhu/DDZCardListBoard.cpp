/*
 * Shows a hand of cards as a row of sprites and turns gestures on the own hand into raised,
 * lowered or reported cards. The vector cards_ gives the order; adding and sorting change only
 * that order, and resizeCardList then turns it into positions and drawing order. A sprite's name
 * holds its raised state and its tag the current selection, and the touch methods, raise, lower
 * and the getters all work from these two. A deal is a scheduled task that moves bytes from
 * pending_ into the row one at a time.
 */
#include "games/dizhu/DDZCardListBoard.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "games/dizhu/DDZGameDelegate.h"

namespace DDZ {

using engine::Vec2;

namespace {
constexpr const char* kDealKey = "ddz.deal";
constexpr const char* kUp = "up";
constexpr const char* kDown = "down";
}  // namespace

// ---------------------------------------------------------------------------------------------
// DDZPokerCard

bool DDZPokerCard::hasPicture(BYTE card) { return card == 0 || isCardByte(card); }

std::string DDZPokerCard::pictureOf(BYTE card) {
    char name[32];
    std::snprintf(name, sizeof name, "ddzcard/0x%02X.png", card);
    return name;
}

DDZPokerCard* DDZPokerCard::create(BYTE card) {
    if (!hasPicture(card)) {
        engine::log("dou dizhu card: byte 0x%02X has no picture", card);
        return nullptr;
    }
    auto* sprite = new DDZPokerCard();
    if (!sprite->initWithFile(pictureOf(card))) {
        // Not yet autoreleased at this point, so a sprite whose picture fails to load is deleted
        // by hand.
        delete sprite;
        return nullptr;
    }
    sprite->value_ = card;
    sprite->autorelease();
    return sprite;
}

void DDZPokerCard::setCardValue(BYTE card) {
    if (!hasPicture(card)) {
        engine::log("dou dizhu card: byte 0x%02X has no picture, kept 0x%02X", card, value_);
        return;
    }
    // The byte changes only when the new picture has loaded, so value_ and what is shown stay in
    // step.
    if (setTexture(pictureOf(card))) value_ = card;
}

void DDZPokerCard::addTouchedLayer() {
    if (hasTouchedLayer()) return;
    engine::Sprite* mark = engine::Sprite::create("ddzcard/card_mark.png");
    // An empty sprite stands in for a missing picture, so the mark can still be found and removed
    // by its tag.
    if (!mark) mark = engine::Sprite::create();
    mark->setAnchorPoint(Vec2(0, 0));
    mark->setPosition(Vec2(0, 0));
    addChild(mark, 1, kTouchMarkTag);
}

void DDZPokerCard::removeTouchedLayer() {
    if (engine::Node* mark = getChildByTag(kTouchMarkTag)) mark->removeFromParentAndCleanup(true);
}

// ---------------------------------------------------------------------------------------------
// DDZCardListBoard

DDZCardListBoard* DDZCardListBoard::create(DDZGameDelegate* delegate, bool own, int view, int direction) {
    return engine::createWithInit<DDZCardListBoard>(delegate, own, view, direction);
}

bool DDZCardListBoard::init(DDZGameDelegate* delegate, bool own, int view, int direction) {
    if (!Layer::init()) return false;
    delegate_ = delegate;
    own_ = own;
    view_ = view;
    direction_ = direction;
    // The anchor has to count for the position, because it decides which way the row grows with
    // its width: to the right on the left seat, to the left on the right seat, both ways in the
    // centre.
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Size(0, 0));
    setAnchorPoint(direction == DDZ_LIST_LEFT ? Vec2(0, 0) : direction == DDZ_LIST_RIGHT ? Vec2(1, 0) : Vec2(0.5f, 0));
    if (direction == DDZ_LIST_LEFT || direction == DDZ_LIST_RIGHT) {
        countText_ = engine::Label::createWithTTF("", "MicrosoftYaHeiGB.ttf", 20);
        countText_->setTextColor(engine::Color4B(200, 200, 0, 255));
        countText_->setAnchorPoint(getAnchorPoint());
        addChild(countText_);
    }
    reset();
    return true;
}

// The listener's callbacks hold a plain pointer to this board, so none may stay registered once it
// is gone.
DDZCardListBoard::~DDZCardListBoard() { stopListening(); }

void DDZCardListBoard::onEnter() {
    Layer::onEnter();
    if (own_) listenTouches();
}

void DDZCardListBoard::onExit() {
    Layer::onExit();
    stopListening();
}

bool DDZCardListBoard::compareCardForDisplay(BYTE a, BYTE b) {
    auto rank = [](BYTE c) { return (c & 0x0F) == 1 ? 14 : (c & 0x0F); };
    if (rank(a) != rank(b)) return rank(a) > rank(b);
    // Within one rank the higher high nibble goes first, 0x31 before 0x21. Two equal bytes give
    // false both ways, as the sort requires.
    return (a >> 4) > (b >> 4);
}

// Leaves the x position and drawing order unset, so callers finish with resizeCardList. A byte
// without a picture adds nothing.
void DDZCardListBoard::addCard(BYTE card, bool up) {
    DDZPokerCard* sprite = DDZPokerCard::create(card);
    if (!sprite) return;
    sprite->setScale(own_ ? 1.0f : kOtherScale);
    sprite->setPositionY(up ? kUpY : 0);
    // Must agree with the height set above: raise and lower look only at the name to decide
    // whether a card has to move.
    sprite->setName(up ? kUp : kDown);
    sprite->setTag(0);
    addChild(sprite);
    cards_.push_back(sprite);
    upDateTextCardCount();
}

void DDZCardListBoard::addCardAllOnce(const std::vector<BYTE>& cards, bool up) {
    for (BYTE c : cards) addCard(c, up);
    resizeCardList();
}

void DDZCardListBoard::addCardOneByOne(const std::vector<BYTE>& cards) {
    // An empty list returns before stopDealing, so a deal already running goes on.
    if (cards.empty()) return;
    // Has to come before pending_ is filled, since it clears it; cards still waiting from an
    // earlier deal are dropped.
    stopDealing();
    removeCardAllOnce(cards);
    pending_ = cards;
    // The first card comes after one interval, and the end is noticed one tick after the last:
    // three cards appear at 0.2, 0.4 and 0.6 s, and the delegate sorts at 0.8 s.
    schedule([this](float) { dealNext(); }, kDealInterval, kDealKey);
}

void DDZCardListBoard::dealNext() {
    if (pending_.empty()) {
        // Stopped before the delegate is called, so a new deal started from there would not be
        // cancelled here.
        stopDealing();
        if (delegate_) delegate_->sortCardList(view_, 0);
        return;
    }
    addCard(pending_.front(), false);
    // Sorting comes before the layout, which takes each card's place from its index in cards_.
    reorderCard();
    resizeCardList();
    pending_.erase(pending_.begin());
}

void DDZCardListBoard::stopDealing() {
    unschedule(kDealKey);
    pending_.clear();
}

void DDZCardListBoard::removeCard(BYTE card) {
    // Takes out the first match only, so of several cards with the same byte one leaves per call.
    auto at = std::find_if(cards_.begin(), cards_.end(), [card](DDZPokerCard* c) { return c->getCardValue() == card; });
    if (at == cards_.end()) return;
    DDZPokerCard* sprite = *at;
    // cards_ holds plain pointers, so the entry goes before the sprite is detached and possibly
    // freed.
    cards_.erase(at);
    sprite->removeFromParentAndCleanup(true);
    upDateTextCardCount();
}

void DDZCardListBoard::removeCardAllOnce(const std::vector<BYTE>& cards) {
    for (BYTE c : cards) removeCard(c);
    resizeCardList();
}

void DDZCardListBoard::clear() {
    // Otherwise the scheduled deal would go on adding cards to the emptied row.
    stopDealing();
    // Goes through cards_ and not the children, because the count label is a child too and must
    // stay.
    for (DDZPokerCard* c : cards_) c->removeFromParentAndCleanup(true);
    cards_.clear();
    upDateTextCardCount();
}

void DDZCardListBoard::reset() {
    clear();
    if (countText_) countText_->setVisible(false);
}

void DDZCardListBoard::upDateTextCardCount() {
    if (!countText_) return;
    countText_->setString(std::to_string(cards_.size()));
    countText_->setVisible(!cards_.empty());
}

void DDZCardListBoard::reorderCard() {
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](DDZPokerCard* a, DDZPokerCard* b) { return compareCardForDisplay(a->getCardValue(), b->getCardValue()); });
}

void DDZCardListBoard::resizeCardList() {
    const size_t n = cards_.size();
    // The size is taken from card 0, so an empty row stops here and keeps its last size.
    if (n == 0) return;
    const float w = cards_[0]->getContentSize().width * cards_[0]->getScaleX();
    const float h = cards_[0]->getContentSize().height * cards_[0]->getScaleY();
    // For cards 100 wide, 20 of them would get 860 / 20 = 43, cut to 40; 25 get 34.4, so a long
    // hand closes up.
    const float step = own_ ? std::min(kOwnMaxStep, (w + kOwnSpread) / float(n)) : kOtherStep;
    setContentSize(engine::Size(float(n - 1) * step + w, h));
    for (size_t i = 0; i < n; ++i) {
        DDZPokerCard* c = cards_[i];
        c->setAnchorPoint(Vec2(0, 0));
        c->setPositionX(step * float(i));
        // Each card lies over the one before it; touchCheck relies on this when it searches from
        // the end.
        c->setLocalZOrder(int(i) + 1);
    }
    // On another player's row every layout also lowers raised cards, so cards added as up stay
    // raised for two seconds and then sink.
    if (!own_) downCards();
    if (countText_) {
        // The label has the board's own anchor, so the number stands just outside the row: past
        // the right end on the left seat, before the left end on the right seat.
        countText_->setPosition(direction_ == DDZ_LIST_LEFT ? Vec2(getContentSize().width, 0) : Vec2(0, 0));
    }
}

void DDZCardListBoard::raise(DDZPokerCard* card) {
    if (card->getName() != kDown) return;
    // The name changes before the move is finished, so getUpCards reports where cards are heading,
    // not where they are.
    card->setName(kUp);
    // Also cancels a lowering that is still waiting out its delay.
    card->stopAllActions();
    card->runAction(engine::MoveTo::create(kMoveTime, Vec2(card->getPositionX(), kUpY)));
}

void DDZCardListBoard::lower(DDZPokerCard* card, float delay) {
    // A card waiting to sink is already named "down", so another downCards does not restart its
    // two seconds.
    if (card->getName() != kUp) return;
    card->setName(kDown);
    card->stopAllActions();
    auto* move = engine::MoveTo::create(kMoveTime, Vec2(card->getPositionX(), 0));
    if (delay > 0) {
        card->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move));
    } else {
        card->runAction(move);
    }
}

void DDZCardListBoard::downCards() {
    for (DDZPokerCard* c : cards_) {
        lower(c, own_ ? 0.01f : 2.0f);
        c->setTag(0);
    }
}

void DDZCardListBoard::changeUpDown() {
    for (DDZPokerCard* c : cards_) {
        if (c->getTag() != 1) continue;
        if (c->getName() == kUp) {
            lower(c, 0);
        } else {
            raise(c);
        }
        c->setTag(0);
    }
}

void DDZCardListBoard::upCards(const std::vector<BYTE>& cards) {
    for (DDZPokerCard* c : cards_) {
        // Matched by byte, so all sprites with a listed byte are raised, however often it is
        // listed.
        if (std::find(cards.begin(), cards.end(), c->getCardValue()) != cards.end()) {
            raise(c);
        } else {
            lower(c, 0);
        }
        c->setTag(0);
    }
}

std::vector<BYTE> DDZCardListBoard::getTouchedCards() const {
    std::vector<BYTE> out;
    for (DDZPokerCard* c : cards_) {
        if (c->getTag() == 1) out.push_back(c->getCardValue());
    }
    return out;
}

std::vector<BYTE> DDZCardListBoard::getUpCards() const {
    std::vector<BYTE> out;
    for (DDZPokerCard* c : cards_) {
        if (c->getName() == kUp) out.push_back(c->getCardValue());
    }
    return out;
}

// --- the own hand's touches ---------------------------------------------------------------------

void DDZCardListBoard::touchCheck(const Vec2& point, bool mark) {
    // Searches from the topmost card down and ends at the first one hit, even if its mark does not
    // change, so a card covered at that point is never touched. The point is in the board's own
    // space, like the bounding boxes.
    for (auto it = cards_.rbegin(); it != cards_.rend(); ++it) {
        DDZPokerCard* c = *it;
        if (!c->getBoundingBox().containsPoint(point)) continue;
        if (mark && c->getTag() == 0) {
            c->setTag(1);
            c->addTouchedLayer();
        } else if (!mark && c->getTag() == 1) {
            c->setTag(0);
            c->removeTouchedLayer();
        }
        return;
    }
}

bool DDZCardListBoard::onTouchBegan(engine::Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // Tags can outlive the last gesture, because onTouchEnded leaves them for the callback to
    // read; a new gesture starts from none.
    for (DDZPokerCard* c : cards_) c->setTag(0);
    touchCheck(p, true);
    start_ = last_ = p;
    const engine::Size& size = getContentSize();
    // The check above may already have marked a card here, since a raised one sticks out 30 above
    // the row. downCards clears its tag but not its mark, which is why the marks are removed
    // separately.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) {
        downCards();
        for (DDZPokerCard* c : cards_) c->removeTouchedLayer();
        return false;
    }
    return true;
}

void DDZCardListBoard::onTouchMoved(engine::Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // Moving away from the start marks cards, and moving back unmarks them. From 100, a step from
    // 140 to 180 marks; the step back from 180 to 150 unmarks the card under 150.
    const bool mark = (p.x > last_.x && last_.x >= start_.x) || (p.x < last_.x && last_.x <= start_.x);
    touchCheck(p, mark);
    last_ = p;
}

void DDZCardListBoard::onTouchEnded(engine::Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // Equal x counts as marking here, unlike in a move: a plain tap ends where it began, and a
    // strict test would unmark its card again.
    const bool mark = (p.x >= last_.x && last_.x >= start_.x) || (p.x <= last_.x && last_.x <= start_.x);
    touchCheck(p, mark);
    for (DDZPokerCard* c : cards_) c->removeTouchedLayer();
    // With any card up, the touched ones toggle. With none up, the callback decides instead and
    // can read getTouchedCards, as only the marks are gone and the tags remain.
    if (!getUpCards().empty()) {
        changeUpDown();
    } else if (callback_) {
        callback_(this);
    }
}

void DDZCardListBoard::listenTouches() {
    // One listener at most, however often the board is entered.
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event*) { onTouchEnded(t); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void DDZCardListBoard::stopListening() {
    if (!listener_) return;
    // The board may be destroyed after the director at shutdown; then there is no dispatcher left
    // to tell.
    if (auto* director = engine::Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->removeEventListener(listener_.get());
    }
    // Emptied so that the next onEnter registers a new listener.
    listener_.reset();
}

}  // namespace DDZ
