// What dou dizhu's delegate reports to its table scene: one operation per report, all pure
// virtual, in slot order. The scene reads the records it needs from the delegate. Every view it
// is handed lies in 0 to 2; every card list holds at most 20 card bytes.
#pragma once

#include <string>
#include <vector>

#include "games/dizhu/DDZRecords.h"

namespace DDZ {

class IDDZSceneCallback {
public:
    virtual void onLoginSuccess() = 0;
    // A table reset (MsgTableReset).
    virtual void onGameContinue() = 0;
    // A table snapshot.
    virtual void onUpdatePlayerInfo() = 0;
    // The game starts.
    virtual void onGamePlay() = 0;
    // The deal, with the face-up card that decides the first caller.
    virtual void onSendCard() = 0;
    virtual void onReSendCard() = 0;
    // `view` calls within `seconds`.
    virtual void onCallScore(int view, float seconds) = 0;
    // `view` called `amount` (points x base stake; 0 no call).
    virtual void onCallScoreResult(int view, float amount) = 0;
    virtual void onAddDouble(int view, float seconds) = 0;
    virtual void onAddDoubleResult(int view, bool doubled) = 0;
    // The landlord and the bottom cards.
    virtual void onAddDoubleFinish() = 0;
    virtual void onAuto(int view) = 0;
    virtual void onFirstRoundOutCard() = 0;
    // `view`'s turn within `seconds`.
    virtual void onOutCard(int view, float seconds) = 0;
    // `view` played the cards (empty: a pass).
    virtual void onOutCardResult(int view, std::vector<BYTE> cards) = 0;
    // The own play was refused with the code.
    virtual void onOutCardResultEx(int code) = 0;
    virtual void onOutGameEnd(int winnerView, bool spring, bool antiSpring) = 0;
    // The hands left.
    virtual void onOutGameEndV2() = 0;
    // The own cards.
    virtual void onUserCardInfo() = 0;
    // The settlement: entry k of every list belongs to the same player, in message order.
    virtual void onGameResult(std::vector<bool> landlords, std::vector<unsigned> ids, std::vector<bool> wins,
                              std::vector<bool> doubled, std::vector<float> coins, DDZResultData figures) = 0;
    virtual void onMarquee(std::string text, int passes) = 0;
    virtual void onPlayerDisconnection(int view) = 0;
    virtual void onPlayerReconnect(int view) = 0;
    virtual void onHeartbeat() = 0;
    // A box with the text; play goes on.
    virtual void onSystemMessage(std::string text) = 0;
    // A box with the text whose button leaves the game.
    virtual void onSystemDisconnect(std::string text) = 0;
    // Raise these cards in the hand of `view`.
    virtual void setUpCardList(int view, std::vector<BYTE> cards) = 0;
    // The hand of `view` in its new order.
    virtual void sortCardListBoard(int view, std::vector<BYTE> cards) = 0;

protected:
    // The delegate only borrows the scene and never deletes it through this interface.
    ~IDDZSceneCallback() = default;
};

}  // namespace DDZ
