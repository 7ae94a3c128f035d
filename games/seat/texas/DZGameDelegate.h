// Texas hold'em's protocol object: the room record and the five seat records (index = server
// seat), the hand-running and round-over flags, the senders, and the message switch that turns
// every message into record changes and one call of the table scene through IDZUISceneCallback.
//
// The table part (SeatTableDelegate) holds the records and the scene and handles what every seat
// table handles alike: the login reply's room fields, MsgTableReset, the heartbeat count and a
// player's drop and return.
//
// The session part (SeatGameDelegate, GameSessionDelegate) takes every message around the game's
// own handling: the round-over flag (set by the settlement, id 25), the warnings and the notice
// before it, the heartbeat after it (started by each snapshot, stopped by the settlement). A login
// reply, snapshot or settlement that is dropped is dropped before the session part sees it, so
// it changes no flag and no heartbeat.
//
// Hand-running flag (the seat delegate's resume flag): set by a snapshot whose big blind is a seat,
// cleared by the login reply and MsgTableReset. While it is set the own cards (id 30) also call
// onConnectBack, so a player who sat down during a hand sees the cards at once.
//
// Values from the server are checked before they index anything: a message whose seat is missing
// or outside 0 to 4, whose action is outside 0 to 5, whose hand type is outside 0 to 9, whose card
// code is outside 0 to 54, or that lacks a field it reads, is dropped; a record of a list with such
// a value, or without a part it reads, is skipped and the list goes on; a dealer or blind other
// than -1 and 0 to 4 is taken as -1 (no mark); player counts are used as 0 to 5 and lists are read
// to at most five entries. Money that is missing or empty is not 0 (readMoney): the login reply
// without its gold, an action without its amount (but for a fold) or round total, a bonus, a single
// winner without its winnings or pot are dropped; a taken seat's snapshot record without its chips,
// round total or brought gold, a preflop record without its chips or round total, a show-down
// record without its winnings and a settlement record without its amount are skipped. Each is one
// log line naming the message.
#pragma once

#include <vector>

#include "core/net/NetMessage.h"
#include "games/seat/SeatTableDelegate.h"
#include "games/seat/texas/DZRecords.h"
#include "games/seat/texas/DZSceneCallback.h"

class DZGameDelegate final : public SeatTableDelegate<IDZUISceneCallback, DZRoomInfo, DZPlayerInfo> {
public:
    // The table scene implements both interfaces; both are borrowed.
    DZGameDelegate(IDZUISceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit DZGameDelegate(Scene* scene)
        : DZGameDelegate(static_cast<IDZUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    // Both flags cleared (the round-over flag by the session part, on the messages that run it),
    // the own result 0, the room's and the five seats' round fields reset.
    void resetGame() override;

    // The own result of the latest settlement list, from its own entry alone: 1 won, -1 lost, 0 for
    // an own amount of 0 or no own entry. Unlike the room's IsWin it never carries an earlier
    // result over, so the result sound follows this one.
    int getOwnResult() const { return ownResult_; }

    // Every betting action: the amount as "%0.2f"; -1 folds, 0 checks.
    void sendChipIn(float amount);

protected:
    // The login reply without its fields or its gold (SeatTableDelegate), a snapshot without its
    // fields or the own seat, and a settlement without its list are dropped before the session part
    // sees them.
    bool admits(const NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    // A dealer or blind seat: -1 or 0 to 4; any other value is logged and read as -1.
    static int readMarkSeat(const char* text, const char* what, const Place& where);
    // A "," list of card codes into `cards` (missing items read as 0); false, with a log line,
    // when a code lies outside 0 to 54.
    static bool readCardList(const char* text, int* cards, int count, const Place& where);

    void onTableSnapshot(const NetMessage& m, const Place& where);
    void onGameBegin(const NetMessage& m, const Place& where);
    void onPreflop(const NetMessage& m, const Place& where);
    void onBoardCards(const NetMessage& m, int firstSlot, int count, int street, const Place& where);
    void onBetChoice(const NetMessage& m, const Place& where);
    void onBetResult(const NetMessage& m, const Place& where);
    void onBackCaijin(const NetMessage& m, const Place& where);
    void onShowCards(const NetMessage& m, const Place& where);
    void onShowHands(const NetMessage& m, const Place& where);
    void onSingleWinner(const NetMessage& m, const Place& where);
    void onGameOver(const NetMessage& m, const Place& where);
    void onOwnCards(const NetMessage& m, const Place& where);

    int ownResult_ = 0;
};
