// The niuniu table screen: the table from "NNGameScene.csb" with five seat panels, five plain and
// five arranged hands (by view seat, view 0 the own seat at the bottom), the deal layer, the result
// list, the grab and stake panels, the show button, the two status tips, the waiting animation, the
// banker marker, the notice line and the corner menu. It turns every report of NNGameDelegate into
// changes of these nodes, sounds and timers, and the player's touches into the delegate's senders.
//
// The session (connect, login, heartbeat, the marquee request, boxes, leaving) is the session
// scene's, with niuniu's row of rules; the table's layout, seat panels, deal layer, waiting
// animation, labels and record copies are the seat table's (SeatTableScene.h), with niuniu's
// table of differences. Every report reads copies of the delegate's records; the seats the
// delegate passes are server seats it has checked, and the scene maps them to views.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "games/seat/SeatTableScene.h"
#include "games/seat/niuniu/NNGameDelegate.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class NNHandCardNode;
class NNHandCardNode2;
class NNUIOutCardLayer;
class NNUIPlayerNode;
class NNUIResultLayer;

// Niuniu's classes and its row of the seat tables' differences.
struct NNTable {
    using Delegate = NNGameDelegate;
    using PlayerNode = NNUIPlayerNode;
    using OutCardLayer = NNUIOutCardLayer;
    using ResultLayer = NNUIResultLayer;
    using SceneCallback = INNUISceneCallback;
    static const SeatTableConfig kConfig;
};

class NNGameScene : public SeatGameSceneOf<NNTable> {
public:
    // Button tags.
    static constexpr int kTagGrab = 701;
    static constexpr int kTagNoGrab = 702;
    static constexpr int kTagFirstStake = 801;  // 801 to 805: stake values 0 to 4
    static constexpr int kTagShow = 888;
    // Children of "Node_chip", by tag + view.
    static constexpr int kTagStakeLabel = 1101;
    static constexpr int kTagStakeBed = 1201;
    static constexpr int kTagHandPlace = 1401;
    static constexpr int kTagHand2Place = 1501;
    // The delay of the show button and the arrange tip, per player in the round.
    static constexpr float kShowDelayPerPlayer = 0.5f;

    // A new engine scene holding a new table; the loading screen calls it for game 5.
    static engine::Scene* createScene();

    // --- INNUISceneCallback ---------------------------------------------------------------------
    void onLogin() override;
    void onEnterRoom() override;
    void onGameBegin() override;
    void onQiangzhuang(float seconds, int seat) override;
    void onQZResult(int seat, bool grabbed) override;
    void onBetChoice(float seconds) override;
    void onBetResult(int seat) override;
    void onOutCard() override;
    void onGameBainiu(float seconds) override;
    void onGameBainiuResult(int seat) override;
    void onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                    std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                    std::vector<int> handTypes) override;
    void onPlayerDisConnect(int seat) override;
    void onPlayerConnect(int seat) override;
    void onBeforeGameOver() override;
    void onConnectBack() override;
    void onUpdateMyCard() override;

    // --- the table's own steps ------------------------------------------------------------------
    // The show button, the five stake buttons and the two grab buttons; acts when a touch ends.
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Removes the node from its parent / shows it (animation ends; not used by the table itself).
    void DeleteCallBack(engine::Node* node);
    void showCallBack(engine::Node* node);
    void updateWaiting(float dt);
    // The stake label of a view = "%g".
    void setPlayerOutChip(int view, float chips);
    // true: the stake label, its bed and the seat panel show; false: the label and its bed hide.
    void setPlayerCardState(int view, bool inPlay);
    // The view's stake label and bed hide; the banker marker shows (or hides) at the bed's place.
    void setZhuangSeat(int view, bool banker);
    // The five stake buttons show the room's stake values ("%g").
    void setChipOperateText();
    // NN_GameState: 0 the stake tip, 1 the arrange tip, 2 (or any other value) neither.
    void setGameStatusTips(int state);
    // The sound of a hand type 0 to 11; nothing for another value.
    void playCardTypeEffect(int type);
    // Card k of the view's plain hand takes the code and is queued on the deal layer.
    void fapaiPrepare(int view, int k, int card);
    // Every node of the table back to its rest state.
    void resetUI() override;

    // --- parts, for the tests -------------------------------------------------------------------
    NNGameDelegate* getNNDelegate() const { return getGameDelegate(); }
    engine::Node* getStatusSprite() const { return statusSprite_; }
    // nullptr for a view outside 0 to 4.
    NNHandCardNode* getHandNode(int view) const;
    NNHandCardNode2* getHandNode2(int view) const;
    engine::Node* getArrangeTip() const { return arrangeTip_.node; }
    engine::Node* getStakeTip() const { return stakeTip_.node; }
    engine::ui::Button* getShowButton() const { return showButton_; }
    engine::Node* getStakePanel() const { return stakePanel_; }
    engine::Node* getGrabPanel() const { return grabPanel_; }
    engine::Sprite* getBankerMarker() const { return banker_; }

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    friend class GameSessionScene;
    NNGameScene() = default;

    // A layout built and added to the scene at the place of the root's child `place`.
    engine::Node* addPanel(const char* file, const char* place);
    void listen(engine::Node* button);

    // The view of a server seat the delegate reported; kNoSeat (logged) when there is none.
    int viewOf(int seat) const { return changeSeatidToViewID(seat); }
    // Shows a hand as arranged: the arranged hand with its type picture for a niu, the plain hand
    // with the no-niu animation for type 0.
    void showArrangedResult(int view, int type);
    // The five cards of a seat on the plain hand (shown) and on the arranged hand.
    void showHandCards(int view, const NNPlayerInfo& p);

    engine::Node* statusSprite_ = nullptr;
    std::array<NNHandCardNode*, 5> hands_{};
    std::array<NNHandCardNode2*, 5> hands2_{};
    LayoutAnimation arrangeTip_;
    LayoutAnimation stakeTip_;
    engine::ui::Button* showButton_ = nullptr;
    engine::Node* stakePanel_ = nullptr;
    engine::Node* grabPanel_ = nullptr;
    engine::Sprite* banker_ = nullptr;
};
