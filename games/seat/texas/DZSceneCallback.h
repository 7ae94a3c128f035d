// What Texas hold'em's delegate reports to its table scene: one operation per report, all pure
// virtual, in slot order. The scene reads the records it needs from copies taken from the
// delegate (DZGameDelegate::getRoomInfo, getPlayerInfo). Every seat passed is a server seat 0 to 4.
#pragma once

#include <string>
#include <vector>

class IDZUISceneCallback {
public:
    // The login reply: a clean table, the own gold, the room label.
    virtual void onLogin() = 0;
    // The table snapshot: marks, pot, board, the seats in play, the own gold.
    virtual void onEnterRoom() = 0;
    // The hand starts: dealer and blinds, the seats' bets and gold, the pot; the scene deals the
    // hole cards (outCardBySeatid).
    virtual void onChangeScenePreflop() = 0;
    // Never called by the delegate: the pot label.
    virtual void onCollectChipChange() = 0;
    // Never called by the delegate: the scene's deal of the hole cards.
    virtual void outCardBySeatid() = 0;
    // Board cards dealt: street 0 the flop (slots 0 to 2), 1 the turn (slot 3), 2 the river (slot 4).
    virtual void onPubCardUpdate(int street) = 0;
    // A seat's turn (room record: Betime, BetSeatID, BetFollow, HandChip).
    virtual void onBetChoice() = 0;
    // A seat acted (room record: BetResult, RBetSeatID, RTurnBet, RTotalBet).
    virtual void onBetResult() = 0;
    // The settlement list: entry k of the three lists belongs to one player. The own entry comes
    // first when the own seat is listed (seats[0] is then the room's Seatid), the others follow by
    // amount, largest first. The result sound comes from the delegate's getOwnResult(), which
    // looks at this list only.
    virtual void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) = 0;
    // Never called by the delegate: the continue button's step.
    virtual void onGameContinue() = 0;
    virtual void onPlayerDisConnect(int seat) = 0;
    virtual void onPlayerConnect(int seat) = 0;
    // Every seat's hole cards were shown (MsgDZShowCards).
    virtual void onEndShowCard() = 0;
    // The show-down: board and hole-card highlights, the winning hand's type, the winners
    // (GetCaijin above 0).
    virtual void onBeforeGameOver() = 0;
    // The one seat left after every other seat folded has won.
    virtual void onBeforeGameOver2(int seat) = 0;
    // A bonus was paid into the seat's gold.
    virtual void onBackCaijin(int seat) = 0;
    virtual void onGameMarquee(std::string& text, int passes) = 0;
    // The own cards arrived while the snapshot had shown a hand in progress: show every seat's
    // cards at once.
    virtual void onConnectBack() = 0;
    virtual void onWarning(std::string& text, bool fatal) = 0;

protected:
    // The delegate only borrows the scene and never deletes it through this interface.
    ~IDZUISceneCallback() = default;
};
