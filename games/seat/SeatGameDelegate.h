// The delegate side that the five seat card games share: the resume and round-over flags, the
// continue step and the senders of the shared messages.
//
// Resume flag: set by a snapshot of a round in progress (the scene then restores the round).
// Round-over flag: set by the settlement; while it is set a dropped connection shows no box, so a
// player who stays on the result list after the server dropped the link sees nothing, and the
// continue step reconnects. The login reply and MsgTableReset clear both.
#pragma once

#include "core/net/NetMessage.h"
#include "games/seat/SeatMessages.h"

class SeatGameDelegate {
public:
    bool isResume() const { return resume_; }
    bool isRoundOver() const { return roundOver_; }

    // Hands the message's package text to the connection; the result is ignored.
    void sendMessage(NetMessage& message);

    // The continue step: MsgContinue while the connection is up (status 1); otherwise a connect,
    // after which the login repeats and the session starts again (login reply, snapshot).
    void sendContinue();
    void sendCancelGroup();
    void sendExit();
    void sendGameMarquee();
    void sendHeartPackage();

protected:
    explicit SeatGameDelegate(const SeatRoundIds& ids) : ids_(ids) {}
    ~SeatGameDelegate() = default;

    void clearFlags() { resume_ = roundOver_ = false; }
    void setResume() { resume_ = true; }
    void setRoundOver() { roundOver_ = true; }

    // A message of the id with the given fields (none by default), packaged and sent.
    void sendFields(int id, const char* const* fields = nullptr, int count = 0);

private:
    SeatRoundIds ids_;
    bool resume_ = false;
    bool roundOver_ = false;
};
