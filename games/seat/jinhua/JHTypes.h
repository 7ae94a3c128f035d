// Three-card jinhua's enumerations, message ids and table sizes. Every seat gets three cards; the
// seats stake in turn, a player may look at his own cards (after which his stakes are doubled),
// ask the server to compare his hand with another seat's, or give up. The server deals, judges
// every comparison and every hand, and settles; the client never judges a hand.
#pragma once

#include "games/seat/SeatMessages.h"
#include "lobby/PlatformInfo.h"

// A seat's place in the game.
enum JH_CardState : int {
    JH_CardState_NoPlayer = 0,
    JH_CardState_InPlay = 1,
    JH_CardState_Out = 2,  // gave up or lost a comparison
};

// The last action of a seat (MsgJHBetResult), and the tip of its seat panel. The panel also takes
// 3 (the seat looked), 4 (the player dropped) and 5 (the player is back), which the server never
// sends as an action.
enum JH_BetResult : int {
    JH_BetResult_GiveUp = 0,
    JH_BetResult_Follow = 1,
    JH_BetResult_Raise = 2,
    JH_BetResult_Count = 3,  // the server's actions are 0 to 2
    JH_BetResult_Looked = 3,
    JH_BetResult_Disconnected = 4,
    JH_BetResult_Reconnected = 5,
};

// The per-seat state of MsgGameBegin; stored, never read.
enum JH_PlayerState : int {};

// The hand type as the server judged it: 0 to 5, and 99. The client only shows a picture for it.
enum JH_Paixing : int {
    JH_Paixing_None = -1,  // no type known: no picture
    JH_Paixing_Count = 6,  // 0 to 5 in order
    JH_Paixing_Special = 99,
};

// The slot of a hand type in the table's seven type pictures: 0 to 5 for the types 0 to 5, 6 for
// 99, and -1 (no picture) for any other value.
constexpr int jhPaixingSlot(int type) {
    return type >= 0 && type < JH_Paixing_Count ? type : type == JH_Paixing_Special ? JH_Paixing_Count : -1;
}
constexpr int kJHPaixingPictures = JH_Paixing_Count + 1;

// Jinhua's own ids (the shared ones are SeatMsg's).
enum JHMessageID {
    MsgJHDeal = 12,
    MsgJHCompare = 13,         // to the server: the seat to compare with
    MsgJHCompareResult = 14,
    MsgJHLook = 15,            // to the server: the own player looks
    MsgJHLookResult = 16,
    MsgJHBetChoice = 17,       // to the client: whose turn it is
    MsgJHChipIn = 17,          // to the server: the own action's amount
    MsgJHBetResult = 18,
};

struct JinhuaGame {
    static constexpr int kGameId = GAME_JINHUA;
    static constexpr const char* kName = "jinhua";
    static constexpr int kHandCards = 3;
};
