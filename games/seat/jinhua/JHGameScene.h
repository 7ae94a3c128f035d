// The jinhua table screen: the table from "JinhuaGameScene.csb" with five seat panels and five
// three-card hands (by view, view 0 the own seat at the bottom), the deal layer, the action bar
// with its compare panel and auto-follow, the compare show in the middle, the result list, the
// banker marks, the hand-type picture, the continue button, the waiting animation, the notice line
// and the corner menu. It turns every report of JHGameDelegate into changes of these nodes, sounds
// and timers.
//
// The session (connect, login, heartbeat, marquee request, boxes, leaving) is the session scene's;
// the layout, seat panels, deal layer, waiting animation, labels, record copies and continue
// button are the seat table's (SeatTableScene.h), with jinhua's table of differences.
//
// A seat's unit stake is the room's GenzhuNum, doubled once the seat has looked; its stake label
// reads "unit / total". The banker mark shows only for a Banker of 0 to 4; with -1 none shows and
// the deal runs from PlayerCount - 1 down (dealOrderFromBanker).
//
// The own turn: the own prompt opens the bar's turn; another seat's prompt and the report of the
// own action end it, as they end the delegate's (JHGameDelegate::isOwnTurn), so neither the bar
// nor auto-follow sends after the server has moved on. The own look result re-opens the bar only
// while the delegate still counts the own turn.
//
// A comparison: the compare show runs getTotalActTime() (3.67 s), then the end of the comparison
// marks the loser from a copy of that comparison kept when it arrived (a later comparison changes
// the room record, not the copy). Every reset cancels the ends still to come, so a new table shows
// no loser and no continue button of an earlier one; a reset also cancels the continue button's
// delayed show.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/seat/SeatTableScene.h"
#include "games/seat/jinhua/JHGameDelegate.h"
#include "games/seat/jinhua/JHSceneCallback.h"

class JHBipaiShowNode;
class JHHandCardNode;
class JHMainOperatorNode;
class JHUIOutCardLayer;
class JHUIPlayerNode;
class JHUIResultLayer;
class IJHOperatorDelegate;

struct JHTable {
    using Delegate = JHGameDelegate;
    using PlayerNode = JHUIPlayerNode;
    using OutCardLayer = JHUIOutCardLayer;
    using ResultLayer = JHUIResultLayer;
    using SceneCallback = IJHUISceneCallback;
    static const SeatTableConfig kConfig;
};

class JHGameScene : public SeatGameSceneOf<JHTable> {
public:
    // Children of "Node_chip", by tag + view: the stake label, its bed, the seat panel's place and
    // the hand's place.
    static constexpr int kTagStakeLabel = 1101;
    static constexpr int kTagStakeBed = 1201;
    static constexpr int kTagHandPlace = 1401;
    // Children of "Panel_zhuangflags", by tag + view.
    static constexpr int kTagBankerMark = 1501;
    // The continue button after the own give-up or a lost comparison.
    static constexpr float kContinueAfterOut = 3.0f;
    static constexpr int kCompareEndActionTag = 0xb1a2;
    static constexpr int kWaitingLastFrame = 70;

    // A new engine scene holding a new table; the loading screen calls it for game 4.
    static engine::Scene* createScene();
    ~JHGameScene() override;

    // --- IJHUISceneCallback ---------------------------------------------------------------------
    void onLogin() override;
    void onEnterRoom() override;
    void onGameBegin() override {}
    void onFapai() override;
    void onBipaiResult() override;
    void onKanpaiResult() override;
    void onBetChoice() override;
    void onBetResult() override;
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<bool> wins,
                    std::vector<float> amounts) override;
    void onPlayerDisConnect(int seat) override;
    void onPlayerConnect(int seat) override;
    void onBeforeGameOver() override;
    void onConnectBack() override;
    void onUpdateMyCard() override;

    // --- the table's own steps ------------------------------------------------------------------
    // The end of the compare show for that comparison: both hands back, the asking seat's stake
    // label back to its unit stake, the loser marked, and for an own loss the continue button
    // 3 s later and the bar hidden.
    void bipaiCallBack(const JHCompare& compare);
    // The hand-type picture of a type 0 to 5 or 99; any other type hides it and looks up no frame.
    void setPaixing(int type);
    // "Text_dizhu", "Text_dingzhu", "Text_shangxian" from the room record.
    void setTextDizhu();
    // "Text_mingma" (2 x GenzhuNum) and "Text_anma" (GenzhuNum).
    void setTextMingMaAnMa();
    // "unit / total" in the view's stake label.
    void setPlayerOutChip(int view, float unit, float total);
    // The stake label and its bed show for a state other than 0; the seat panel takes the state.
    void setPlayerCardState(int view, int state);
    // The banker mark of a view shown or hidden (nothing for a view outside 0 to 4).
    void setZhuangSeat(int view, bool on);
    // The sound of an action result 0 to 2 (others: none).
    void playBetResultEffect(int result);
    void resetUI() override;

    // --- parts, for the tests -------------------------------------------------------------------
    // nullptr for a view outside 0 to 4.
    JHHandCardNode* getHandNode(int view) const;
    engine::Node* getBankerMark(int view) const;
    JHMainOperatorNode* getActionBar() const { return bar_; }
    JHBipaiShowNode* getCompareShow() const { return compareShow_; }
    engine::Node* getPaixingSprite() const { return paixing_; }
    bool isCompareEndPending() const { return getActionByTag(kCompareEndActionTag) != nullptr; }

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    friend class GameSessionScene;
    JHGameScene() = default;

    int ownSeat() const { return room().getSeatid(); }
    // The view of a server seat the delegate reported; kNoSeat (logged) when there is none.
    int viewOf(int seat) const { return changeSeatidToViewID(seat); }
    // The seat's unit stake: GenzhuNum, doubled once it has looked.
    float unitStake(const JHPlayerInfo& p) const;
    void refreshStake(int view, const JHPlayerInfo& p);
    // The seat panel's chip flies to the view's stake label.
    void chipsToStake(int view);
    // The own seat is out: the continue button 3 s later, the bar hidden at once.
    void ownSeatOut();
    void showBankerMark(int banker);

    std::array<JHHandCardNode*, SeatMap::kSeatCount> hands_{};
    JHMainOperatorNode* bar_ = nullptr;
    std::unique_ptr<IJHOperatorDelegate> barDelegate_;
    JHBipaiShowNode* compareShow_ = nullptr;
    engine::Node* bankerMarks_ = nullptr;
    engine::Node* paixing_ = nullptr;
};
