// The two hand nodes of a niuniu seat; the table shows one of them at a time.
// - NNHandCardNode, the plain hand: the five cards as dealt (the deal layer flies cards to its
//   sprites) and the no-niu animation.
// - NNHandCardNode2, the arranged hand: the five cards as the player arranged them and the
//   picture of the hand type in the niu animation, or the gold-niu animation.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "games/cards/SeatHandNode.h"

// Hand types (NN_CardType): 0 no niu, 1 to 9 niu one to nine, 10 niuniu, 11 gold niu.
constexpr int kNNCardTypeCount = 12;
constexpr int kNNTypeNiuniu = 10;
constexpr int kNNTypeGoldNiu = 11;

// The hand-type pictures shown in the niu animation, by hand type. Entry 0 is empty (a hand
// without niu has its own animation) and entry 11 is not shown through the table (gold niu has
// its own animation).
extern const std::array<std::string, kNNCardTypeCount> NNNiuPicTable;

class NNHandCardNode : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(NNHandCardNode)
    static constexpr FrameRange kOpen{0, 45};
    static constexpr FrameRange kClose{46, 55};

    NNHandCardNode() : SeatHandNode(5) {}
    bool init() override;

    // Shows the no-niu animation and plays its opening once, or hides it. Nothing when the
    // animation is already as asked (a shown animation is not restarted).
    void showResult(bool show);
    // Hides the five cards and the no-niu animation.
    void resetDefault();

    engine::Node* getResultNode() const { return noNiu_.node; }
    engine::ActionTimeline* getResultTimeline() const { return noNiu_.timeline.get(); }

private:
    LayoutAnimation noNiu_;
};

class NNHandCardNode2 : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(NNHandCardNode2)
    static constexpr FrameRange kNiuOpen{0, 26};
    static constexpr FrameRange kNiuClose{27, 36};
    static constexpr FrameRange kGoldOpen{0, 57};
    static constexpr FrameRange kGoldClose{58, 67};

    NNHandCardNode2() : SeatHandNode(5) {}
    bool init() override;

    // Types 1 to 10: the niu animation with the type's picture; 11: the gold-niu animation alone.
    // Any other type is logged and changes nothing.
    void setResult(int type);

    engine::Node* getNiuNode() const { return niu_.node; }
    engine::Node* getGoldNode() const { return gold_.node; }
    engine::ActionTimeline* getNiuTimeline() const { return niu_.timeline.get(); }
    engine::ActionTimeline* getGoldTimeline() const { return gold_.timeline.get(); }

private:
    LayoutAnimation niu_;
    LayoutAnimation gold_;
};
