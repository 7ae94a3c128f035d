// The table screen of the grab-the-bank seat games (niuniu, three-card points): the table's layout
// with five seat panels and the game's hands (by view seat, view 0 the own seat at the bottom),
// the deal layer, the result list, the grab and stake panels, the show button, the two status tips
// (stakes, show), the waiting animation, the banker marker, the notice line and the corner menu. It
// turns every report of the game's GrabTableDelegate into changes of these nodes, sounds and
// timers, and the player's touches into the delegate's senders.
//
// The session (connect, login, heartbeat, the marquee request, boxes, leaving) is the session
// scene's, with the game's row of rules; the layout, seat panels, deal layer, waiting animation,
// labels and record copies are the seat table's (SeatTableScene.h). A game gives, on top of the
// seat table's type (see SeatTableScene.h):
//   struct XXTable {
//       ...                                  // the seat table's classes and kConfig
//       using Game = XXGame;                 // the delegate's game description (GrabTableDelegate.h)
//       using Hands = XXHands;               // the hook that builds and shows the hands (below)
//       static const GrabTableFiles kFiles;  // its panels, tips, banker marker and sounds
//   };
// Hands holds the hand nodes of the five views; the scene checks every view before it asks:
//   void add(int view, engine::Node* chip, const GrabTablePlaces& placeOf);  // build, add to chip
//   void reset(int view);                              // the hand at rest for a new round
//   SeatHandNode* dealt(int view) const;               // the hand the deal flies the cards to
//   void showType(int view, int type);                 // a hand on show with its type
//   void showCards(int view, const PlayerInfo& p);     // the seat's cards set and face up
//   void setOwnCards(const PlayerInfo& p);             // the own cards set, no change of visibility
//   void showUnshown(int view);                        // a hand in the round not on show yet
//
// Every report reads copies of the delegate's records; the seats the delegate passes are server
// seats it has checked, and the scene maps them to views. The implementation is in
// GrabTableScene.inl, instantiated once by each game's scene.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "games/seat/SeatTableScene.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The position of "Node_chip"'s child of a tag (the origin when there is none).
using GrabTablePlaces = std::function<engine::Vec2(int tag)>;

// The files of a grab table that the seat table's config does not hold.
struct GrabTableFiles {
    const char* grabPanel;   // buttons "Button_qz" (701) and "Button_bqz" (702)
    const char* stakePanel;  // buttons 801 to 805 and the labels "AtlasLabel_1" to "AtlasLabel_5"
    const char* showTip;     // status tip 1: the hands may be shown
    const char* stakeTip;    // status tip 0: waiting for the stakes
    int tipLastFrame;        // both tips loop "kaishi" from frame 0 to this one
    const char* bankerFrame;
    const char* soundStart;
    const char* soundGrab;
    const char* soundNoGrab;
    const char* soundChip;
    const char* soundWin;
    const char* soundLose;
    // The voice of each hand type 0 to handTypeCount - 1; a null entry (or another type) has none.
    const char* const* handTypeSounds;
    int handTypeCount;
};

template <class Table>
class GrabTableSceneOf : public SeatGameSceneOf<Table> {
public:
    using Game = typename Table::Game;
    using Delegate = typename Table::Delegate;
    using PlayerNode = typename Table::PlayerNode;
    using OutCardLayer = typename Table::OutCardLayer;
    using ResultLayer = typename Table::ResultLayer;
    using Hands = typename Table::Hands;
    using RoomInfo = std::decay_t<decltype(std::declval<Delegate>().getRoomInfo())>;
    using PlayerInfo = std::decay_t<decltype(std::declval<Delegate>().getPlayerInfo(0))>;

