/*
 * Turns random draws and plain geometry into finished plans: spawn choices, swim paths, fish
 * lines, bullet runs, coin rows and picture names. Nothing is remembered between calls, so a plan
 * follows from its arguments and the sequence of draws alone; moving one draw changes the values
 * that come after it. The path and line planners take their points from the side, corner and
 * inside helpers and turn them into rotations through getFishAngle. A bullet's run takes three
 * steps: turnAwayFromEdge, bulletMoveTime for the time and the wall, then bulletTurn at that wall.
 */
#include "games/fishing/FISHWorld.h"

#include <cmath>
#include <cstdio>

#include "games/fishing/FISHTypes.h"

namespace fishworld {

using namespace FishingGame;

namespace {

constexpr float kPathOneSpeed = 60;
constexpr float kLineSpeed = 50;
constexpr float kLaterLegTurn = 0.2f;

float toRadians(float degrees) { return degrees * kPi / 180; }

int oppositeSide(int side) {
    switch (side) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 3;
        default: return 0;
    }
}

// The number is split into two digits, so type 3 and number 7 give FISH_3_07.png after the prefix.
// This holds up to 99; the highest number in the tables is 47, the last dying frame of type 8.
std::string frameName(const char* prefix, int type, int number) {
    char text[64];
    std::snprintf(text, sizeof text, "%sFISH_%d_%d%d.png", prefix, type, number / 10, number % 10);
    return text;
}

}  // namespace

// Passing dx before dy to atan2 measures the angle clockwise from +y: a move by (1, 1) gives 45
// and one by (-1, 1) gives -45. Straight left gives 270, not -90, so compare headings modulo 360.
// Equal points give 0.
float getFishAngle(const Vec2& from, const Vec2& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (dy == 0) {
        if (dx < 0) return 270;
        if (dx > 0) return 90;
        return 0;
    }
    if (dx == 0) return dy > 0 ? 0 : 180;
    return std::atan2(dx, dy) * 180 / kPi;
}

Vec2 getRandomOutsidePoint(int side, const Size& win, FishRandom& random) {
    const float w = win.width, h = win.height;
    switch (side) {
        case 1: {
            // x is drawn in its own statement, before y. With a window of 800 x 450, side 1 gives
            // x from -320 to 1120 and y from 675 to 720.
            const float x = random.real(-0.4f * w, 1.4f * w);
            return {x, random.real(1.5f * h, 1.6f * h)};
        }
        case 2: {
            const float x = random.real(-0.4f * w, 1.4f * w);
            return {x, -random.real(0.5f * h, 0.6f * h)};
        }
        case 3: {
            const float x = -random.real(0.3f * w, 0.4f * w);
            return {x, random.real(-0.6f * h, 1.6f * h)};
        }
        case 4: {
            const float x = random.real(1.3f * w, 1.4f * w);
            return {x, random.real(-0.6f * h, 1.6f * h)};
        }
        default: return {0, 0};
    }
}

Vec2 getRandomOutsidePointAnySide(const Size& win, FishRandom& random) {
    return getRandomOutsidePoint(random.integer(1, 4), win, random);
}

Vec2 getRandomInsidePoint(const Size& win, FishRandom& random) {
    const float x = random.real(0.2f * win.width, 0.8f * win.width);
    return {x, random.real(0.15f * win.height, 0.85f * win.height)};
}

// One draw chooses between two strips that meet at the corner: beside the window's vertical edge,
// or beyond its horizontal edge. For corner 6 of an 800 x 450 window the first strip is x 935 to
// 980 and y 225 to 630, the second x 575 to 980 and y 585 to 630.
Vec2 getRandomCornerPoint(int corner, const Size& win, FishRandom& random) {
    if (corner < 5 || corner > 8) return {0, 0};
    const float w = win.width, h = win.height;
    const bool edgeSide = random.integer(0, 1) == 1;
    const bool right = corner == 6 || corner == 8;
    const bool top = corner == 5 || corner == 6;
    const float base = right ? w : 0;
    float x = 0;
    if (edgeSide) {
        x = base + h * (right ? random.real(0.3f, 0.4f) : random.real(-0.4f, -0.3f));
        const float y = h * (top ? random.real(0.5f, 1.4f) : random.real(-0.4f, 0.5f));
        return {x, y};
    }
    x = base + h * (right ? random.real(-0.5f, 0.4f) : random.real(-0.4f, 0.5f));
    const float y = h * (top ? random.real(1.3f, 1.4f) : random.real(-0.4f, -0.3f));
    return {x, y};
}

