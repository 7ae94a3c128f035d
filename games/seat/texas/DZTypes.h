// Texas hold'em's enumerations and message ids. The values are the server's.
#pragma once

#include "games/seat/SeatMessages.h"

// The action a seat took, as MsgDZBetResult reports it. The seat panel also takes 6 (the player
// dropped) and 7 (the player is back), which the server never sends.
enum DZ_BetResult : int {
    DZ_BetResult_Fold = 0,
    DZ_BetResult_Check = 1,
    DZ_BetResult_Call = 2,
    DZ_BetResult_Bet = 3,
    DZ_BetResult_Raise = 4,
    DZ_BetResult_AllIn = 5,
    DZ_BetResult_Count = 6,  // the server's actions are 0 to 5
    DZ_BetResult_Disconnected = 6,
    DZ_BetResult_Reconnected = 7,
};

// The hand type the server judged; the client only indexes pictures and animations with it.
enum DZ_CardType : int {
    DZ_CardType_HighCard = 0,
    DZ_CardType_OnePair = 1,
    DZ_CardType_TwoPairs = 2,
    DZ_CardType_ThreeOfAKind = 3,
    DZ_CardType_Straight = 4,
    DZ_CardType_Flush = 5,
    DZ_CardType_FullHouse = 6,
    DZ_CardType_FourOfAKind = 7,
    DZ_CardType_StraightFlush = 8,
    DZ_CardType_RoyalFlush = 9,
    DZ_CardType_Count = 10,
};

enum DZ_CardState : int {
    DZ_CardState_Empty = 0,
    DZ_CardState_InHand = 1,
    DZ_CardState_Folded = 2,
};

// The server's player state; the deal tests only DZ_PlayerState_Dealt.
enum DZ_PlayerState : int {
    DZ_PlayerState_Dealt = 9,
};

// Texas hold'em's own ids; the settlement, continue and leave ids are SessionMsg's
// MsgTexasGameOver, MsgTexasContinue and MsgTexasLeaveGame.
enum DZMessageID {
    MsgDZPreflop = 12,
    MsgDZFlop = 13,
    MsgDZTurn = 14,
    MsgDZRiver = 15,
    MsgDZBetChoice = 16,  // to the client: whose turn it is
    MsgDZChipIn = 16,     // to the server: the own action's amount
    MsgDZBetResult = 17,
    MsgDZBackCaijin = 19,
    MsgDZShowCards = 21,
    MsgDZSingleWinner = 24,
    MsgDZOwnCards = 30,
};
