// Dou dizhu's cards that nobody touches: the cards a seat has just played (DDZCardOutList, one per
// view; at the end of a game also the cards left in the other hands) and the three bottom cards
// (DDZCardDipaiNode), face down until the landlord is known, face up afterwards.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/dizhu/DDZCardListBoard.h"

namespace DDZ {

class DDZCardOutList : public engine::Layer {
public:
    static constexpr float kScale = 0.6f;
    static constexpr float kStep = 25;
    static constexpr int kRowCards = 12;  // the other seats' rows
    static constexpr float kRowStep = 70;

    static DDZCardOutList* create(int direction);
    using engine::Layer::init;
    bool init(int direction);

    // The anchor point of the direction: (0.5, 0) own, (0, 0) left, (1, 0) right; another value
    // leaves it. The kept direction does not change.
    void direction(int direction);
    // Shows exactly these cards in this order; a byte without a picture is left out.
    void outCard(const std::vector<BYTE>& cards);
    void removeAllCard();
    void calculatePosition();

    const std::vector<DDZPokerCard*>& getCards() const { return cards_; }

private:
    int direction_ = DDZ_LIST_CENTER;
    std::vector<DDZPokerCard*> cards_;
};

class DDZCardDipaiNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(DDZCardDipaiNode)
    static constexpr float kScale = 0.5f;

    bool init() override;
    // The three cards 0x00 and hidden.
    void resetDefault();
    // Card `index` (0 to 2; any other is logged and ignored) shown with the byte (0x00 face down).
    void setDipai(int index, BYTE card);
    DDZPokerCard* getCard(int index) const { return index >= 0 && index < 3 ? cards_[index] : nullptr; }

private:
    DDZPokerCard* cards_[3] = {};
};

}  // namespace DDZ
