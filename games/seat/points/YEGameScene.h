// The three-card points table screen (game 11): the grab table (GrabTableScene.h) from
// "YEGameScene.csb" with the game's panels, its prepare-to-show tip and voices, and one hand a seat
// (YEHandCardNode): three cards and, once the hand is on show, the badge of its type.
#pragma once

#include <array>

#include "games/seat/GrabTableScene.h"
#include "games/seat/points/YEGameDelegate.h"

class SeatHandNode;
class YEHandCardNode;
class YEUIOutCardLayer;
class YEUIPlayerNode;
class YEUIResultLayer;

// The hand of each view.
class YEHands {
public:
    void add(int view, engine::Node* chip, const GrabTablePlaces& placeOf);
    // Cards and badges hidden (the card pictures stay).
    void reset(int view);
    SeatHandNode* dealt(int view) const;
    // The badge of the type (none for type 0 or a type the game does not have).
    void showType(int view, int type);
    // The three cards set and face up.
    void showCards(int view, const YEPlayerInfo& p);
    void setOwnCards(const YEPlayerInfo& p);
    // The hand shown without a badge.
    void showUnshown(int view);

    // nullptr for a view outside 0 to 4.
    YEHandCardNode* hand(int view) const;

private:
    std::array<YEHandCardNode*, 5> hands_{};
};

// The points game's classes and its rows of the seat tables' and the grab tables' differences.
struct YETable {
    using Game = PointsGame;
    using Delegate = YEGameDelegate;
    using PlayerNode = YEUIPlayerNode;
    using OutCardLayer = YEUIOutCardLayer;
    using ResultLayer = YEUIResultLayer;
    using SceneCallback = IYEUISceneCallback;
    using Hands = YEHands;
    static const SeatTableConfig kConfig;
    static const GrabTableFiles kFiles;
};

extern template class GrabTableSceneOf<YETable>;

class YEGameScene final : public GrabTableSceneOf<YETable> {
public:
    // A new engine scene holding a new table; the loading screen calls it for game 11.
    static engine::Scene* createScene();

    YEGameDelegate* getYEDelegate() const { return getGameDelegate(); }
    // nullptr for a view outside 0 to 4.
    YEHandCardNode* getHandNode(int view) const { return getHands().hand(view); }

private:
    friend class GameSessionScene;
    YEGameScene() = default;
};
