// The show-hand table screen: the table from "SHGameScene.csb" with five seat panels and five stud
// hands (by view, view 0 the own seat at the bottom), the deal layer, the action bar and the raise
// panel, the result list, the show-down type picture, the hole-card peek button, the continue
// button, the waiting animation, the notice line and the corner menu. It turns every report of
// SHGameDelegate into changes of these nodes, sounds and timers.
//
// The session (connect, login, heartbeat, marquee request, boxes, leaving) is the session scene's;
// the layout, seat panels, deal layer, waiting animation, labels, record copies and continue
// button are the seat table's (SeatTableScene.h), with show hand's table of differences.
//
// The own turn: the own prompt and the exchange offer open the bar's turn (one action each), the
// prompt of another seat ends it. The table's show and hide of the bar go through requestVisible,
// so one made while the bar slides is repeated when the slide ends; a reset hides bar, panel and
// continue button at once and cancels the button's delayed show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "games/seat/SeatTableScene.h"
#include "games/seat/showhand/SHGameDelegate.h"
#include "games/seat/showhand/SHSceneCallback.h"

class SHChipOperatorNode;
class SHHandCardNode;
class SHMainOperatorNode;
class SHUIOutCardLayer;
class SHUIPlayerNode;
class SHUIResultLayer;

// The show-down type pictures, by hand type 0 to 9.
extern const std::array<std::string, SH_CardType_Count> SHResultTypePicTable;

struct SHTable {
    using Delegate = SHGameDelegate;
    using PlayerNode = SHUIPlayerNode;
    using OutCardLayer = SHUIOutCardLayer;
    using ResultLayer = SHUIResultLayer;
    using SceneCallback = ISHUISceneCallback;
    static const SeatTableConfig kConfig;
};

class SHGameScene : public SeatGameSceneOf<SHTable> {
public:
    // Children of "Node_chip", by tag + view.
    static constexpr int kTagHandPlace = 201;
    static constexpr int kTagBetLabel = 1401;
    static constexpr int kTagBetBed = 1501;
    static constexpr float kMaxTypeScale = 0.7f;
    // The continue button after the own fold.
    static constexpr float kContinueAfterFold = 2.0f;
    static constexpr int kExchangeKeepActionTag = 0x5ce;
    static const engine::Vec2 kBarPlace;    // (460, -140)
    static const engine::Vec2 kPanelPlace;  // (1330, 180)

    // A new engine scene holding a new table; the loading screen calls it for game 2.
    static engine::Scene* createScene();

    // --- ISHUISceneCallback ---------------------------------------------------------------------
    void onLogin() override;
    void onEnterRoom() override;
    void onChangeScenePreflop() override;
    void onCollectChipChange() override;
    void onPubCardUpdate() override;
    void onBetChoice() override;
    void onBetResult() override;
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override;
    void onPlayerDisConnect(int seat) override;
    void onPlayerConnect(int seat) override;
    void onBeforeGameOver() override;
    void onBeforeGameOver2(int seat) override;
    void onBackCaijin(int seat) override;
    void onConnectBack() override;
    void onChangeCard(float seconds) override;
    void onChangeCardResult(int seat, int result) override;
    void onUpdatePlayersCard() override;
    void onUpdateMyCard() override;

    // --- the table's own steps ------------------------------------------------------------------
    // The automatic keep at the end of an exchange offer: keep sent, every bar button hidden.
    void onChangeCardCallBack();
    // The peek button: the hole card up while it is held (not during an exchange).
    void ButtentouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Card `index` of the view's hand takes the code and is queued on the deal layer, hidden.
    void fapaiPrepare(int view, int index, int card);
    void setKanpaiButVisiable(bool visible);
    // The show-down type picture of a type 0 to 9 (another is logged and changes nothing).
    void setMaxPaiXing(int type);
    void setTextDizhu(float value);
    void setTextShangxian(float value);
    // "%g / %g" of the street's and the round's stake.
    void setPlayerOutChip(int view, float street, float round);
    // The bet label and its bed show for a state other than 0; the seat panel takes the state.
    void setPlayerCardState(int view, int state);
    // The sound of an action result 0 to 6 (7, 8 and others: none).
    void playBetResultEffect(int result);
    void resetUI() override;

    // --- parts, for the tests -------------------------------------------------------------------
    // nullptr for a view outside 0 to 4.
    SHHandCardNode* getHandNode(int view) const;
    SHMainOperatorNode* getActionBar() const { return bar_; }
    SHChipOperatorNode* getRaisePanel() const { return panel_; }
    engine::ui::Button* getPeekButton() const { return peek_; }
    engine::Node* getMaxTypeSprite() const { return maxType_; }
    bool isExchangeKeepPending() const { return getActionByTag(kExchangeKeepActionTag) != nullptr; }

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    friend class GameSessionScene;
    SHGameScene() = default;

    int ownSeat() const { return room().getSeatid(); }
    // The view of a server seat the delegate reported; kNoSeat (logged) when there is none.
    int viewOf(int seat) const;
    // The seat's bet label from its record.
    void refreshBetLabel(int view, const SHPlayerInfo& p);
    // The seat panel's chip flies to the view's bet label, with the chip sound.
    void chipsToBetLabel(int view);
    // Cards 0 to CardNum - 1 of the seat's hand from its record, shown; the own hole card face
    // down when `ownHoleDown`.
    void showWholeHand(int view, const SHPlayerInfo& p, bool ownHoleDown);
    // The own hand's peek off and the peek button hidden.
    void endPeek();

    std::array<SHHandCardNode*, SeatMap::kSeatCount> hands_{};
    SHMainOperatorNode* bar_ = nullptr;
    SHChipOperatorNode* panel_ = nullptr;
    engine::ui::Button* peek_ = nullptr;
    engine::Node* maxType_ = nullptr;
};
