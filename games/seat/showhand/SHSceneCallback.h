// What show hand's delegate reports to its table scene: one operation per report, all pure
// virtual, in slot order. The scene reads the records it needs from copies taken from the
// delegate (SHGameDelegate::getRoomInfo, getPlayerInfo).
#pragma once

#include <string>
#include <vector>

class ISHUISceneCallback {
public:
    // The login reply: the labels of the room and the own coins.
    virtual void onLogin() = 0;
    // A table snapshot: the seats in play.
    virtual void onEnterRoom() = 0;
    // The first deal, two cards each (the own cards come with onUpdateMyCard).
    virtual void onChangeScenePreflop() = 0;
    // Never called by the delegate: the pot label.
    virtual void onCollectChipChange() = 0;
    // The next card of a street, dealt from FapaiPos.
    virtual void onPubCardUpdate() = 0;
    // The turn prompt: BetSeatID acts within Betime.
    virtual void onBetChoice() = 0;
    // The action result of RBetSeatID.
    virtual void onBetResult() = 0;
    // The settlement list; entry k of every list belongs to the same player, the own entry first.
    virtual void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) = 0;
    // The continue step; called by the table's continue buttons and the result list, never by the
    // delegate.
    virtual void onGameContinue() = 0;
    virtual void onPlayerDisConnect(int seat) = 0;
    virtual void onPlayerConnect(int seat) = 0;
    // Never called.
    virtual void onEndShowCard() = 0;
    // The show-down: every hand in play with its type and the winners' bonus.
    virtual void onBeforeGameOver() = 0;
    // The round won by `seat` without a show-down.
    virtual void onBeforeGameOver2(int seat) = 0;
    // A bonus paid back to `seat`.
    virtual void onBackCaijin(int seat) = 0;
    virtual void onGameMarquee(std::string& text, int passes) = 0;
    // A snapshot of a round in progress (after onEnterRoom): restore the round's cards and marks.
    virtual void onConnectBack() = 0;
    // A box with the text; fatal: its button leaves the game.
    virtual void onWarning(std::string& text, bool fatal) = 0;
    // The hole-card exchange is offered for `seconds`.
    virtual void onChangeCard(float seconds) = 0;
    // `seat` answered the offer; result non-zero: its card was exchanged.
    virtual void onChangeCardResult(int seat, int result) = 0;
    // The other players' cards.
    virtual void onUpdatePlayersCard() = 0;
    // The own cards.
    virtual void onUpdateMyCard() = 0;

protected:
    // The delegate only borrows the scene and never deletes it through this interface.
    ~ISHUISceneCallback() = default;
};
