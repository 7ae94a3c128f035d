// Show hand's protocol object: it owns the five seat records and the room record, turns every
// message into record changes and one call of the table scene (ISHUISceneCallback), and sends the
// player's choices: the amount of an action and the answer to a hole-card exchange offer.
//
// The table part (SeatTableDelegate) holds the records and the scene and handles what every seat
// table handles alike: the login reply's room fields, MsgTableReset, the heartbeat count and a
// player's drop and return.
//
// The session part (SeatGameDelegate, GameSessionDelegate) takes every message around the game's
// own handling: the round-over flag, the warnings and the notice before it, the heartbeat after
// it. A login reply or snapshot that is dropped never reaches it, so it neither clears the flags
// nor restarts the heartbeat.
//
// Values from the server are checked before they index anything: a message whose seat is missing
// or outside 0 to 4, whose action lies outside 0 to 6 or whose show-down type lies outside 0 to 9,
// or that lacks a field it reads, is dropped; a record of a list carrying a seat, card code or
// hand type outside its table, or lacking a part, is skipped and the list goes on; lists are read
// to at most five records and hands to at most five cards; a street's start seat outside -1 to 4
// is taken as 0. Money that is missing or empty is not 0 (readMoney): the login reply without its
// gold, a snapshot without the own coins, an action without its chips, a bonus or a round won
// without its bonus are dropped; a taken seat's snapshot record, a first-deal record, a show-down
// record or a settlement record without its chips, bonus or amount is skipped. Each of these is
// one log line. A list that holds fewer records than the loop reads ends the loop at its last
// record.
//
// Seats are counted, not located: every per-seat loop runs over server seats 0 to PlayerCount - 1
// (0 to 5), as the server fills its seats from 0 upward.
#pragma once

#include "core/net/NetMessage.h"
#include "games/seat/SeatTableDelegate.h"
#include "games/seat/showhand/SHRecords.h"
#include "games/seat/showhand/SHSceneCallback.h"

class SHGameDelegate final : public SeatTableDelegate<ISHUISceneCallback, SHRoomInfo, SHPlayerInfo> {
public:
    static constexpr int kHandCards = ShowHandGame::kHandCards;

    // Both are borrowed.
    SHGameDelegate(ISHUISceneCallback* scene, IGameSessionCallback* session);
    // The table scene, which implements both interfaces.
    template <class Scene>
    explicit SHGameDelegate(Scene* scene)
        : SHGameDelegate(static_cast<ISHUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    // The amount of an action as "%0.2f": -1 folds, 0 checks or opens, the amount to call calls,
    // more bets or raises, the player's chips (HandChip) show hand.
    void sendChipIn(float amount);
    // The answer to an exchange offer: "1" exchanges the hole card, "0" keeps it.
    void sendChangeCard(bool change);

protected:
    // The login reply without its fields or its gold (SeatTableDelegate), and a snapshot without
    // its fields, the own seat or the own coins, are dropped before the session part sees them.
    bool admits(const NetMessage& message) override;
    void readOwnLoginFields(const NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    // The cards of one "," list, checked.
    struct Cards {
        int codes[kHandCards] = {};
        int count = 0;
    };

    // False, with a log line, when a code lies outside 0 to 54 or the list was refused; a list of
    // more than five cards gives its first five (with a log line).
    static bool readHand(const char* text, Cards& cards, const Place& where);
    // The cards and CardNum of a seat; the own hole card is kept when `keepHole`.
    static void storeHand(SHPlayerInfo& p, const Cards& cards, bool keepHole = false);
    // GameTurn raised to the index of the highest card of a hand of `cardNum` cards.
    void raiseGameTurn(int cardNum);
    // A record of the form seat#cards#...: false, with a log line, when it lacks parts or its seat
    // or a card code is outside its table.
    static bool readSeatHand(const FieldList& parts, int needed, int& seat, Cards& cards, const Place& where);

    void onTableSnapshot(const NetMessage& m, const Place& where);
    void readSnapshotSeat(int seat, const FieldList& parts, const Place& place);
    void onGameBegin(const NetMessage& m, const Place& where);
    void onFirstDeal(const NetMessage& m, const Place& where);
    void onNextCard(const NetMessage& m, const Place& where);
    void onBetPrompt(const NetMessage& m, const Place& where);
    void onBetResult(const NetMessage& m, const Place& where);
    void onBonusBack(const NetMessage& m, const Place& where);
    void onShowHands(const NetMessage& m, const Place& where);
    void onWonWithoutShowDown(const NetMessage& m, const Place& where);
    void onExchangeResult(const NetMessage& m, const Place& where);
    void onPlayersCards(const NetMessage& m, const Place& where);
    void onOwnCards(const NetMessage& m, const Place& where);
    void onGameOver(const NetMessage& m, const Place& where);
};
