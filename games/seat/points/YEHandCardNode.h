// The hand node of a seat of the three-card points game: three cards (tags 101 to 103) and, once
// the hand is known, a badge for its type at the place of "Sprite_result": the points (1 to 10,
// the points picture in the badge's sprite "jidian"), three face cards (11) or a bomb (12).
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "games/cards/SeatHandNode.h"
#include "games/seat/points/YETypes.h"

// The points pictures by hand type; entry 0 (no points) is empty.
extern const std::array<std::string, YE_CardType_Count> YEHandPicTable;

class YEHandCardNode : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(YEHandCardNode)
    static constexpr FrameRange kPointsOpen{0, 26};
    static constexpr FrameRange kPointsClose{27, 36};
    static constexpr FrameRange kFacesOpen{0, 47};
    static constexpr FrameRange kFacesClose{48, 67};
    static constexpr FrameRange kBombOpen{0, 70};
    static constexpr FrameRange kBombClose{71, 80};

    YEHandCardNode() : SeatHandNode(PointsGame::kHandCards) {}
    bool init() override;

    // Keeps the type and shows its badge.
    void setResult(int type);
    // true: the badge of the kept type plays from its start (type 0, or a type outside 1 to 12,
    // shows none and looks up no picture); false: every badge hides.
    void showResult(bool show);
    // Hides the three cards and the badges; the card pictures stay.
    void resetDefault();

    int getResultType() const { return type_; }
    engine::Node* getPointsNode() const { return points_.node; }
    engine::Node* getFacesNode() const { return faces_.node; }
    engine::Node* getBombNode() const { return bomb_.node; }
    engine::ActionTimeline* getPointsTimeline() const { return points_.timeline.get(); }
    engine::ActionTimeline* getFacesTimeline() const { return faces_.timeline.get(); }
    engine::ActionTimeline* getBombTimeline() const { return bomb_.timeline.get(); }

private:
    LayoutAnimation points_;
    LayoutAnimation faces_;
    LayoutAnimation bomb_;
    int type_ = YE_CardType_None;
};
