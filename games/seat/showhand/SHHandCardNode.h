// One show-hand seat's stud hand: up to five cards in a row, the first the hole card; the frame
// and winner mark of a winning hand; the folded picture; and the exchange of the hole card with
// the last card. The scene keeps one a view and queues the card sprites on the deal layer.
//
// The own hand (setIsMe(true)) lets the player look at the hole card, which the table otherwise
// shows face down: while the peek is enabled, a finger moved onto the hole card turns it face up and
// lifting the finger, sliding it off or a cancelled touch turns it down again. The hand listens
// to one touch at a time and never swallows it, so the action bar, the raise panel and the result
// list take their taps wherever the hand sits in the drawing order. The scene's peek button calls
// showDipai itself.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"
#include "games/cards/SeatHandNode.h"

// The frames around a winning hand, by the number of its cards less 2 (2 to 5 cards).
constexpr int kSHFrameFirstCount = 2;
extern const std::array<std::string, 4> SHFramePicTable;
extern const char* const kSHFoldedCardPicture;  // "Public/Card/poker_qipai.png"

class SHHandCardNode : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(SHHandCardNode)
    static constexpr int kCardCount = 5;
    static constexpr int kFrameZOrder = 100;
    static constexpr float kExchangeTime = 0.3f;
    static constexpr float kExchangeJump = 30;

    SHHandCardNode() : SeatHandNode(kCardCount) {}
    // Stops a running exchange, whose backs call back into the hand, and the touch listener.
    ~SHHandCardNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Hides the five cards with the back picture, the frame and the winner mark; stops an
    // exchange; the peek off.
    void resetDefault();
    // A code outside 0 to 54 shows the back (logged); an index outside 0 to 4 changes nothing.
    void setCard(int index, int code) override;
    // Cards 0 to count - 1 show the folded picture.
    void showQipai(int count);
    // The frame for a hand of `count` cards (2 to 5; any other count changes nothing), then the
    // winner mark.
    void showFrame(int count);
    // The winner mark on the middle of the frame's top edge.
    void showWin();

    void enableTips(bool enabled) { peekEnabled_ = enabled; }
    bool isTipsEnabled() const { return peekEnabled_; }
    // The own hand: listens to touches for the peek while on the stage.
    void setIsMe(bool me);
    bool isMe() const { return me_; }
    void setSeatid(int seat) { seat_ = seat; }
    int getSeatid() const { return seat_; }
    // The code of the own hole card, which the peek shows (the table's record of the own seat
    // holds it; the scene passes it on whenever the own cards change).
    void setHoleCard(int code) { holeCode_ = code; }
    int getHoleCard() const { return holeCode_; }

    // The peek: the hole card face up (show) or face down. Nothing while an exchange runs, while
    // the peek is off, or on another seat's hand.
    void showDipai(bool show);
    // The exchange of the hole card with card `index` (the last one; the scene has set the new
    // pictures already): two card backs jump across in kExchangeTime, then both cards show, the
    // hole card face down. An index outside 1 to 4, or a second exchange while one runs, is
    // logged and ignored.
    void changeCard(int index);
    bool getm_bIsPlayAction() const { return jumping_ > 0; }

    engine::Sprite* getHoleCardSprite() const { return getSpriteCard(0); }
    engine::Sprite* getFrameSprite() const { return frame_; }
    engine::Sprite* getWinSprite() const { return win_; }

private:
    void listenTouches();
    void stopListening();
    bool isOnHoleCard(const engine::Vec2& worldPoint) const;
    engine::Sprite* addJumpingBack(engine::Sprite* from, engine::Sprite* to, float height);
    void jumpEnded(engine::Node* back);

    engine::Sprite* frame_ = nullptr;
    engine::Sprite* win_ = nullptr;
    int exchangeIndex_ = -1;
    // The two card backs of a running exchange (children of this node while they jump).
    std::array<engine::Sprite*, 2> backs_{};
    int jumping_ = 0;
    bool peekEnabled_ = false;
    bool me_ = false;
    int seat_ = -1;
    int holeCode_ = 0;
    // The own hand's touch listener while it is registered (a new one each time, so no claim of
    // an earlier stay on the stage is left behind).
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    bool overHoleCard_ = false;  // the followed touch is on the hole card
};