// Types 10 and 11 take the arc in two draws of three and the free curve in the third. Types from
// 12 up cross straight without using a draw.
int pickSwimPath(int type, FishRandom& random) {
    if (type >= 1 && type <= 3) return random.integer(1, 4);
    if (type >= 4 && type <= 9) return random.integer(2, 4);
    if (type == 10 || type == 11) return random.integer(0, 2) > 0 ? 3 : 4;
    return 2;
}

namespace {

SwimPlan pathOne(const Vec2& position, const Size& win, FishRandom& random) {
    SwimPlan plan;
    plan.path = 1;
    plan.start = position;
    const int legs = random.integer(2, 4);
    Vec2 from = position;
    for (int i = 0; i < legs; ++i) {
        SwimLeg leg;
        // Only the last leg aims outside, so four legs mean three inside targets and then the way
        // out.
        leg.target = i + 1 < legs ? getRandomInsidePoint(win, random) : getRandomOutsidePointAnySide(win, random);
        leg.rotation = getFishAngle(from, leg.target) - 90;
        // The first leg turns at once because the plan's own rotation already faces its target.
        leg.turnTime = i == 0 ? 0 : kLaterLegTurn;
        leg.duration = from.distance(leg.target) / kPathOneSpeed;
        if (i == 0) plan.rotation = leg.rotation;
        plan.legs.push_back(leg);
        from = leg.target;
    }
    return plan;
}

SwimPlan pathTwo(const Size& win, FishRandom& random) {
    // start and end of each draw: a side (1 to 4) or a corner (5 to 8)
    static constexpr int kEnds[8][2] = {{3, 4}, {4, 3}, {1, 2}, {4, 3}, {5, 8}, {6, 7}, {8, 5}, {7, 6}};
    SwimPlan plan;
    plan.path = 2;
    const float duration = random.real(25, 33);
    const int draw = random.integer(1, 8);
    const int from = kEnds[draw - 1][0], to = kEnds[draw - 1][1];
    auto pointOf = [&](int place) {
        // The number alone tells a side from a corner, which lets one table mix both kinds of end.
        // The duration does not depend on the distance, so fish on longer crossings swim faster.
        return place <= 4 ? getRandomOutsidePoint(place, win, random) : getRandomCornerPoint(place, win, random);
    };
    plan.start = pointOf(from);
    const Vec2 end = pointOf(to);
    plan.rotation = getFishAngle(plan.start, end) - 90;
    SwimLeg leg;
    leg.target = end;
    leg.rotation = plan.rotation;
    leg.duration = duration;
    plan.legs.push_back(leg);
    return plan;
}

SwimPlan pathThree(const Size& win, FishRandom& random) {
    SwimPlan plan;
    plan.path = 3;
    plan.curved = true;
    plan.duration = random.real(13, 18);
    const int a = random.integer(5, 8);
    plan.start = getRandomCornerPoint(a, win, random);
    // Indexed by corner less 5, this gives the other corner of the same horizontal edge: 5 and 6
    // swap, as do 7 and 8.
    static constexpr int kOtherCorner[4] = {6, 5, 8, 7};
    const Vec2 end = getRandomCornerPoint(kOtherCorner[a - 5], win, random);
    const bool top = a == 5 || a == 6;
    // Both control points share a height 300 units toward the window from the nearer end. Top ends
    // at y 630 and 585 give 285, so the arc dips down; bottom ends mirror this. Each control point
    // keeps to the half of its own end, so x runs from one side to the other.
    const float y = top ? std::fmin(plan.start.y, end.y) - 300 : std::fmax(plan.start.y, end.y) + 300;
    const bool startsLeft = a == 5 || a == 7;
    const float w = win.width;
    const float x1 = startsLeft ? random.real(0, 0.5f * w) : random.real(0.5f * w, w);
    const float x2 = startsLeft ? random.real(0.5f * w, w) : random.real(0, 0.5f * w);
    plan.curve.endPosition = end;
    plan.curve.controlPoint1 = Vec2(x1, y);
    plan.curve.controlPoint2 = Vec2(x2, y);
    plan.rotation = getFishAngle(plan.start, end) - 90;
    return plan;
}

// The two sides are drawn independently, so a fish may leave by the side it came from; the inside
// control points still pull its curve toward the window.
SwimPlan pathFour(const Size& win, FishRandom& random) {
    SwimPlan plan;
    plan.path = 4;
    plan.curved = true;
    plan.duration = random.real(13, 18);
    plan.start = getRandomOutsidePointAnySide(win, random);
    plan.curve.endPosition = getRandomOutsidePointAnySide(win, random);
    plan.curve.controlPoint1 = getRandomInsidePoint(win, random);
    plan.curve.controlPoint2 = getRandomInsidePoint(win, random);
    plan.rotation = getFishAngle(plan.start, plan.curve.endPosition) - 90;
    return plan;
}

}  // namespace

