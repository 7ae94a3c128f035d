// The Texas hold'em board: the five community cards, each turned face up with a short flip when
// the flop, the turn and the river come (the table flips the three flop cards at once, the turn
// and the river one at a time); a highlight frame per card for the cards of the winning hand;
// and the picture of the winning hand's type, with a one-shot animation behind the cards for
// the four strongest types that have one. The table replaces the whole node at every reset; it
// keeps no game state and takes card codes and hand types from the table.
//
// Slots, card codes and hand types are checked: a bad slot or hand type is logged and changes
// nothing; a card code outside 0 to 54 shows the card back (logged).
#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/loader/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "games/cards/SeatAnimation.h"

class DZUIGongpaiNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(DZUIGongpaiNode)
    static constexpr int kSlotCount = 5;
    static constexpr int kFirstSlotTag = 101;
    static constexpr int kHandTypeCount = 10;
    static constexpr float kFlipHalf = 0.2f;  // the card back turns edge-on, then the face turns flat
    static constexpr int kFlipBackTag = 200;  // the card back that turns away during a flip
    static constexpr FrameRange kHighlight{0, 80};

    // A hand type with an animation of its own over the board.
    struct TypeAnimation {
        int type;
        const char* file;
        FrameRange open;
        FrameRange close;
    };
    // In the order of the node's timelines: full house, royal flush, four of a kind, flush.
    static const std::array<TypeAnimation, 4> kTypeAnimations;

    bool init() override;

    // The card at once, face up, without a flip (the table shown on entry).
    void showGongpai(int slot, int card);
    // The flip: the card back turns edge-on in kFlipHalf, then the card turns flat face up in
    // kFlipHalf more. A flip or a showGongpai of the same slot ends a flip that runs there.
    void showGongpaiAction(int slot, int card);
    void showCardLight(int slot, bool on);
    // The hand type's picture, and for types 5, 6, 7 and 9 their animation's opening, played once
    // behind the cards (the same node plays again when the type comes again).
    void showCardType(int type);
    // Every card, frame and the hand-type picture hidden, the cards flat at their slots' origin.
    void reset();
    // The end of a flip: removes the turned card back.
    void ActionCallback(engine::Node* node);

    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* getSlot(int slot) const;
    engine::Sprite* getCardSprite(int slot) const;
    engine::Sprite* getFrameSprite(int slot) const;
    engine::Sprite* getCardTypeSprite() const { return cardType_; }
    // The highlight glow running on a slot's frame.
    const LayoutAnimation& getHighlight(int slot) const;
    // The animation of a hand type once it has been shown (an empty one before, or for a type
    // without an animation).
    const LayoutAnimation& getTypeAnimation(int type) const;

private:
    bool checkSlot(int slot, const char* what) const;
    // The slot's card gets the picture of `card`, shown or hidden, after a flip there ends;
    // nullptr for a bad slot.
    engine::Sprite* putCard(int slot, int card, const char* what, bool shown);
    // Ends a flip that runs on the slot: the back goes, the card keeps the picture it was given.
    void endFlip(int slot);

    engine::Node* root_ = nullptr;
    engine::Sprite* cardType_ = nullptr;
    std::array<engine::Node*, kSlotCount> slots_{};
    std::array<engine::Sprite*, kSlotCount> cards_{};
    std::array<engine::Sprite*, kSlotCount> frames_{};
    std::array<engine::Vec2, kSlotCount> origins_{};
    std::array<LayoutAnimation, kSlotCount> highlights_{};
    std::array<LayoutAnimation, 4> typeAnimations_{};  // by the order of kTypeAnimations
};
