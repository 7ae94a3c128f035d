// Message ids of the seat card games beyond the ones every session shares (SessionMsg).
#pragma once

#include "games/session/GameSessionRules.h"

namespace SeatMsg {
using namespace SessionMsg;
enum SeatId {
    MsgGameBegin = 11,
    MsgShowHands = 22,
    MsgOwnCards = 51,
    MsgPlayerDisconnect = 119,
    MsgPlayerReconnect = 120,
};
}  // namespace SeatMsg