SwimPlan planSwimPath(int path, const Vec2& position, const Size& win, FishRandom& random) {
    switch (path) {
        case 1: return pathOne(position, win, random);
        case 3: return pathThree(win, random);
        case 4: return pathFour(win, random);
        default: return pathTwo(win, random);
    }
}

int totalAppearWeight() {
    int sum = 0;
    for (int w : kAppearWeight) sum += w;
    return sum;
}

// Each weight is subtracted until r fits. The sum is 1382: r = 350 fails type 1's 300, becomes 50
// and fits type 2's 200. Type 0 has weight 0 and never fits, while r = 1382 passes the whole table
// and lands on the final return.
int drawSpawn(FishRandom& random) {
    int r = random.integer(0, totalAppearWeight());
    for (int i = 0; i < kAppearWeightCount; ++i) {
        if (r < kAppearWeight[i]) return i;
        r -= kAppearWeight[i];
    }
    return 1;
}

FishLine1 planFishLine1(const Size& win, FishRandom& random) {
    FishLine1 line;
    line.type = random.integer(1, 5);
    line.count = random.integer(3, 6);
    line.side = random.integer(1, 4);
    line.start = getRandomOutsidePoint(line.side, win, random);
    line.end = getRandomOutsidePoint(oppositeSide(line.side), win, random);
    line.rotation = getFishAngle(line.start, line.end) - 90;
    line.moveTime = line.start.distance(line.end) / kLineSpeed;
    return line;
}

FishLine2 planFishLine2(const Size& win, FishRandom& random) {
    FishLine2 line;
    const int count = random.integer(7, 12);
    line.side = random.integer(1, 4);
    // This pairs 1 with 4 and 2 with 3, so the line turns a corner and never leaves by the side it
    // entered or the one opposite.
    line.endSide = 5 - line.side;
    line.start = getRandomOutsidePoint(line.side, win, random);
    const float mx = random.real(0.2f * win.width, 0.8f * win.width);
    line.mid = Vec2(mx, random.real(0.15f * win.height, 0.85f * win.height));
    line.end = getRandomOutsidePoint(line.endSide, win, random);
    // integer offset ranges by side: ox min, ox max, oy min, oy max
    static constexpr int kOffsets[4][4] = {{-40, 40, 10, 150}, {-40, 40, -150, -10}, {-150, -10, -40, 40}, {10, 150, -40, 40}};
    const int* o = kOffsets[line.side - 1];
    for (int i = 0; i < count; ++i) {
        const int ox = random.integer(o[0], o[1]);
        const int oy = random.integer(o[2], o[3]);
        FishLine2Fish f;
        f.p0 = line.start + Vec2(float(ox), float(oy));
        // The offsets swap axes at the middle: ox 20 and oy 100 shift a fish by (20, 100) at both
        // ends but by (100, 20) here. Drawing them in separate statements keeps their order fixed.
        f.p1 = line.mid + Vec2(float(oy), float(ox));
        f.p2 = line.end + Vec2(float(ox), float(oy));
        f.rotation0 = getFishAngle(f.p0, f.p1) - 90;
        f.rotation1 = getFishAngle(f.p1, f.p2) - 90;
        f.move1 = f.p0.distance(f.p1) / kLineSpeed;
        f.turn = random.real(0.2f, 0.7f);
        f.move2 = f.p1.distance(f.p2) / kLineSpeed;
        line.fish.push_back(f);
    }
    return line;
}

