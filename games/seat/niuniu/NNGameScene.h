// The niuniu table screen: the grab table (GrabTableScene.h) from "NNGameScene.csb" with niuniu's
// panels, tips and voices, and two hands a seat: the plain hand the cards are dealt to (with the
// no-niu animation) and the arranged hand that shows a niu with its type picture or the gold niu.
#pragma once

#include <array>

#include "games/seat/GrabTableScene.h"
#include "games/seat/niuniu/NNGameDelegate.h"

class NNHandCardNode;
class NNHandCardNode2;
class NNUIOutCardLayer;
class NNUIPlayerNode;
class NNUIResultLayer;
class SeatHandNode;

// The two hands of each view.
class NNHands {
public:
    static constexpr int kTagHand2Place = 1501;  // + view, in "Node_chip"

    void add(int view, engine::Node* chip, const GrabTablePlaces& placeOf);
    // The plain hand shown with its cards and the no-niu animation hidden; the arranged one hidden.
    void reset(int view);
    SeatHandNode* dealt(int view) const;
    // A niu on the arranged hand with its picture, no niu on the plain hand with its animation.
    void showType(int view, int type);
    // The cards on the plain hand (shown) and on the arranged hand.
    void showCards(int view, const NNPlayerInfo& p);
    void setOwnCards(const NNPlayerInfo& p);
    // The plain hand without the no-niu animation; the arranged one hidden.
    void showUnshown(int view);

    // nullptr for a view outside 0 to 4.
    NNHandCardNode* plain(int view) const;
    NNHandCardNode2* arranged(int view) const;

private:
    std::array<NNHandCardNode*, 5> plain_{};
    std::array<NNHandCardNode2*, 5> arranged_{};
};

// Niuniu's classes and its rows of the seat tables' and the grab tables' differences.
struct NNTable {
    using Game = NiuniuGame;
    using Delegate = NNGameDelegate;
    using PlayerNode = NNUIPlayerNode;
    using OutCardLayer = NNUIOutCardLayer;
    using ResultLayer = NNUIResultLayer;
    using SceneCallback = INNUISceneCallback;
    using Hands = NNHands;
    static const SeatTableConfig kConfig;
    static const GrabTableFiles kFiles;
};

extern template class GrabTableSceneOf<NNTable>;

class NNGameScene final : public GrabTableSceneOf<NNTable> {
public:
    static constexpr int kTagHand2Place = NNHands::kTagHand2Place;

    // A new engine scene holding a new table; the loading screen calls it for game 5.
    static engine::Scene* createScene();

    NNGameDelegate* getNNDelegate() const { return getGameDelegate(); }
    // nullptr for a view outside 0 to 4.
    NNHandCardNode* getHandNode(int view) const { return getHands().plain(view); }
    NNHandCardNode2* getHandNode2(int view) const { return getHands().arranged(view); }
    // The status tip of the show phase, "arrange your niu".
    engine::Node* getArrangeTip() const { return getShowTip(); }

private:
    friend class GameSessionScene;
    NNGameScene() = default;
};
