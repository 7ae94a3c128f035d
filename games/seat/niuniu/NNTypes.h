// Niuniu's enumerations, message ids and the tables by which it differs from the other
// grab-the-bank seat game.
#pragma once

#include "games/seat/GrabTableDelegate.h"
#include "lobby/PlatformInfo.h"

// Hand type: the "niu" value of the hand as the server judges it.
enum NN_CardType : int {
    NN_CardType_None = 0,  // no niu; 1 to 9 niu one to niu nine
    NN_CardType_Niuniu = 10,
    NN_CardType_Gold = 11,
    NN_CardType_Count = 12,
};

// The status tip of the table.
enum NN_GameState : int {
    NN_GameState_Stake = 0,
    NN_GameState_Arrange = 1,
    NN_GameState_None = 2,
};

// A seat's place in the round as the server sends it; only 1 is tested.
enum NN_CardState : int {
    NN_CardState_InRound = 1,
};

// The per-seat state of MsgGameBegin; stored, never read.
enum NN_PlayerState : int {};

enum NNMessageID {
    MsgNNGrab = MsgGrabPrompt,
    MsgNNGrabResult = MsgGrabAnswer,
    MsgNNBetPrompt = MsgStakePrompt,
    MsgNNChipIn = MsgStake,
    MsgNNBetList = MsgStakeList,
    MsgNNDeal = MsgDeal,
    MsgNNShowPhase = MsgShowPhase,
    MsgNNShowHand = MsgShowOne,
    MsgNNAllHands = MsgShowAll,
};

struct NiuniuGame {
    static constexpr int kGameId = GAME_NIUNIU;
    static constexpr const char* kName = "niuniu";
    static constexpr int kHandCards = 5;
    static constexpr int kCardTypeCount = NN_CardType_Count;
    static constexpr StakeListRule kStakeList = StakeListRule::SkipEmptyRecords;
    using CardType = NN_CardType;
    using CardState = NN_CardState;
    using PlayerState = NN_PlayerState;
};

using NNRoomInfo = GrabTableRoomInfo<NiuniuGame>;
using NNPlayerInfo = GrabTablePlayerInfo<NiuniuGame>;
using INNUISceneCallback = IGrabTableSceneCallback<NiuniuGame>;