int nextShoalIndex(int current, FishRandom& random) {
    if (current == 0) return random.integer(1, 7);
    return current >= 7 ? 1 : current + 1;
}

int formationOfShoalIndex(int index) { return index <= 5 ? index : index + 1; }

// Angles are in radians, clockwise from +y. A radiusSpeed of 0 or less keeps the radius constant.
WhirlpoolStep whirlpoolAt(const Vec2& centre, float radius, float radiusSpeed, float sweep, float startAngle,
                          bool turning, float t) {
    WhirlpoolStep step;
    const float r = radiusSpeed > 0 ? radius + radiusSpeed * t : radius;
    if (turning) {
        const float a = t * sweep + startAngle;
        step.position = centre + Vec2(r * std::sin(a), r * std::cos(a));
        // The outward heading is used without the usual -90, so the sprite stands at right angles
        // to the radius and faces clockwise, the way a positive sweep carries it.
        step.rotation = getFishAngle(centre, step.position);
        step.turns = true;
    } else {
        // Without turning, sweep is a fixed direction from the centre and startAngle is ignored.
        step.position = centre + Vec2(r * std::sin(sweep), r * std::cos(sweep));
    }
    return step;
}

Vec2 bulletVelocity(float heading) {
    const float r = toRadians(heading);
    return {kBulletSpeed * std::sin(r), kBulletSpeed * std::cos(r)};
}

Vec2 clampIntoWindow(const Vec2& p, const Size& win) {
    return {std::fmin(std::fmax(p.x, 0.0f), win.width), std::fmin(std::fmax(p.y, 0.0f), win.height)};
}

BulletRun bulletMoveTime(const Vec2& p, const Vec2& v, const Size& win) {
    constexpr float kNever = 10000;
    BulletRun run;
    float tx = v.x > 0 ? (win.width - p.x) / v.x : v.x < 0 ? -p.x / v.x : kNever;
    float ty = 0;
    if (v.y > 0) ty = (win.height - p.y) / v.y;
    if (v.y < 0) ty = -p.y / v.y;
    // A time of 0 or less means the bullet is already on or past the wall it heads for. That wall
    // drops out in favour of the other; with neither left, the run lasts kNever.
    if (v.y == 0 || ty <= 0) {
        if (tx <= 0) {
            run.nextWallIsSide = true;
            run.time = kNever;
            return run;
        }
        ty = kNever;
    }
    if (ty > 0 && tx <= 0) tx = kNever;
    if (tx > ty) {
        run.nextWallIsSide = false;
        run.time = ty;
    } else {
        run.nextWallIsSide = true;
        run.time = tx;
    }
    return run;
}

// Adding 450 to a rotation of heading + 270 gives the heading plus two full turns, which the loop
// removes. Heading 45 (rotation 315) returns 585 at a side wall, heading 315, and 405 at the top,
// heading 135. Results may exceed 360, since the next call reduces them again. The velocity
// changes in the same call, so the caller must keep both.
float bulletTurn(float rotation, bool sideWall, Vec2& velocity) {
    float a = rotation + 450;
    while (a > 360) a -= 360;
    if (sideWall) {
        velocity.x = -velocity.x;
        const float b = (a == 180 || a == 0) ? 180 : 360;
        return b - a + 270;
    }
    velocity.y = -velocity.y;
    float b = 540;
    if (a == 90 || a == 270) {
        b = 360;
    } else if (a >= 0 && a <= 180) {
        b = 180;
    }
    return b - a + 270;
}

// Only outward motion turns, so a bullet that has just bounced and still touches the edge is left
// alone. In the top right corner heading 45 becomes 315, then 225, the second turn starting from
// the first one's rotation.
float turnAwayFromEdge(const Vec2& p, float rotation, Vec2& velocity, const Size& win) {
    if ((p.x <= 0 && velocity.x < 0) || (p.x >= win.width && velocity.x > 0)) rotation = bulletTurn(rotation, true, velocity);
    if ((p.y <= 0 && velocity.y < 0) || (p.y >= win.height && velocity.y > 0)) rotation = bulletTurn(rotation, false, velocity);
    return rotation;
}

