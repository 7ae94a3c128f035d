// The three-card points game's enumerations, message ids and the tables by which it differs from
// niuniu, the other grab-the-bank seat game: three cards a hand, hand types 0 to 12, and a stake
// list whose first record is empty stakes nothing.
#pragma once

#include "games/seat/GrabTableDelegate.h"
#include "lobby/PlatformInfo.h"

// Hand type as the server judges it.
enum YE_CardType : int {
    YE_CardType_None = 0,  // no points; 1 to 10 a hand of that many points
    YE_CardType_ThreeFaces = 11,
    YE_CardType_Bomb = 12,
    YE_CardType_Count = 13,
};

// The status tip of the table.
enum YE_GameState : int {
    YE_GameState_Stake = 0,
    YE_GameState_Show = 1,
    YE_GameState_None = 2,
};

// A seat's place in the round as the server sends it; only 1 is tested.
enum YE_CardState : int {
    YE_CardState_InRound = 1,
};

// The per-seat state of MsgGameBegin; stored, never read.
enum YE_PlayerState : int {};

enum YEMessageID {
    MsgYEGrab = MsgGrabPrompt,
    MsgYEGrabResult = MsgGrabAnswer,
    MsgYEBetPrompt = MsgStakePrompt,
    MsgYEChipIn = MsgStake,
    MsgYEBetList = MsgStakeList,
    MsgYEDeal = MsgDeal,
    MsgYEShowPhase = MsgShowPhase,
    MsgYEShowHand = MsgShowOne,
    MsgYEAllHands = MsgShowAll,
};

struct PointsGame {
    static constexpr int kGameId = GAME_YEYEYE;
    static constexpr const char* kName = "points";
    static constexpr int kHandCards = 3;
    static constexpr int kCardTypeCount = YE_CardType_Count;
    static constexpr StakeListRule kStakeList = StakeListRule::EmptyFirstRecordStakesNothing;
    using CardType = YE_CardType;
    using CardState = YE_CardState;
    using PlayerState = YE_PlayerState;
};

using YERoomInfo = GrabTableRoomInfo<PointsGame>;
using YEPlayerInfo = GrabTablePlayerInfo<PointsGame>;
using IYEUISceneCallback = IGrabTableSceneCallback<PointsGame>;
