// Message ids of the seat card games that are not a single game's own.
#pragma once

enum SeatMessageID {
    MsgLogin = 1,
    MsgCancelGroup = 8,
    MsgTableReset = 9,
    MsgTableSnapshot = 10,
    MsgGameBegin = 11,
    MsgShowHands = 22,
    MsgOwnCards = 51,
    MsgGameOver = 60,
    MsgMarquee = 91,
    MsgContinue = 101,
    MsgLeaveGame = 102,
    MsgPlayerDisconnect = 119,
    MsgPlayerReconnect = 120,
    MsgHeartbeat = 250,
    MsgWarning = 254,
    MsgWarningAndExit = 255,
};

// The ids in which Texas hold'em differs from the other four seat games.
struct SeatRoundIds {
    int settlement;
    int continueGame;
    int leave;
};

constexpr SeatRoundIds kSeatRoundIds{MsgGameOver, MsgContinue, MsgLeaveGame};
constexpr SeatRoundIds kTexasRoundIds{25, 26, 27};