int nextPaoLevel(int level, int maxLevel, bool up) {
    // Comparing before adding keeps the largest int from overflowing, and a level left above a
    // lowered maximum goes to 1.
    if (up) return level >= maxLevel ? 1 : level + 1;
    return level <= 1 ? maxLevel : level - 1;
}

float cannonPartAngle(float heading, int seat) { return seat >= 2 ? heading + 180 : heading; }

Vec2 muzzlePoint(const Vec2& cannon, float heading, int seat) {
    const float a = toRadians(seat >= 2 ? heading - 180 : heading);
    return cannon + Vec2(kMuzzleDistance * std::sin(a), kMuzzleDistance * std::cos(a));
}

double roundedToFourDecimals(double value) { return std::round(value * 10000) / 10000; }

long shotsLeft(float gold, float price) {
    if (!(price > 0)) return 0;
    // Truncating the raw quotient could lose a shot: 0.7f / 0.1f is about 6.9999998 and would
    // count as 6, but rounded first it gives 7.
    const double shots = std::trunc(roundedToFourDecimals(double(gold) / double(price)));
    constexpr double kLimit = 1e15;
    if (!std::isfinite(shots)) return shots < 0 ? long(-kLimit) : long(kLimit);
    return long(std::fmax(-kLimit, std::fmin(kLimit, shots)));
}

// Rounding twice settles halves that float error pushed down: 0.25f / 0.1f is about 2.49999996,
// becomes 2.5 and then 3. The upper limit is checked while the value is still a double, because
// converting one too large for int is undefined.
int judgementCoins(float win, float price) {
    if (!(price > 0)) return 0;
    const double coins = std::round(roundedToFourDecimals(double(win) / double(price)));
    if (!(coins > 0)) return 0;
    return coins > kMostCoins ? kMostCoins : int(coins);
}

int robotCatchCoins(int level, int multiple) {
    // The product is widened first, since a very high level times 70 would overflow int. Level 10
    // and type 17 give 700.
    const long long coins = static_cast<long long>(level) * multiple;
    if (coins < 0) return 0;
    return coins > kMostCoins ? kMostCoins : int(coins);
}

CoinRow coinRow(int count) {
    CoinRow row;
    if (count < 0) count = 0;
    row.tens = count / 10;
    row.ones = count % 10;
    // A count of 23 makes five coins with first = -2, evenly centred. An even row cannot centre on
    // a whole step: four coins start at -1 and sit half a step to one side. A count of 0 gives an
    // empty row.
    row.first = -((row.size() - 1) / 2);
    return row;
}

std::vector<std::string> dieFrameNames(int type) {
    std::vector<std::string> names;
    if (!isFishType(type)) return names;
    const int s = kSwimFrameCount[type], d = kDieFrameCount[type];
    // Whole runs are added, so the result can pass the minimum: type 6 has frames 10 to 12 and
    // ends with nine names. The loop needs a frame count above 0, which the type check ensures by
    // turning away type 0.
    while (int(names.size()) < kDieMinFrames) {
        for (int j = s + 1; j <= s + d; ++j) names.push_back(frameName("images/", type, j));
    }
    return names;
}

std::vector<std::string> swimFrameNames(int type) {
    std::vector<std::string> names;
    if (!isFishType(type)) return names;
    for (int i = 1; i <= kSwimFrameCount[type]; ++i) names.push_back(frameName("", type, i));
    return names;
}

// The two ranges overlap: types 7 to 13 get both sounds, 1 to 6 only the first, 16 and 17 only the
// second, and 14 and 15 an empty list.
std::vector<std::string> dyingSounds(int type) {
    char text[64];
    std::vector<std::string> sounds;
    if (type >= 1 && type <= 13) {
        std::snprintf(text, sizeof text, "Sound/fishing/Effect/FishDying%02d.mp3", type);
        sounds.push_back(text);
    }
    if ((type >= 7 && type <= 13) || type == 16 || type == 17) {
        std::snprintf(text, sizeof text, "Sound/fishing/Effect/FISHHitFish%02d.mp3", type);
        sounds.push_back(text);
    }
    return sounds;
}

}  // namespace fishworld
