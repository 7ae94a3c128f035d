// Three-card jinhua's protocol object: the room record and the five seat records (index = server
// seat), the resume and own-turn flags, the senders, and the message switch that turns every
// message into record changes and one call of the table scene through IJHUISceneCallback.
//
// The table part (SeatTableDelegate) holds the records and the scene and handles what every seat
// table handles alike: the login reply's room fields, MsgTableReset, the heartbeat count and a
// player's drop and return.
//
// The session part (SeatGameDelegate, GameSessionDelegate) takes every message around the game's
// own handling: the round-over flag (set by the settlement, id 60), the warnings and the notice
// before it, the heartbeat after it (one beat and a new 6 s timer on each snapshot, stopped by the
// settlement). A login reply or snapshot that is dropped is dropped before the session part sees
// it, so it changes no flag and no heartbeat.
//
// Own turn: open from a turn prompt for the own seat until a prompt for another seat, a report of
// the own action (MsgJHBetResult), a comparison the own seat asked for or lost, the deal, the show
// of hands, the settlement, a snapshot or a reset. A look result leaves it as it is. The table
// re-opens the action bar on the own look result only while it is open, and neither the bar nor
// auto-follow sends once the server has acted for the own seat or moved on.
//
// Values from the server are checked before they index anything: a message whose seat is missing
// or outside 0 to 4 (snapshot own seat, comparison seats, look, turn and action seats, a player's
// drop and return), whose action is outside 0 to 2, whose own card codes lie outside 0 to 54, or
// that lacks a field it reads, is dropped; a record of a list (deal, show of hands, settlement,
// snapshot seat) with a seat or card code outside its table, and a show of hands or settlement
// record that lacks a part it reads, is skipped and the list goes on. Money that is missing or
// empty is not 0 (readMoney): the login reply without its gold, a snapshot without the own coins
// or the pot, a deal without the pot, a comparison or action without its amount, chips or pot are
// dropped; a taken seat's snapshot record, a deal record, a show of hands record or a settlement
// record without its chips, ante, winnings or amount is skipped. A banker other than -1 and 0 to 4
// is read as -1; a hand type of 0 or more other than 0 to 5 and 99 is stored as JH_Paixing_None (no
// picture); player counts are used as 0 to 5 and lists are read to at most five records. Each is
// one log line naming the message. In a card list the first three items are the cards (missing
// ones face down) and a fourth, where there is one, is the hand type.
//
// Seats are counted, not located: every per-seat loop runs over server seats 0 to PlayerCount - 1,
// as the server fills its seats from 0 upward.
#pragma once

#include <vector>

#include "core/net/NetMessage.h"
#include "games/seat/SeatTableDelegate.h"
#include "games/seat/jinhua/JHRecords.h"
#include "games/seat/jinhua/JHSceneCallback.h"

class JHGameDelegate final : public SeatTableDelegate<IJHUISceneCallback, JHRoomInfo, JHPlayerInfo> {
public:
    static constexpr int kHandCards = JinhuaGame::kHandCards;

    // Both are borrowed.
    JHGameDelegate(IJHUISceneCallback* scene, IGameSessionCallback* session);
    // The table scene, which implements both interfaces.
    template <class Scene>
    explicit JHGameDelegate(Scene* scene)
        : JHGameDelegate(static_cast<IJHUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    // The resume and own-turn flags cleared, the own result 0, the room's and the five seats'
    // round fields reset. (The login reply and MsgTableReset, which run it, also clear the
    // session's round-over flag.)
    void resetGame() override;

    // The latest comparison as one value (the room record's three fields).
    JHCompare getCompare() const { return room_.getCompare(); }
    // See "Own turn" above.
    bool isOwnTurn() const { return ownTurn_; }
    // The own result of the latest settlement list, from its own entry alone: 1 won, -1 lost, 0 for
    // an own amount of 0 or no own entry. Unlike the own seat's WinOrLost it never carries an
    // earlier result over, so the result sound follows this one.
    int getOwnResult() const { return ownResult_; }

    // MsgJHCompare: the server seat to compare with, "%d".
    void sendBipai(int seat);
    // MsgJHLook, no fields.
    void sendKanpai();
    // MsgJHChipIn: the amount as "%0.2f"; giving up is -1, written -1.00.
    void sendChipIn(float amount);

protected:
    // The login reply without its fields or its gold (SeatTableDelegate), and a snapshot without
    // its fields, the own seat, the own coins or the pot, are dropped before the session part sees
    // them.
    bool admits(const NetMessage& message) override;
    void readOwnLoginFields(const NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    // The items of a card list: three codes, and the hand type when the list has a fourth item.
    struct Hand {
        int codes[kHandCards] = {};
        bool hasType = false;
        int type = 0;
    };

    // False, with a log line, when a card code lies outside 0 to 54 or the list was refused; items
    // beyond the fourth are ignored with a log line.
    static bool readHand(const char* text, Hand& hand, const Place& where);
    static void storeCards(JHPlayerInfo& p, const Hand& hand);
    // A type of 0 or more goes to Paixing (JH_Paixing_None, with a log line, when it has no
    // picture); a negative type or none leaves Paixing alone.
    static void storeType(JHPlayerInfo& p, const Hand& hand, const Place& where);
    // A banker seat: -1 or 0 to 4; any other value is logged and read as -1.
    static int readBanker(const char* text, const Place& where);

    // The stake report that a comparison and an action share, from field `first` on: false, with
    // a log line, when its money (the amount, the seat's chips, the pot) is missing.
    static bool hasStake(const NetMessage& m, int first, const Place& where);
    void readStake(JHPlayerInfo& p, const NetMessage& m, int first);

    void onTableSnapshot(const NetMessage& m, const Place& where);
    void readSnapshotSeat(int seat, const FieldList& parts, const Place& place);
    void onGameBegin(const NetMessage& m, const Place& where);
    void onDeal(const NetMessage& m, const Place& where);
    void onCompareResult(const NetMessage& m, const Place& where);
    void onLookResult(const NetMessage& m, const Place& where);
    void onBetChoice(const NetMessage& m, const Place& where);
    void onBetResult(const NetMessage& m, const Place& where);
    void onShowHands(const NetMessage& m, const Place& where);
    void onOwnCards(const NetMessage& m, const Place& where);
    void onGameOver(const NetMessage& m, const Place& where);

    bool ownTurn_ = false;
    int ownResult_ = 0;
};
