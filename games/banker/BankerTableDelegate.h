// The protocol object of the banker tables (baccarat, banker niuniu): it owns the two records,
// turns every message into record changes and one call of the scene, and sends the player's bets,
// banker applications and list requests. The games share every id and separator; `Game` (see
// BankerRecords.h) gives the sizes and in addition:
//   Game::kRoomHistoryField   the field of the room message (5) that holds the history; the area
//                             totals, chip counts and round result follow it
//   Game::kHistoryEntry       characters per history entry (2 baccarat's road, 1 the niuniu grid)
//   Game::kResultFields       fields message 20 must carry; its last one is the round result
//   Game::kResultParts        the ";" parts of a round result (its money parts are the last ones)
//   Game::kLoginFields        fields of the login reply up to its last amount of money
//   Game::errorKey(code)      the text key of a refusal code
// and a game's delegate derives and fills the hooks below.
//
// The session part (GameSessionDelegate, row of the game in GameSessionRules) takes every
// message around it: the warnings 254 and 255 and the notice 91 (read and dropped) before it,
// the heartbeat after it (message 5 sends one at once and starts the 8 s timer). Nothing is sent
// on leaving.
//
// Values from the server are checked before they index anything: a message that lacks a field
// that picks an area, index or count is dropped (the room message by its phase), an accepted bet
// whose area lies outside the areas or whose amount is not a number of 0 or more is dropped, count
// records are read to the areas and six kinds, and a count or increment outside 0 to 100000
// skips its record (a sum stops at 100000). Room parameters of fewer than 14 parts and banker
// records of fewer than 4 are kept as before. Money that is missing, empty or not finite is not
// 0 (readMoney): a login reply without its gold, result total (and banker niuniu's can-chip
// number) is dropped, so is an accepted bet without its amount and a message whose round result
// (message 20, or the room message in the result phase) lacks a part or its money; a banker record
// without its coins or result is kept as before, an area's total or own bet that is missing
// leaves that area as it was, and a queue record of mode 1 without its coins is skipped. Other
// numbers that read as infinite or not a number are 0; integers of numbers are clamped. Each of
// these is one log line. Other missing fields read as empty.
//
// The implementation is in BankerTableDelegate.inl, instantiated once by each game.
#pragma once

#include <string>

#include "core/net/NetMessage.h"
#include "games/banker/BankerFields.h"
#include "games/banker/BankerRecords.h"
#include "games/banker/BankerSceneCallback.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"

enum BankerMessageID {
    MsgBankerLogin = 1,
    MsgBankerEnterRoom = 5,
    MsgRoundBegin = 12,
    MsgChipIn = 14,
    MsgBeginBet = 15,
    MsgChipAreaAdd = 16,
    MsgBetWillEnd = 17,
    MsgRoundResult = 20,
    MsgRequestBanker = 24,
    MsgBankerList = 29,
    MsgLuziList = 92,
    MsgPlayerList = 93,
    MsgPlayerListAdd = 94,
};

template <class Game, class Room>
class BankerTableDelegate : public GameSessionDelegate {
public:
    using RoomInfo = Room;
    using PlayerInfo = BankerPlayerInfo<Game>;
    static constexpr int kAreas = Game::kAreaCount;

    // Both are borrowed; the scene implements both interfaces.
    BankerTableDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session);

    const RoomInfo& getRoomInfo() const { return room_; }
    const PlayerInfo& getPlayerInfo() const { return player_; }
    // The player's record, then the room's (the login reply).
    void resetGame();
    // The room's record, then the player's (the scene's clearing of the table).
    void resetData();

    // The senders; each is false, with a log line, when the message was not sent (no connection,
    // or it cannot be built), so that the caller can leave its button and flag as they were.
    // MsgChipIn: the round number, the area, the amount as tostr<float>.
    bool sendChipIn(int area, float amount);
    bool sendRequestBanker();
    bool sendGetPlayerList();

    // The text of a refusal code through the game's table.
    static std::string errorText(int code);

protected:
    using Place = MessagePlace;

    // The login reply without its fields or its money (the gold and result total, and the fields
    // after them up to Game::kLoginFields) is dropped before the session part sees it.
    bool admits(const NetMessage& message) override;
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

    // The game's hooks.
    // After the login reply's shared fields.
    virtual void onLoginExtra(const NetMessage&) {}
    // The room message's fields between the own bets (7) and the history.
    virtual void readRoomExtras(const NetMessage&, const Place&) {}
    // The round result of the room message and of message 20, of Game::kResultParts parts.
    virtual void readRoundResult(const char* text, const Place& where) = 0;
    // Message 20 after the phase, the remaining seconds and this round's code.
    virtual void onRoundResult(const NetMessage& m, const Place& where) = 0;
    // An accepted bet of the amount, after the own bet on its area grew.
    virtual void applyAcceptedBet(double amount) = 0;
    // The box text of a refused bet.
    virtual std::string betRefusalText(int code) { return errorText(code); }

    // The wire's history (newest first) in stored order (oldest first), entries of kHistoryEntry
    // characters; a last partial entry is ignored.
    static std::string reverseHistory(const std::string& wire);
    // A "," list of values into the room's can-bet values.
    void readCanBet(const char* text, const Place& where);

    IBankerSceneCallback* scene_;
    PlayerInfo player_;
    RoomInfo room_;

private:
    bool sendBuilt(NetMessage& message);
    void onEnterRoom(const NetMessage& m, const Place& where);
    void onRoundBegin(const NetMessage& m, const Place& where);
    void onChipIn(const NetMessage& m, const Place& where);
    void onChipCounts(const NetMessage& m, const Place& where, int phase);
    void onRoundResultMessage(const NetMessage& m, const Place& where);
    void onRequestBanker(const NetMessage& m);
    void onBankerList(const NetMessage& m, const Place& where);
    void onPlayerList(const NetMessage& m, bool replace);

    // The round result in the field holds all Game::kResultParts parts and its money (the last six:
    // banker win and commission, own win and commission, gold, result total); else false, with a
    // log line.
    static bool hasResultParts(const NetMessage& m, int field, const Place& where);
    // A "," list (`list`) of one amount per area (area totals, own bets), each read as a `Number`
    // (the precision of the record it goes to) and handed to `store`: an amount (`what`) that is
    // missing, empty or not finite in that precision leaves its area as it was (log line).
    template <class Number, class Store>
    void readAreaAmounts(const char* text, const char* list, const char* what, const Place& where, Store store);
    // Fourteen "#" parts; fewer keep the stored values.
    void readRoomParameters(const char* text, const Place& where);
    // name#coins#rounds#result; fewer than four parts, or coins or result missing, keep the stored
    // values.
    void readBankerRecord(const char* text, const Place& where);
    // Chip counts: records of six counts, one per area; replace or add.
    void readChipCounts(const char* text, bool add, const Place& where);
    void appendPlayers(const char* text);

    SessionRelay<IBankerSceneCallback> relay_;
};
