// The dou dizhu table: the session screen of game 3 (GameSessionScene: connect, music, the exit
// question, the leave step, the heartbeat of the game's row) with the table's nodes, turning every
// report of the delegate (IDDZSceneCallback) into changes of the nodes, sounds and animations, and
// passing the player's input (buttons, touches on the hand, the right mouse button) to the
// delegate.
//
// Views: 0 the player at the bottom, 1 the left seat, 2 the right seat. Every view the delegate
// reports lies in 0 to 2; the scene checks again what picks a node (views, result values, bottom
// card indexes) and logs what it skips.
//
// Input rules: the play acts only with the operator panel at rest, on the player's own turn, with
// cards raised, and once per turn message; an invalid selection shows tip 3 and sends nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/ui/Button.h"
#include "games/dizhu/DDZCardListBoard.h"
#include "games/dizhu/DDZCardOutList.h"
#include "games/dizhu/DDZGameDelegate.h"
#include "games/dizhu/DDZOperatorNode.h"
#include "games/dizhu/DDZPlayerNode.h"
#include "games/dizhu/DDZUIResultLayer.h"
#include "games/cards/SeatAnimation.h"
#include "games/session/GameSessionScene.h"

namespace DDZ {

class DDZGameScene : public GameSessionScene, public IDDZSceneCallback, public IDDZOperatorCallback {
public:
    static constexpr int kTipTag = 321;
    static constexpr int kDipaiActionTag = 123;
    static constexpr int kSortTag = 101;
    static constexpr int kAutoTag = 102;
    static constexpr int kAutoZ = 101;
    static constexpr int kOverlayZ = 102;
    static constexpr int kResultZ = 1000;
    static constexpr int kMenuZ = 2000;
    static constexpr float kDipaiDelay = 4;
    static constexpr float kResultShow = 1.0f;
    static constexpr float kResultFade = 0.5f;

    static engine::Scene* createScene();

    void onEnter() override;
    void onExit() override;

    DDZGameDelegate* getGameDelegate() const { return static_cast<DDZGameDelegate*>(getDelegate()); }

    // IDDZSceneCallback
    void onLoginSuccess() override;
    void onGameContinue() override;
    void onUpdatePlayerInfo() override;
    void onGamePlay() override;
    void onSendCard() override;
    void onReSendCard() override {}
    void onCallScore(int view, float seconds) override;
    void onCallScoreResult(int view, float amount) override;
    void onAddDouble(int view, float seconds) override;
    void onAddDoubleResult(int view, bool doubled) override;
    void onAddDoubleFinish() override;
    void onAuto(int view) override;
    void onFirstRoundOutCard() override;
    void onOutCard(int view, float seconds) override;
    void onOutCardResult(int view, std::vector<BYTE> cards) override;
    void onOutCardResultEx(int code) override;
    void onOutGameEnd(int winnerView, bool spring, bool antiSpring) override;
    void onOutGameEndV2() override;
    void onUserCardInfo() override;
    void onGameResult(std::vector<bool> landlords, std::vector<unsigned> ids, std::vector<bool> wins,
                      std::vector<bool> doubled, std::vector<float> coins, DDZResultData figures) override;
    void onMarquee(std::string text, int passes) override;
    void onPlayerDisconnection(int view) override;
    void onPlayerReconnect(int view) override;
    void onHeartbeat() override {}
    void onSystemMessage(std::string text) override;
    void onSystemDisconnect(std::string text) override;
    void setUpCardList(int view, std::vector<BYTE> cards) override;
    void sortCardListBoard(int view, std::vector<BYTE> cards) override;

    // IDDZOperatorCallback
    void onUIOutcardBtnClick() override;
    void onUITipsBtnClick() override;

    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void autoOutCallFunction(DDZCardListBoard* board);
    void resetUI();
    // 1 another player calls, 2 another player decides the doubling, 3 no valid play.
    void showUITips(int kind);
    void removeTips();
    void showWaitingAction();
    void stopWaitingAction();

