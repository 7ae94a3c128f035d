// The fishing game's numbers: message ids, node tags, body masks and the per-type tables of the
// seventeen fish (type 0 is a cloud picture that nothing creates).
#pragma once

namespace FishingGame {

constexpr const char* kName = "fishing";
constexpr int kGameId = 6;

// Message ids of the fishing game (1, 5, 91, 102, 250, 254 and 255 are the session's).
enum Msg {
    MsgFishHit = 10,     // the own hit report, and the server's judgement of one
    MsgMemberCoin = 15,  // coins taken from the player
};

constexpr int kFishTag = 2000;
constexpr int kBulletTag = 1000;
constexpr int kFishCategory = 1;
constexpr int kBulletCategory = 16;
constexpr int kContactPriority = 1;

constexpr int kTypeCount = 18;  // 0 to 17
constexpr int kSeatCount = 4;

// Coins of a catch per cannon level, and the robots' catch chance 10000 / multiple in 10001.
constexpr int kFishMultiple[kTypeCount] = {0, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 25, 30, 70};
constexpr int kSwimFrameCount[kTypeCount] = {0, 7, 5, 7, 10, 16, 9, 11, 39, 6, 8, 8, 16, 16, 11, 16, 11, 15};
constexpr float kSwimFrameDelay[kTypeCount] = {0,    0.14f, 0.14f, 0.14f, 0.14f, 0.1f, 0.23f, 0.14f, 0.2f,
                                               0.14f, 0.14f, 0.14f, 0.14f, 0.1f, 0.14f, 0.2f, 0.2f,  0.2f};
constexpr int kDieFrameCount[kTypeCount] = {0, 7, 4, 4, 7, 4, 3, 3, 8, 4, 7, 3, 4, 3, 3, 4, 4, 4};
constexpr float kDieFrameDelay = 0.11f;
// A dying run is repeated until it holds at least this many frames.
constexpr int kDieMinFrames = 7;

// The spawner's weights by draw result: 0 to 17 fish types, 18 and 19 the two fish lines.
constexpr int kAppearWeightCount = 20;
constexpr int kAppearWeight[kAppearWeightCount] = {0,  300, 200, 180, 150, 120, 80, 70, 60, 40,
                                                   30, 20,  20,  15,  15,  10,  9,  8,  20, 35};

inline bool isFishType(int type) { return type >= 1 && type < kTypeCount; }

}  // namespace FishingGame
