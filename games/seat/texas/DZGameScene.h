// The Texas hold'em table screen: the table from "DZGameScene.csb" with five seat panels (by view
// seat, view 0 the own seat at the bottom), the board, the deal layer, the dealer and blind marks,
// the bet labels and the pot, the action bar and the raise panel, the result list, the continue
// button, the waiting animation, the notice line and the corner menu. It turns every report of
// DZGameDelegate into changes of these nodes, sounds and timers; the player's own actions go out
// through the bar and the panel (DZButtonNode.h).
//
// The session (connect, login, heartbeat, the marquee request, boxes, leaving) is the session
// scene's with Texas hold'em's row of rules; the layout, seat panels, deal layer, waiting
// animation, labels, record copies and the continue button are the seat table's
// (SeatTableScene.h) with Texas hold'em's row. Every report reads copies of the delegate's
// records; the seats the delegate passes are server seats it has checked, and the scene maps them
// to views. A dealer or blind of -1 (none) shows no mark.
//
// The own turn: the own prompt opens the bar's and the panel's turn and slides the bar in;
// another seat's prompt ends the turn; the own action slides both out. A reset hides both and the
// continue button at once (a pending delayed show of it is dropped).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "games/seat/SeatTableScene.h"
#include "games/seat/texas/DZGameDelegate.h"
#include "games/seat/texas/DZSceneCallback.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

class DZButtonNode;
class DZChipNode;
class DZUIGongpaiNode;
class DZUIOutCardLayer;
class DZUIPlayerNode;
class DZUIResultLayer;

// Texas hold'em's classes and its row of the seat tables' differences.
struct DZTable {
    using Delegate = DZGameDelegate;
    using PlayerNode = DZUIPlayerNode;
    using OutCardLayer = DZUIOutCardLayer;
    using ResultLayer = DZUIResultLayer;
    using SceneCallback = IDZUISceneCallback;
    static const SeatTableConfig kConfig;
};

class DZGameScene : public SeatGameSceneOf<DZTable> {
public:
    // Children of "Node_chip", by tag + view.
    static constexpr int kTagBetLabel = 1401;
    static constexpr int kTagBetBed = 1501;
    // Children of "Node_flag": the mark of a view (+ view) and the second marks of views 0, 1, 2-4.
    static constexpr int kTagFlag = 1601;
    static constexpr int kTagSecondFlag0 = 1610;
    static constexpr int kTagSecondFlag1 = 1611;
    static constexpr int kTagSecondFlagOther = 1614;
    // Mark kinds of setFlagImage.
    static constexpr int kMarkDealer = 0;
    static constexpr int kMarkSmallBlind = 1;
    static constexpr int kMarkBigBlind = 2;
    // The deal: one card every kDealStep seconds; a seat shows its card kDealShowAfter later.
    static constexpr float kDealStep = 0.2f;
    static constexpr float kDealShowAfter = 0.2f + 0.1f;
    // The continue button after the own fold.
    static constexpr float kContinueAfterFold = 3.0f;

    // A new engine scene holding a new table; the loading screen calls it for game 1.
    static engine::Scene* createScene();

    // --- IDZUISceneCallback -------------------------------------------------------------------
    void onLogin() override;
    void onEnterRoom() override;
    void onChangeScenePreflop() override;
    void onCollectChipChange() override;
    // The deal of the hole cards, from the dealer on, first cards before second cards.
    void outCardBySeatid() override;
    void onPubCardUpdate(int street) override;
    void onBetChoice() override;
    void onBetResult() override;
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override;
    void onPlayerDisConnect(int seat) override;
    void onPlayerConnect(int seat) override;
    void onBeforeGameOver() override;
    void onBeforeGameOver2(int seat) override;
    void onBackCaijin(int seat) override;
    void onConnectBack() override;

    // --- the table's own steps ----------------------------------------------------------------
    // The continue button's handler.
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) { continueButtonCallback(sender, type); }
    // The view's bet label = "%g".
    void setPlayerOutChip(int view, float amount);
    // The bet label and its bed show for a state other than 0; then the panel takes the state.
    void setPlayerCardState(int view, int state);
    void setNickName(int view, const std::string& text);
    void setPlayerAddress(int view, const std::string& text);
    // The mark of a server seat (nothing for -1 or another number that is not a seat): kind 0
    // dealer, 1 small blind, 2 big blind; a seat that already carries one takes its second mark.
    void setFlagImage(int seat, int kind);
    // The sound of an action 0 to 5; nothing for another value.
    void playBetResultEffect(int result);
    // The bar and the panel slide out.
    void hideButton();
    // The seat's hole card (the first or the second) takes the card's picture now and shows after
    // `delay` seconds.
    void setPlayerCardWithDelayTime(int seat, bool first, int card, float delay);
    // A clean table.
    void resetUI() override;

    // --- parts, for the tests -----------------------------------------------------------------
    DZGameDelegate* getDZDelegate() const { return getGameDelegate(); }
    DZButtonNode* getActionBar() const { return bar_; }
    DZChipNode* getRaisePanel() const { return chips_; }
    DZUIGongpaiNode* getBoard() const { return board_; }
    engine::Node* getFlagNode() const { return flagNode_; }
    // The mark image of that tag in "Node_flag".
    engine::ui::ImageView* getFlag(int tag) const;

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    friend class GameSessionScene;
    DZGameScene() = default;

    int viewOf(int seat) const { return changeSeatidToViewID(seat); }
    bool isOwn(int seat) const { return seat == room().getSeatid(); }
    // A new board at "Node_gongpai" in place of the old one.
    void replaceBoard();

    DZUIGongpaiNode* board_ = nullptr;
    DZButtonNode* bar_ = nullptr;
    DZChipNode* chips_ = nullptr;
    engine::Node* flagNode_ = nullptr;
};