    // Button tags.
    static constexpr int kTagGrab = 701;
    static constexpr int kTagNoGrab = 702;
    static constexpr int kTagFirstStake = 801;  // 801 to 805: stake values 0 to 4
    static constexpr int kTagShow = 888;
    // Children of "Node_chip", by tag + view.
    static constexpr int kTagStakeLabel = 1101;
    static constexpr int kTagStakeBed = 1201;
    static constexpr int kTagHandPlace = 1401;
    // The delay of the show button and the show tip, per player in the round. The two delayed
    // shows (on the button and on the scene) are stopped together: by the own hand shown, by the
    // show-down, by the settlement and by every reset, so a tip from an earlier phase never comes
    // back over the result list.
    static constexpr float kShowDelayPerPlayer = 0.5f;
    static constexpr int kShowTipActionTag = 0x5b;
    // Status tips (NN_GameState, YE_GameState).
    static constexpr int kTipStake = 0;
    static constexpr int kTipShow = 1;
    static constexpr int kTipNone = 2;

    // --- the delegate's reports ---------------------------------------------------------------
    void onLogin() override;
    void onEnterRoom() override;
    void onGameBegin() override {}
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

    // --- the table's own steps ----------------------------------------------------------------
    // The show button, the five stake buttons and the two grab buttons; acts when a touch ends.
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Removes the node from its parent / shows it (animation ends; not used by the table itself).
    void DeleteCallBack(engine::Node* node);
    void showCallBack(engine::Node* node);
    void updateWaiting(float) {}
    // The stake label of a view = "%g".
    void setPlayerOutChip(int view, float chips);
    // true: the stake label, its bed and the seat panel show; false: the label and its bed hide.
    void setPlayerCardState(int view, bool inPlay);
    // The view's stake label and bed hide; the banker marker shows (or hides) at the bed's place.
    void setZhuangSeat(int view, bool banker);
    // The five stake buttons show the room's stake values ("%g").
    void setChipOperateText();
    // 0 the stake tip, 1 the show tip, 2 (or any other value) neither.
    void setGameStatusTips(int state);
    // The voice of a hand type; nothing for a type without one.
    void playCardTypeEffect(int type);
    // Card k of the view's dealt hand takes the code and is queued on the deal layer.
    void fapaiPrepare(int view, int k, int card);
    // Every node of the table back to its rest state.
    void resetUI() override;

    // --- parts, for the tests -----------------------------------------------------------------
    const Hands& getHands() const { return hands_; }
    engine::Node* getStatusSprite() const { return statusSprite_; }
    engine::Node* getShowTip() const { return showTip_.node; }
    engine::Node* getStakeTip() const { return stakeTip_.node; }
    engine::ui::Button* getShowButton() const { return showButton_; }
    engine::Node* getStakePanel() const { return stakePanel_; }
    engine::Node* getGrabPanel() const { return grabPanel_; }
    engine::Sprite* getBankerMarker() const { return banker_; }

protected:
    GrabTableSceneOf() = default;

    GameSessionDelegate* createDelegate() override { return new Delegate(this); }
    void initUI() override;

private:
    static const GrabTableFiles& files() { return Table::kFiles; }
    const char* name() const { return this->getTableConfig().name; }
    // A layout built and added to the scene at the place of the root's child `place`.
    engine::Node* addPanel(const char* file, const char* place);
    void listen(engine::Node* button);
    // The view of a server seat the delegate reported; kNoSeat (logged) when there is none.
    int viewOf(int seat) const { return this->changeSeatidToViewID(seat); }
    // A seat's hand on show: its type, its cards face up.
    void showHand(int view, const PlayerInfo& p);
    // Stops the pending show of the show button and of the show tip.
    void stopShowDelay();

    Hands hands_;
    engine::Node* statusSprite_ = nullptr;
    LayoutAnimation showTip_;
    LayoutAnimation stakeTip_;
    engine::ui::Button* showButton_ = nullptr;
    engine::Node* stakePanel_ = nullptr;
    engine::Node* grabPanel_ = nullptr;
    engine::Sprite* banker_ = nullptr;
};
