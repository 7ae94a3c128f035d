// What jinhua's delegate reports to its table scene: one operation per report, all pure virtual,
// in slot order. The scene reads the records it needs from copies taken from the delegate
// (JHGameDelegate::getRoomInfo, getPlayerInfo) and asks it for what the records alone do not
// tell (getCompare, isOwnTurn, getOwnResult). Every seat passed, and every seat the records name
// for a report, is a server seat 0 to 4.
#pragma once

#include <string>
#include <vector>

class IJHUISceneCallback {
public:
    // The login reply: the labels of the room and the own coins.
    virtual void onLogin() = 0;
    // Never called by the delegate: the continue step of the table's and the result list's
    // continue buttons.
    virtual void onGameContinue() = 0;
    // A table snapshot: the seats in play, their stakes and the pot.
    virtual void onEnterRoom() = 0;
    // MsgGameBegin: nothing to show.
    virtual void onGameBegin() = 0;
    // The deal: Banker (-1 or a seat), the antes, three cards for each seat in play.
    virtual void onFapai() = 0;
    // A comparison (the room record's BipaiSeatid, BeiBipaiSeatid, BipaiResult; getCompare
    // gives them as one value to keep for the end of the compare show). The loser is
    // already out (CardState 2).
    virtual void onBipaiResult() = 0;
    // KanpaiSeatid looked. The own look re-opens the own turn only while isOwnTurn() holds.
    virtual void onKanpaiResult() = 0;
    // The turn prompt: BetSeatID acts within BetTime. isOwnTurn() tells whether it is the own seat.
    virtual void onBetChoice() = 0;
    // RBetSeatID acted (BetResult 0 give up, 1 follow, 2 raise). After an own action isOwnTurn() is
    // false, so neither the bar nor auto-follow sends again.
    virtual void onBetResult() = 0;
    // The settlement list: entry k of the four lists belongs to one player. The own entry comes
    // first when the own seat is listed (seats[0] is then the room's Seatid); the others follow by
    // amount, largest first. The result sound follows the delegate's getOwnResult(), which looks at
    // this list only.
    virtual void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<bool> wins,
                            std::vector<float> amounts) = 0;
    virtual void onPlayerDisConnect(int seat) = 0;
    virtual void onPlayerConnect(int seat) = 0;
    // The show of hands: every hand in play with its type, the winners' GetCaijin above 0.
    virtual void onBeforeGameOver() = 0;
    virtual void onGameMarquee(std::string& text, int passes) = 0;
    // A snapshot of a round in progress (after onEnterRoom): restore the round's cards and marks.
    virtual void onConnectBack() = 0;
    // A box with the text; fatal: its button leaves the game.
    virtual void onWarning(std::string& text, bool fatal) = 0;
    // The own cards.
    virtual void onUpdateMyCard() = 0;

protected:
    // The delegate only borrows the scene and never deletes it through this interface.
    ~IJHUISceneCallback() = default;
};
