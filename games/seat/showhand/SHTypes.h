// Show hand's enumerations, message ids and table sizes. Show hand is five-card stud for five
// seats: one face-down card (the hole card), then one face-up card per betting street up to five;
// the server may also offer the players to exchange their hole card.
#pragma once

#include "lobby/PlatformInfo.h"

// The last action of a seat, as the action result reports it (0 to 6), and the tip of the seat
// panel (7 and 8 are set by the table on a player's drop and return).
enum SH_BetResult : int {
    SH_BetResult_Fold = 0,
    SH_BetResult_Check = 1,
    SH_BetResult_Call = 2,
    SH_BetResult_Bet = 3,
    SH_BetResult_Raise = 4,
    SH_BetResult_ShowHand = 5,  // all remaining chips
    SH_BetResult_Open = 6,      // the check of the last street
    SH_BetResult_Disconnected = 7,
    SH_BetResult_Reconnected = 8,
};

// A seat's place in the round; only 0 and 2 are tested.
enum SH_CardState : int {
    SH_CardState_NotInRound = 0,  // its bet label is hidden
    SH_CardState_InRound = 1,
    SH_CardState_Out = 2,  // folded
};

// The per-seat state of MsgGameBegin; stored, never read.
enum SH_PlayerState : int {};

// The hand type of the show-down: an index into ResultTypePicTable.
enum SH_CardType : int {
    SH_CardType_Count = 10,
};

// The layouts of the action bar: which of its four buttons show which action.
enum SH_GroupState : int {
    SH_GroupState_None = 0,           // all hidden
    SH_GroupState_Exchange = 1,       // exchange, keep
    SH_GroupState_FoldShowHand = 2,   // fold, show hand
    SH_GroupState_FoldCall = 3,       // fold, call
    SH_GroupState_FoldCallRaise = 4,  // fold, call, raise
    SH_GroupState_FoldCheckRaise = 5, // fold, check, raise
    SH_GroupState_LastNothingToCall = 6,  // fold, open, raise, show hand
    SH_GroupState_LastCall = 7,       // fold, call, show hand
};

// Show hand's own message ids (the shared ones are SeatMsg's).
enum SHMessageID {
    MsgSHFirstDeal = 12,      // two cards each
    MsgSHThirdStreet = 13,    // 13 to 15: the next card, handled alike
    MsgSHFourthStreet = 14,
    MsgSHFifthStreet = 15,
    MsgSHChipIn = 16,         // to the client: the turn prompt; to the server: the amount
    MsgSHBetResult = 17,
    MsgSHBonusBack = 19,
    MsgSHWonWithoutShowDown = 24,
    MsgSHExchangeOffer = 31,
    MsgSHExchange = 32,       // to the client: an exchange result; to the server: the answer
    MsgSHPlayersCards = 33,
};

struct ShowHandGame {
    static constexpr int kGameId = GAME_SHOWHAND;
    static constexpr const char* kName = "show hand";
    static constexpr int kHandCards = 5;
    static constexpr int kBoardCards = 5;
    static constexpr int kCardTypeCount = SH_CardType_Count;
    static constexpr int kReceivedBetResults = 7;  // the action result carries 0 to 6
};
