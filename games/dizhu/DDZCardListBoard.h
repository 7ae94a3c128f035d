// Dou dizhu's cards on the screen: one card sprite (DDZPokerCard), made from the card byte, and a
// player's hand (DDZCardListBoard), a row of card sprites that lays itself out, deals cards one by
// one, and on the own hand turns touches and drags into raised and lowered cards.
//
// Hand order: the jokers first, then the twos, the aces and down to the threes; cards of one rank
// by their suit nibble, higher first (compareCardForDisplay).
//
// Each card sprite of a hand carries two marks: its name is "up" (raised) or "down" (lowered), and
// its tag is 1 while the card is touched in the current gesture, else 0.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "games/dizhu/logic/DDZGameLogic.h"

namespace DDZ {

class DDZGameDelegate;

// Where a row of cards sits: 0 the own seat (centred), 1 the left seat, 2 the right seat.
enum DDZ_LIST_DIRECTION { DDZ_LIST_CENTER = 0, DDZ_LIST_LEFT = 1, DDZ_LIST_RIGHT = 2 };

class DDZPokerCard : public engine::Sprite {
public:
    static constexpr int kTouchMarkTag = 100;

    // A card showing "ddzcard/0x%02X.png" of the byte; nullptr for a byte without a picture (one
    // of the 54 cards, or 0x00 for a face-down card).
    static DDZPokerCard* create(BYTE card);
    static bool hasPicture(BYTE card);
    static std::string pictureOf(BYTE card);

    BYTE getCardValue() const { return value_; }
    // Shows and keeps the byte; a byte without a picture is ignored.
    void setCardValue(BYTE card);
    // The touch mark "ddzcard/card_mark.png" (tag 100), at most one.
    void addTouchedLayer();
    void removeTouchedLayer();
    bool hasTouchedLayer() const { return getChildByTag(kTouchMarkTag) != nullptr; }

private:
    BYTE value_ = 0;
};

class DDZCardListBoard : public engine::Layer {
public:
    static constexpr float kUpY = 30;
    static constexpr float kMoveTime = 0.2f;
    static constexpr float kDealInterval = 0.2f;
    static constexpr float kOwnMaxStep = 40;
    static constexpr float kOwnSpread = 760;  // the own step is at most (card width + 760) / n
    static constexpr float kOtherStep = 10;
    static constexpr float kOtherScale = 0.4f;

    using Callback = std::function<void(DDZCardListBoard*)>;

    // `delegate` (borrowed, may be null) sorts the hand once the deal is over.
    static DDZCardListBoard* create(DDZGameDelegate* delegate, bool own, int view, int direction);
    ~DDZCardListBoard() override;
    void onEnter() override;
    void onExit() override;

    static bool compareCardForDisplay(BYTE a, BYTE b);

    void addCard(BYTE card, bool up);
    void addCardAllOnce(const std::vector<BYTE>& cards, bool up = false);
    // The deal: the cards already shown with these bytes leave, then one card every 0.2 s, each time
    // re-sorted; at the end the delegate sorts the hand (sortCardList(view, 0)).
    void addCardOneByOne(const std::vector<BYTE>& cards);
    void removeCard(BYTE card);
    void removeCardAllOnce(const std::vector<BYTE>& cards);
    void clear();
    void reset();

    // Raises exactly those cards (the others lowered at once); every touch tag cleared.
    void upCards(const std::vector<BYTE>& cards);
    // Lowers every card (after 0.01 s on the own hand, 2 s on another) and clears every tag.
    void downCards();
    // The touched cards toggle.
    void changeUpDown();
    std::vector<BYTE> getTouchedCards() const;
    std::vector<BYTE> getUpCards() const;
    void setCallFunction(Callback callback) { callback_ = std::move(callback); }

    void reorderCard();
    void resizeCardList();
    void upDateTextCardCount();

    int getView() const { return view_; }
    int getDirection() const { return direction_; }
    bool isOwn() const { return own_; }
    const std::vector<DDZPokerCard*>& getCards() const { return cards_; }
    size_t getPendingCount() const { return pending_.size(); }
    engine::Label* getCountText() const { return countText_; }

    using engine::Layer::init;
    bool init(DDZGameDelegate* delegate, bool own, int view, int direction);

private:
    void dealNext();
    void stopDealing();
    void raise(DDZPokerCard* card);
    void lower(DDZPokerCard* card, float delay);
    void touchCheck(const engine::Vec2& point, bool mark);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void listenTouches();
    void stopListening();

    DDZGameDelegate* delegate_ = nullptr;
    bool own_ = true;
    int view_ = 255;
    int direction_ = DDZ_LIST_CENTER;
    std::vector<DDZPokerCard*> cards_;  // children of the board
    std::vector<BYTE> pending_;
    Callback callback_;
    engine::Vec2 start_, last_;
    engine::Label* countText_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};

}  // namespace DDZ
