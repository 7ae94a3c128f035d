// The base of the hand nodes of the seat tables: a layout whose card sprites carry the tags 101,
// 102 ... (card i has tag 101 + i), each showing the card picture of a card code (0 the back).
// Card indexes and codes are checked: a bad one is logged and changes nothing.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "games/cards/SeatAnimation.h"

class SeatHandNode : public engine::Node {
public:
    static constexpr int kFirstCardTag = 101;

    // Card `index` shows the picture of `code`. A hand may show a bad code differently (show
    // hand shows the back); here it changes nothing.
    virtual void setCard(int index, int code);
    void showCard(int index, bool visible);
    // The card sprite, for the deal layer; nullptr for an index outside the hand.
    engine::Sprite* getSpriteCard(int index) const;

    int getCardCount() const { return cardCount_; }
    engine::Node* getLayoutRoot() const { return root_; }

protected:
    explicit SeatHandNode(int cardCount) : cardCount_(cardCount) {}

    // Loads the layout and adds its root as the only child (an empty root, logged, when the file
    // does not load, so that every later look-up simply finds nothing). Hides "Sprite_bg" and
    // "Sprite_result".
    void buildLayout(const std::string& file);
    // Loads an animation, adds it to the layout root at the position of "Sprite_bg" (at the origin
    // without one).
    LayoutAnimation addAnimation(const std::string& file, FrameRange open, FrameRange close);
    // The same, at the position of "Sprite_result" (the badge place of a hand; at the origin
    // without one).
    LayoutAnimation addBadge(const std::string& file, FrameRange open, FrameRange close);

private:
    LayoutAnimation addAnimationAt(const char* place, const std::string& file, FrameRange open, FrameRange close);

    int cardCount_;
    engine::Node* root_ = nullptr;
};
