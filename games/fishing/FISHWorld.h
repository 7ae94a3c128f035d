// The rules of the fish world that need no node: headings, the points where fish come from and go
// to, the four swim paths, the spawner's draw, the fish lines, the formation cycle, the whirlpool
// step, bullet runs between the window's edges, cannon levels and muzzles, coin rows and dying
// runs. Everything that is drawn takes a FishRandom; `win` is the visible design size in force.
//
// Headings are degrees clockwise from +y; a fish sprite faces +x, so a fish moving with heading h
// has the rotation h - 90; a bullet with heading h has the rotation h + 270.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"
#include "games/fishing/FISHRandom.h"

namespace fishworld {

using engine::Size;
using engine::Vec2;

constexpr float kPi = 3.1415926f;

// The heading from one point to another: 0 up, 90 right, 180 down, 270 left (straight moves), else
// atan2(dx, dy) in degrees (-180 to 180).
float getFishAngle(const Vec2& from, const Vec2& to);

// Sides 1 above, 2 below, 3 left, 4 right of the window; (0, 0) for any other side.
Vec2 getRandomOutsidePoint(int side, const Size& win, FishRandom& random);
Vec2 getRandomOutsidePointAnySide(const Size& win, FishRandom& random);
Vec2 getRandomInsidePoint(const Size& win, FishRandom& random);
// Corners 5 top left, 6 top right, 7 bottom left, 8 bottom right; every offset is a multiple of the
// window height. (0, 0) for any other corner.
Vec2 getRandomCornerPoint(int corner, const Size& win, FishRandom& random);

// The path (1 to 4) of a fish that the spawner releases.
int pickSwimPath(int type, FishRandom& random);

// One straight leg of a swim: a turn of `turnTime` s (0: set at once) to `rotation`, then a move
// to `target` in `duration` s.
struct SwimLeg {
    Vec2 target;
    float rotation = 0;
    float turnTime = 0;
    float duration = 0;
};

struct SwimPlan {
    int path = 0;
    Vec2 start;           // where the fish is placed (path 1: where it stands)
    float rotation = 0;   // its rotation there
    std::vector<SwimLeg> legs;    // paths 1 and 2
    bool curved = false;          // paths 3 and 4: one turning Bezier run
    engine::BezierConfig curve;   // in parent coordinates
    float duration = 0;           // of the curve
};

// A fish standing at `position` on path 1 to 4 (1: 60 units a second through 2 to 4 inside points
// and out; 2: straight across in 25 to 33 s; 3: an arc between two corners of one edge; 4: a curve
// through two inside points).
SwimPlan planSwimPath(int path, const Vec2& position, const Size& win, FishRandom& random);

// The spawner's draw: 0 to 17 a fish type, 18 and 19 the fish lines. r from 0 to the weights' sum
// inclusive; the one outcome past the table gives 1.
int drawSpawn(FishRandom& random);
int totalAppearWeight();

// Fish line 1: `count` fish of `type` in single file from `start` to `end` at 50 units a second.
struct FishLine1 {
    int type = 0, count = 0, side = 0;
    Vec2 start, end;
    float rotation = 0;
    float moveTime = 0;
    // The wait of fish i (1.12 fish widths apart).
    float delayOf(int i, float fishWidth) const { return float(i) * (fishWidth * 1.12f / 50); }
};
FishLine1 planFishLine1(const Size& win, FishRandom& random);

// Fish line 2: `fish.size()` type-1 fish from one side through the middle to the next side.
struct FishLine2Fish {
    Vec2 p0, p1, p2;
    float rotation0 = 0, rotation1 = 0;
    float move1 = 0, turn = 0, move2 = 0;
};
struct FishLine2 {
    int side = 0, endSide = 0;
    Vec2 start, mid, end;
    std::vector<FishLine2Fish> fish;
};
FishLine2 planFishLine2(const Size& win, FishRandom& random);

// The formation cycle: 0 (none yet) becomes a random index 1 to 7, 7 becomes 1, others grow by
// one. The index names formations 1, 2, 3, 4, 5, 7, 8.
int nextShoalIndex(int current, FishRandom& random);
int formationOfShoalIndex(int index);

// The whirlpool at progress t: position and (when turning) rotation.
struct WhirlpoolStep {
    Vec2 position;
    float rotation = 0;
    bool turns = false;
};
WhirlpoolStep whirlpoolAt(const Vec2& centre, float radius, float radiusSpeed, float sweep, float startAngle,
                          bool turning, float t);

// --- bullets ----------------------------------------------------------------------------------

constexpr float kBulletSpeed = 300;

// Units a second of a bullet fired at `heading`: (300 sin, 300 cos).
Vec2 bulletVelocity(float heading);
// The start of a bullet moved onto the window's edge when it lies outside.
Vec2 clampIntoWindow(const Vec2& p, const Size& win);

// The time to the next wall and whether it is a side wall.
struct BulletRun {
    float time = 0;
    bool nextWallIsSide = false;
};
BulletRun bulletMoveTime(const Vec2& position, const Vec2& velocity, const Size& win);
// The turn at the end of a run: the velocity part across the wall flips; returns the new rotation.
float bulletTurn(float rotation, bool sideWall, Vec2& velocity);
// Before a run: a velocity part pointing out through the edge the bullet stands on turns as after
// that wall (both at a corner). Returns the rotation, turned or not.
float turnAwayFromEdge(const Vec2& position, float rotation, Vec2& velocity, const Size& win);

// --- cannons ----------------------------------------------------------------------------------

constexpr float kMuzzleDistance = 21;

// The next level: up after the highest comes 1, down below 1 comes the highest (any highest the
// room may name, up to the largest int).
int nextPaoLevel(int level, int maxLevel, bool up);
// The angle the barrel, base and level label take: the heading, plus 180 on the top seats (2, 3),
// whose cannon node is turned by 180.
float cannonPartAngle(float heading, int seat);
// The muzzle: 21 units from the cannon along the heading (less 180 on the top seats, so there it
// lies on the side away from the aim).
Vec2 muzzlePoint(const Vec2& cannon, float heading, int seat);

// --- money and coins --------------------------------------------------------------------------

// A float rounded to four decimals first, so float error never changes a count made from it.
double roundedToFourDecimals(double value);
// Level-1 shots left: gold / price truncated toward zero.
long shotsLeft(float gold, float price);
// The most coins one catch shows: a count is clamped to 0 to this before it becomes coin sprites.
constexpr int kMostCoins = 9999;
// The coins of a judgement: win / price to the nearest whole coin (halves away from zero), 0 to 9999.
int judgementCoins(float win, float price);
// The coins of a robot's catch: level x the type's multiple, 0 to 9999 (the level goes up to the
// room's highest, which the server names).
int robotCatchCoins(int level, int multiple);

// A row of `tens` ten-coins and `ones` one-coins centred on the fish: coin k stands at
// from.x - (first + k) x 1.15 x coin width; the first `ones` are one-coins.
struct CoinRow {
    int tens = 0, ones = 0;
    int first = 0;
    int size() const { return tens + ones; }
    float xOf(int k, float fromX, float coinWidth) const { return fromX - float(first + k) * 1.15f * coinWidth; }
    bool isTen(int k) const { return k >= ones; }
};
CoinRow coinRow(int count);

// The dying run of a type: the frame names ("images/FISH_<type>_<j/10><j%10>.png" after the swim
// frames), repeated until at least seven frames.
std::vector<std::string> dieFrameNames(int type);
// The swim frame names of a type: "FISH_<type>_<i/10><i%10>.png", i = 1 to the count.
std::vector<std::string> swimFrameNames(int type);

// The dying sounds of a type.
std::vector<std::string> dyingSounds(int type);

}  // namespace fishworld