    // Effects.
    // changeSpriteResult, then playEffect.
    void showResult(int view, int result);
    // A new sprite of the result's picture at "Node_result<view>": it stays kResultShow s, fades out
    // in kResultFade s and is removed. A view or result outside its table shows nothing (logged).
    void changeSpriteResult(int view, int result);
    // The result's sound; none for a result without one.
    void playEffect(int result);
    void playCardTypeSound(int shape, int value);
    void playLeftCardSound(int view, int count);
    void playCardTypeAnimation(int view, int shape);
    void playChuntianAnimation();
    void playFanchunAnimation();
    void showFirstDizhuCard(int view, BYTE card);
    // The sound a play's shape and main weight give; "" for none.
    static std::string cardTypeSound(int shape, int value);

    // The nodes, for tests.
    engine::Node* getRoot() const { return root_; }
    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* getAnchor(const std::string& name) const;
    DDZPlayerNode* getPlayerNode(int view) const { return valid(view) ? players_[size_t(view)] : nullptr; }
    DDZCardListBoard* getHand(int view) const { return valid(view) ? hands_[size_t(view)] : nullptr; }
    DDZCardOutList* getOutList(int view) const { return valid(view) ? outLists_[size_t(view)] : nullptr; }
    DDZClockNode* getClock(int view) const { return valid(view) ? clocks_[size_t(view)] : nullptr; }
    DDZCardDipaiNode* getDipaiNode() const { return dipai_; }
    DDZOperatorNode* getOperatorNode() const { return operator_; }
    DDZAutoNode* getAutoNode() const { return autoNode_; }
    engine::ui::Button* getAutoButton() const { return autoButton_; }
    engine::ui::Button* getSortButton() const { return sortButton_; }
    engine::Node* getWaitingNode() const { return waiting_.node; }
    DDZUIResultLayer* getResultLayer() const;
    bool isPlayAllowed() const { return playAllowed_; }

protected:
    GameSessionDelegate* createDelegate() override;
    void initUI() override;

private:
    static bool valid(int view) { return view >= 0 && view < kSeats; }
    bool checkView(int view, const char* what) const;
    void setText(const char* name, const std::string& text);
    void setUIRoomInfo(const std::string& name, float commission);
    // Points of an amount: amount / base stake, 0 while the base stake is not above 0.
    int pointsOf(float amount) const;
    void setUIJiaofen(int points) { setText("Text_jiaofen", std::to_string(points)); }
    void startClock(int view, float seconds);
    void closeClock(int view);
    void showRoles();
    void showUserHandCardOut(int view, const std::vector<BYTE>& cards);
    void dealHands();
    void showTrusteeButton();
    bool playTurnOpen() const;
    void endPlayTurn();
    void playEffectFile(const std::string& file);
    void playCentreAnimation(const char* format);
    void playAnimationAt(engine::Node* sprite, const std::string& format, int count, engine::FiniteTimeAction* move);

    engine::Node* root_ = nullptr;
    engine::Node* anchors_ = nullptr;
    std::array<DDZPlayerNode*, kSeats> players_{};
    std::array<DDZCardListBoard*, kSeats> hands_{};
    std::array<DDZCardOutList*, kSeats> outLists_{};
    std::array<DDZClockNode*, kSeats> clocks_{};
    DDZCardDipaiNode* dipai_ = nullptr;
    DDZOperatorNode* operator_ = nullptr;
    DDZAutoNode* autoNode_ = nullptr;
    engine::ui::Button* autoButton_ = nullptr;
    engine::ui::Button* sortButton_ = nullptr;
    LayoutAnimation waiting_;
    engine::RefPtr<engine::EventListenerMouse> mouse_;
    // Set by the own turn message (and a refused play), cleared by the own play or pass.
    bool playAllowed_ = false;
};

}  // namespace DDZ
