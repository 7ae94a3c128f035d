// The protocol object of the grab-the-bank seat games (niuniu, three-card points): it owns the
// records, turns every message into record changes and one call of the scene, and sends the
// player's choices. The games share every id, field and separator; a game gives its tables
// through `Game` (see GrabTableRecords.h), and in addition:
//   Game::kGameId          its PLATFORM_GAMELIST value, which selects its row of session rules
//   Game::kName            the game's name in log lines
//   Game::kCardTypeCount   hand types 0 to kCardTypeCount - 1
//   Game::kStakeList       how a stake list (MsgStakeList) whose first record is empty is read
//
// The table part (SeatTableDelegate) holds the records and the scene and handles what every seat
// table handles alike: the login reply's room fields, MsgTableReset, the heartbeat count and a
// player's drop and return.
//
// The session part (SeatGameDelegate, GameSessionDelegate) takes every message around the game's
// own handling: the round-over flag, the warnings and the notice before it, the heartbeat after
// it. Messages that would set its rules going are checked here (admits) before it sees them: a
// login reply or snapshot that is dropped, and a MsgGameOver without a settlement list, which
// asks for the next round and is no settlement (no round-over flag, the heartbeat goes on).
//
// Values from the server are checked before they index anything: a message whose seat is missing
// or outside 0 to 4, or that lacks a field it reads, is dropped; a record of a list that lacks a
// part it reads or carries a seat, hand type or card code outside its table is skipped and the
// list goes on; lists are read to at most five entries. Money that is missing or empty is not 0
// (readMoney): the login reply without its gold, a snapshot without the own coins and a stake
// without its amount are dropped; a taken seat's snapshot record without its stake, a stake
// record, a show-down record without its bonus and a settlement record without its amount are
// skipped. Each drop is one log line.
//
// The implementation is in GrabTableDelegate.inl, instantiated once by each game.
#pragma once

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "games/seat/GrabTableRecords.h"
#include "games/seat/GrabTableSceneCallback.h"
#include "games/seat/SeatTableDelegate.h"

// The game's own message ids; shared by the grab-the-bank games.
enum GrabTableMessageID {
    MsgGrabPrompt = 12,  // to the client: a seat is asked to grab; to the server: the answer
    MsgGrabAnswer = 13,
    MsgStakePrompt = 14,
    MsgStake = 15,  // both ways
    MsgStakeList = 16,
    MsgDeal = 17,
    MsgShowPhase = 18,
    MsgShowOne = 19,  // both ways
    MsgShowAll = 20,
};

// A stake list's records are seat#stake with ";" between them; an empty list stakes nothing in
// both games. They differ on a list whose first record is empty:
enum class StakeListRule {
    SkipEmptyRecords,               // niuniu: that record is skipped like any bad one, the rest is read
    EmptyFirstRecordStakesNothing,  // three-card points: the whole list stakes nothing
};

template <class Game>
class GrabTableDelegate
    : public SeatTableDelegate<IGrabTableSceneCallback<Game>, GrabTableRoomInfo<Game>, GrabTablePlayerInfo<Game>> {
public:
    using RoomInfo = GrabTableRoomInfo<Game>;
    using PlayerInfo = GrabTablePlayerInfo<Game>;
    using SceneCallback = IGrabTableSceneCallback<Game>;
    static constexpr int kHandCards = Game::kHandCards;

    // The table scene implements both interfaces; both are borrowed.
    GrabTableDelegate(SceneCallback* scene, IGameSessionCallback* session);

    // "1" to grab the banker's place, "0" not to.
    void sendQiangzhuang(bool grab);
    // The stake as "%0.2f".
    void sendChipIn(float amount);
    // The arranged hand is shown.
    void sendBainiu();

protected:
    // The login reply without its fields or its gold (SeatTableDelegate), a snapshot without its
    // fields, the own seat or the own coins, and a settlement without its fields are dropped before
    // the session part sees them; a settlement of no list runs the continue step here.
    bool admits(const NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    using Table = SeatTableDelegate<SceneCallback, RoomInfo, PlayerInfo>;
    using Place = MessagePlace;
    // -&nickname&-&coins&room name&commission&bottom price
    static constexpr SeatLoginFields kLogin{7, 3, 1, 4, 5, 6};
    using Table::own;
    using Table::players_;
    using Table::recordsInPlay;
    using Table::room_;
    using Table::scene_;

    // Where a record that carries a hand keeps its parts (-1: not in the record).
    struct HandLayout {
        int parts;    // parts the record must have
        int seat;
        int cards;    // the "," list of card codes
        int type;
        int maxCard;
        bool whole;   // every card of the hand is set, a missing item giving 0; else only those listed
    };
    struct Hand {
        int seat = 0;
        int cards[kHandCards] = {};
        int count = 0;
        int type = 0;
    };

    // False, with a log line, for a record that lacks parts or carries a seat, card code or hand
    // type outside its table.
    static bool readHand(const FieldList& parts, const HandLayout& layout, Hand& hand, const Place& where);
    // The cards, the hand type and the deciding card of a hand read by readHand.
    static void storeHand(PlayerInfo& p, const FieldList& parts, const HandLayout& layout, const Hand& hand);

    void onTableSnapshot(const NetMessage& m, const Place& where);
    void readSnapshotSeat(int seat, const FieldList& parts, const Place& place);
    void onGameBegin(const NetMessage& m, const Place& where);
    void onGrabPrompt(const NetMessage& m, const Place& where);
    void onGrabAnswer(const NetMessage& m, const Place& where);
    void onStakePrompt(const NetMessage& m, const Place& where);
    void applyStake(const char* seatText, float stake, const Place& where);
    void onStakeList(const NetMessage& m, const Place& where);
    void onShowOne(const NetMessage& m, const Place& where);
    void onShowAll(const NetMessage& m, const Place& where);
    void onShowHands(const NetMessage& m, const Place& where);
    void onOwnCards(const NetMessage& m, const Place& where);
    void onGameOver(const NetMessage& m, const Place& where);
};
