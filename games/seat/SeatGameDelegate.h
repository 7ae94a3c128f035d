// The delegate part that the five seat card games share, on top of the session part of every
// game (login, heartbeat, lost-link boxes with the round-over exception, warnings, continue and
// leave): the resume flag and the leave senders by name. A seat game routes the session's reports
// to its own scene-callback interface through a SessionRelay (games/session/SessionRelay.h); its
// records, scene and the messages every table handles alike are in SeatTableDelegate.h.
//
// Resume flag: set by a snapshot of a round in progress (the scene then restores the round);
// cleared with the round-over flag by the login reply and MsgTableReset.
// Round-over flag (the session's): set by the settlement; while it is set a dropped connection
// shows no box, so a player who stays on the result list after the server dropped the link sees
// nothing, and the continue step (sendContinue) reconnects and logs in again.
// Heartbeat (the session's row of the seat games): every MsgTableSnapshot sends one at once and
// schedules it anew every 6 s; the settlement stops it.
#pragma once

#include <initializer_list>

#include "games/seat/SeatMap.h"
#include "games/seat/SeatMessages.h"
#include "games/session/SessionFields.h"
#include "games/session/GameSessionDelegate.h"

class SeatGameDelegate : public GameSessionDelegate {
public:
    bool isResume() const { return resume_; }

    // MsgCancelGroup, then the game's leave message (its row's leaveGameId): the two leave messages
    // of a seat table.
    void sendCancelGroup();
    void sendExit();

protected:
    // `relay`: the session callback the base reports to (a SessionRelay); `gameId` selects
    // the game's row of session rules.
    SeatGameDelegate(IGameSessionCallback* relay, int gameId);

    void setResume() { resume_ = true; }
    void clearResume() { resume_ = false; }

    // A message of the id with these fields, built and sent.
    void sendFields(int id, std::initializer_list<const char*> fields);
    // A message of the id whose one field is the amount as "%0.2f" (-1 is written -1.00).
    void sendAmount(int id, float amount);

    // True when the message carries at least `count` fields; else false, with a log line naming
    // the message: a message that lacks a field a handler reads is dropped.
    static bool hasFields(const NetMessage& m, unsigned count, const MessagePlace& where);

private:
    bool resume_ = false;
};
