// The fish world's rules on chosen draws: headings, points, the four paths, the spawner, the fish
// lines, the formation cycle, the whirlpool, bullet runs, cannons, coin rows and dying runs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "games/fishing/FISHActions.h"
#include "games/fishing/FISHWorld.h"
#include "tests/games/fishing/ScriptedFishRandom.h"
#include "tests/support/EngineFixture.h"

using namespace fishworld;
using engine::Vec2;

namespace {

// The expected points below are worked from this size. An inside point, for example, spans 0.2 to
// 0.8 of the width and 0.15 to 0.85 of the height, which gives the 160, 640, 67.5 and 382.5 in the
// cases; another size would need new numbers throughout.
const Size kWin(800, 450);

// A failure is reported at the lines of this helper, the same for every caller, so `what` has to
// tell which point was being compared.
void expectNear(const Vec2& got, const Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
}

TEST(FishWorld, HeadingsFromOnePointToAnother) {
    struct Case {
        Vec2 to;
        float heading;
    };
    // Headings run clockwise from straight up: right is 90, down 180, left 270. The results are
    // not brought into one range: straight left is 270 while the diagonals to the left are
    // negative, -135 and -45. Two equal points give 0, the same as straight up.
    const Case cases[] = {
        {{1, 0}, 90}, {{-1, 0}, 270}, {{0, 0}, 0}, {{0, 1}, 0}, {{0, -1}, 180},
        {{1, 1}, 45}, {{1, -1}, 135}, {{-1, -1}, -135}, {{-3, 3}, -45},
    };
    for (const Case& c : cases) EXPECT_NEAR(getFishAngle(Vec2(0, 0), c.to), c.heading, 1e-4) << c.to.x << "," << c.to.y;
    // The whirlpool action has a getFishAngle of its own and is checked apart; from (5, 5) to (5,
    // 1) is straight down, compared exactly.
    EXPECT_EQ(whirlpoolAction::getFishAngle(Vec2(5, 5), Vec2(5, 1)), 180);
}

TEST(FishWorld, OutsideInsideAndCornerPointsAtTheEndsOfTheirRanges) {
    struct Case {
        const char* what;
        std::function<Vec2(FishRandom&)> draw;
        // These lists are initialised in place inside the `cases` array, so the numbers behind
        // them live as long as that array. A Case kept beyond it would point at numbers that are
        // gone.
        std::initializer_list<double> draws;
        Vec2 point;
    };
    // Outside points take x first, then y, as fractions between the near and the far end of a
    // range. On side 1, x runs from -0.4 to 1.4 widths (-320 to 1120) and y from 1.5 to 1.6
    // heights (675 to 720). Corner points draw c before the two offsets: c 1 stands beside the
    // window, c 0 above or below it. Corner 6 with c 1 lies at 800 + 0.3 * 450 = 935.
    const Case cases[] = {
        {"above, low", [](FishRandom& r) { return getRandomOutsidePoint(1, kWin, r); }, {0, 0}, {-320, 675}},
        {"above, high", [](FishRandom& r) { return getRandomOutsidePoint(1, kWin, r); }, {1, 1}, {1120, 720}},
        {"below", [](FishRandom& r) { return getRandomOutsidePoint(2, kWin, r); }, {0, 1}, {-320, -270}},
        {"left", [](FishRandom& r) { return getRandomOutsidePoint(3, kWin, r); }, {0, 0}, {-240, -270}},
        {"left, high", [](FishRandom& r) { return getRandomOutsidePoint(3, kWin, r); }, {1, 1}, {-320, 720}},
        {"right", [](FishRandom& r) { return getRandomOutsidePoint(4, kWin, r); }, {1, 0}, {1120, -270}},
        {"no side", [](FishRandom& r) { return getRandomOutsidePoint(7, kWin, r); }, {}, {0, 0}},
        {"any side: 2", [](FishRandom& r) { return getRandomOutsidePointAnySide(kWin, r); }, {2, 1, 0}, {1120, -225}},
        {"inside", [](FishRandom& r) { return getRandomInsidePoint(kWin, r); }, {0, 1}, {160, 382.5f}},
        // corners: offsets in heights, even the horizontal ones
        {"corner 5, c 1", [](FishRandom& r) { return getRandomCornerPoint(5, kWin, r); }, {1, 0, 0}, {-180, 225}},
        {"corner 5, c 1 high", [](FishRandom& r) { return getRandomCornerPoint(5, kWin, r); }, {1, 1, 1}, {-135, 630}},
        {"corner 5, c 0", [](FishRandom& r) { return getRandomCornerPoint(5, kWin, r); }, {0, 1, 0}, {225, 585}},
        {"corner 6, c 1", [](FishRandom& r) { return getRandomCornerPoint(6, kWin, r); }, {1, 0, 0}, {935, 225}},
        {"corner 6, c 0", [](FishRandom& r) { return getRandomCornerPoint(6, kWin, r); }, {0, 0, 1}, {575, 630}},
        {"corner 7, c 0", [](FishRandom& r) { return getRandomCornerPoint(7, kWin, r); }, {0, 1, 1}, {225, -135}},
        {"corner 7, c 1", [](FishRandom& r) { return getRandomCornerPoint(7, kWin, r); }, {1, 1, 0}, {-135, -180}},
        {"corner 8, c 0", [](FishRandom& r) { return getRandomCornerPoint(8, kWin, r); }, {0, 0, 0}, {575, -180}},
        {"corner 8, c 1", [](FishRandom& r) { return getRandomCornerPoint(8, kWin, r); }, {1, 1, 1}, {980, 225}},
        {"no corner", [](FishRandom& r) { return getRandomCornerPoint(4, kWin, r); }, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh source for each case, so that draws left over from one cannot shift the next.
        ScriptedFishRandom random(c.draws);
        expectNear(c.draw(random), c.point, c.what);
        // A draw left in the queue means that the function asked for fewer numbers than the case
        // lists, even if the point happens to agree.
        EXPECT_TRUE(random.exhausted()) << c.what;
    }
}

TEST(FishWorld, PathsByTypeDrawnFromTheirRanges) {
    struct Case {
        int type;
        std::initializer_list<double> draws;
        int path;
        const char* asked;  // "" when nothing is drawn
    };
    // The drawn number is the path itself for types 2, 3, 4 and 9. For types 10 and 11 it is not:
    // in these cases 0 gives path 4, while 1 and 2 give path 3. The types in the last row draw
    // nothing and take path 2.
    const Case cases[] = {
        {2, {1}, 1, "i1..4"}, {2, {4}, 4, "i1..4"}, {3, {2}, 2, "i1..4"}, {4, {2}, 2, "i2..4"},
        {9, {4}, 4, "i2..4"}, {10, {0}, 4, "i0..2"}, {10, {1}, 3, "i0..2"}, {11, {2}, 3, "i0..2"},
        {12, {}, 2, ""}, {17, {}, 2, ""}, {0, {}, 2, ""},
    };
    for (const Case& c : cases) {
        ScriptedFishRandom random(c.draws);
        EXPECT_EQ(pickSwimPath(c.type, random), c.path) << c.type;
        // The range is compared as well as the result, because a queued 2 would give path 2 from
        // 1..4 and from 2..4 alike.
        EXPECT_EQ(random.asked.empty() ? std::string() : random.asked[0], c.asked) << c.type;
    }
}

TEST(FishWorld, PathOneWithTwoLegsGoesInTurnsForAFifthOfASecondAndGoesOut) {
    // legs 2; the inside point (160, 382.5); the last target: side 4 at (1040, -270)
    ScriptedFishRandom random{2, 0, 1, 4, 0, 0};
    const Vec2 from(-100, 100);
    // Path 1 is the one here that uses the position handed in. The tests of paths 2 to 4 pass an
    // empty Vec2 and expect a start outside the window.
    const SwimPlan plan = planSwimPath(1, from, kWin, random);
    ASSERT_EQ(plan.legs.size(), 2u);
    expectNear(plan.start, from, "path 1 starts where the fish stands");
    expectNear(plan.legs[0].target, Vec2(160, 382.5f), "leg 1");
    EXPECT_EQ(plan.legs[0].turnTime, 0) << "the first heading is set at once";
    // The swim runs at 60 points a second: the leg covers 260 across and 282.5 up, about 384
    // points, and so lasts about 6.4 seconds.
    EXPECT_NEAR(plan.legs[0].duration, from.distance(Vec2(160, 382.5f)) / 60, 1e-4);
    // A fish at rotation 0 faces right, which is heading 90, hence the 90 taken off. The heading
    // here is about 42.6, so the rotation is about -47.4.
    EXPECT_NEAR(plan.rotation, getFishAngle(from, Vec2(160, 382.5f)) - 90, 1e-4);
    expectNear(plan.legs[1].target, Vec2(1040, -270), "the last leg leaves the screen");
    EXPECT_FLOAT_EQ(plan.legs[1].turnTime, 0.2f);
    // The second heading is measured from the end of the first leg, not from the place where the
    // fish started.
    EXPECT_NEAR(plan.legs[1].rotation, getFishAngle(Vec2(160, 382.5f), Vec2(1040, -270)) - 90, 1e-4);
}

TEST(FishWorld, PathTwoCrossesStraightByItsDrawTable) {
    struct Case {
        int draw;
        std::initializer_list<double> points;  // the draws of start and end after the table's
        Vec2 start, end;
    };
    // A side end uses two draws and a corner end three, the first being c. Draw 5 runs from corner
    // 5 to the diagonally opposite corner 8, and draw 8 from corner 7 to corner 6, so the draw is
    // not simply the number of the start corner.
    const Case cases[] = {
        {1, {0, 0, 0, 0}, {-240, -270}, {1040, -270}},  // left to right
        {2, {0, 0, 0, 0}, {1040, -270}, {-240, -270}},  // right to left
        {4, {0, 0, 0, 0}, {1040, -270}, {-240, -270}},  // right to left again
        {3, {0, 0, 0, 0}, {-320, 675}, {-320, -225}},   // above to below
        {5, {1, 0, 0, 1, 0, 0}, {-180, 225}, {935, -180}},
        {8, {1, 0, 0, 1, 0, 0}, {-180, -180}, {935, 225}},
    };
    for (const Case& c : cases) {
        // The time is drawn before the table: 0.5 of the way from 25 to 33 is 29. The cast is
        // needed because braces do not accept an int variable where a double is expected.
        ScriptedFishRandom random{0.5, double(c.draw)};
        for (double d : c.points) random.push(d);
        const SwimPlan plan = planSwimPath(2, Vec2(), kWin, random);
        ASSERT_EQ(plan.legs.size(), 1u);
        EXPECT_FLOAT_EQ(plan.legs[0].duration, 29) << "U(25, 33)";
        expectNear(plan.start, c.start, "start");
        expectNear(plan.legs[0].target, c.end, "end");
        EXPECT_NEAR(plan.rotation, getFishAngle(c.start, c.end) - 90, 1e-4);
    }
}

TEST(FishWorld, PathThreeArcsBetweenTheCornersOfOneEdge) {
    // top left (corner 5, c 1 at (-180, 225)) to top right (corner 6, c 1 at (935, 225))
    ScriptedFishRandom random{0, 5, 1, 0, 0, 1, 0, 0, 0.5, 0.5};
    // The draws are the duration (0 gives 13, 1 gives 18), the start corner, three for the start,
    // three for the end and one x for each control point. Halfway through the left half of the
    // window is 200, halfway through the right half 600; both ends lie at 225, so the control
    // points lie at 225 - 300 = -75.
    const SwimPlan top = planSwimPath(3, Vec2(), kWin, random);
    EXPECT_TRUE(top.curved);
    EXPECT_FLOAT_EQ(top.duration, 13);
    expectNear(top.start, Vec2(-180, 225), "start");
    expectNear(top.curve.endPosition, Vec2(935, 225), "end");
    expectNear(top.curve.controlPoint1, Vec2(200, -75), "first control point: left half, 300 below");
    expectNear(top.curve.controlPoint2, Vec2(600, -75), "second control point: right half");

    // bottom right (corner 8, c 0 at (575, -180)) to bottom left (corner 7, c 0 at (225, -135))
    ScriptedFishRandom bottom{1, 8, 0, 0, 0, 0, 1, 1, 0, 1};
    // The ends lie at -180 and -135, and the control height counts from the higher one: -135 + 300
    // = 165. The start is on the right, so its x draw of 0 gives the left end of the right half,
    // 400; the end's draw of 1 gives the right end of the left half, also 400.
    const SwimPlan arc = planSwimPath(3, Vec2(), kWin, bottom);
    EXPECT_FLOAT_EQ(arc.duration, 18);
    expectNear(arc.curve.controlPoint1, Vec2(400, 165), "start's half on the right, 300 above the higher end");
    expectNear(arc.curve.controlPoint2, Vec2(400, 165), "end's half on the left");
}

TEST(FishWorld, PathFourRunsThroughTwoInsidePoints) {
    ScriptedFishRandom random{0, 3, 0, 0, 4, 1, 0, 0, 0, 1, 1};
    // After a leading draw that is not checked here come side 3 with its two offsets, side 4 with
    // its two, and then a pair for each control point. Swapping the order of these draws would
    // move the expected points.
    const SwimPlan plan = planSwimPath(4, Vec2(), kWin, random);
    expectNear(plan.start, Vec2(-240, -270), "start");
    expectNear(plan.curve.endPosition, Vec2(1120, -270), "end");
    expectNear(plan.curve.controlPoint1, Vec2(160, 67.5f), "control 1");
    expectNear(plan.curve.controlPoint2, Vec2(640, 382.5f), "control 2");
}

TEST(FishWorld, TheSpawnerDrawAtItsBoundaries) {
    EXPECT_EQ(totalAppearWeight(), 1382);
    struct Case {
        int r, result;
    };
    // Each result owns as many values as its weight: 0 to 299 give 1 (weight 300) and 300 to 499
    // give 2 (weight 200). The range includes its upper end, so 1382 can be drawn although the
    // weights cover just 0 to 1381; that one value falls back to result 1.
    const Case cases[] = {{0, 1}, {299, 1}, {300, 2}, {499, 2}, {500, 3}, {1326, 17},
                          {1327, 18}, {1346, 18}, {1347, 19}, {1381, 19}, {1382, 1}};
    for (const Case& c : cases) {
        ScriptedFishRandom random{double(c.r)};
        EXPECT_EQ(drawSpawn(random), c.result) << c.r;
        EXPECT_EQ(random.asked[0], "i0..1382");
    }
}

TEST(FishWorld, FishLinesGoToTheirSidesInSingleFileOrThroughTheMiddle) {
    // line 1: type 3, four fish, from the left (-240, -270) to the right (1040, -270)
    ScriptedFishRandom one{3, 4, 3, 0, 0, 0, 0};
    const FishLine1 line = planFishLine1(kWin, one);
    EXPECT_EQ(line.type, 3);
    EXPECT_EQ(line.count, 4);
    expectNear(line.end, Vec2(1040, -270), "the opposite side");
    // The two ends are 1280 points apart on one height, so the crossing takes 25.6 seconds at 50 a
    // second.
    EXPECT_FLOAT_EQ(line.moveTime, 1280.0f / 50);
    EXPECT_FLOAT_EQ(line.rotation, 0) << "heading 90";
    // The fish with index 2 waits two gaps of 112 points, which is 4.48 seconds. The spacing comes
    // from delays alone.
    EXPECT_FLOAT_EQ(line.delayOf(2, 100), 2 * 112.0f / 50) << "1.12 widths apart at 50 a second";

    struct Case {
        int side, endSide;
    };
    // In the second line the two sides add up to 5: above goes to the right and below to the left.
    // The first line pairs them differently, left with right. The start and end draws are not
    // queued, so they take the low ends.
    for (const Case c : {Case{1, 4}, Case{2, 3}, Case{3, 2}, Case{4, 1}}) {
        ScriptedFishRandom two{7, double(c.side)};
        EXPECT_EQ(planFishLine2(kWin, two).endSide, c.endSide) << c.side;
    }

    // line 2 from below: offsets ox -40..40, oy -150..-10, swapped at the middle
    ScriptedFishRandom two{7, 2, 0, 0, 0.5, 0.5, 0, 0};
    // Each of the seven fish takes three draws in this order: ox, oy and the turn. The first one
    // gets offsets of its own, so that a swap of the two shows.
    for (int i = 0; i < 7; ++i) {
        two.push(i == 0 ? 30 : -40);
        two.push(i == 0 ? -20 : -150);
        two.push(0.5);
    }
    const FishLine2 below = planFishLine2(kWin, two);
    ASSERT_EQ(below.fish.size(), 7u);
    // Eight draws come before the fish: the 7, the side and two each for start, middle and end.
    // The first fish's offsets are therefore the ranges at 8 and 9.
    EXPECT_EQ(two.asked[8], "i-40..40");
    EXPECT_EQ(two.asked[9], "i-150..-10");
    const FishLine2Fish& f = below.fish[0];
    expectNear(f.p0, below.start + Vec2(30, -20), "p0");
    // Around the middle the offset (30, -20) becomes (-20, 30), so a shoal that is long in y at
    // the ends is long in x there.
    expectNear(f.p1, below.mid + Vec2(-20, 30), "p1: the offsets swapped");
    expectNear(f.p2, below.end + Vec2(30, -20), "p2");
    EXPECT_FLOAT_EQ(f.turn, 0.45f);
    EXPECT_NEAR(f.move1, f.p0.distance(f.p1) / 50, 1e-4);
}

TEST(FishWorld, TheFormationCycle) {
    ScriptedFishRandom random{4};
    EXPECT_EQ(nextShoalIndex(0, random), 4) << "the first is drawn";
    EXPECT_EQ(random.asked[0], "i1..7");
    EXPECT_EQ(nextShoalIndex(4, random), 5);
    EXPECT_EQ(nextShoalIndex(7, random), 1);
    // The table skips formation 6, so indexes 6 and 7 stand for 7 and 8. Entry 0 is padding,
    // because the indexes start at 1.
    const int formations[] = {0, 1, 2, 3, 4, 5, 7, 8};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(formationOfShoalIndex(i), formations[i]);
}

TEST(FishWorld, TheWhirlpoolStep) {
    const Vec2 centre(400, 225);
    struct Case {
        float t;
        bool turning;
        Vec2 position;
        float rotation;
    };
    const float sweep = 2 * kPi;
    // The angle runs clockwise from straight above, so a quarter of the full sweep puts the fish
    // to the right of the centre, moving down: heading 180, rotation 90. Without turning, the fish
    // sits at the angle where the sweep ends, which after a full circle is the top again.
    const Case cases[] = {
        {0, true, {400, 325}, 0},         // straight above the centre, facing right
        {0.25f, true, {500, 225}, 90},    // a quarter turn clockwise
        {0.5f, true, {400, 125}, 180},
        {0.3f, false, {400, 325}, 33},    // not turning: at the sweep's end angle, rotation kept
    };
    for (const Case& c : cases) {
        const WhirlpoolStep s = whirlpoolAt(centre, 100, 0, sweep, 0, c.turning, c.t);
        expectNear(s.position, c.position, "whirlpool");
        // A step that does not turn leaves the rotation to the node, so the 33 in the table is not
        // compared; `turns` carries that answer.
        if (c.turning) {
            EXPECT_NEAR(s.rotation, c.rotation, 0.01);
        }
        EXPECT_EQ(s.turns, c.turning);
    }
    // Halfway through, the radius is 100 + 50 * 0.5 = 125 and the fish is straight below the
    // centre, at 225 - 125 = 100.
    const WhirlpoolStep grown = whirlpoolAt(centre, 100, 50, sweep, 0, true, 0.5f);
    expectNear(grown.position, Vec2(400, 100), "the radius grows by radiusSpeed over the action");
}

TEST(FishWorld, BulletRunsToTheWallsAndTheirTurns) {
    struct Case {
        Vec2 start;
        float heading;
        float time;
        bool side;
        float newRotation;  // after the turn
    };
    // Bullets fly at 300 a second, so 45 degrees gives 212.132 on each axis. From (300, 200)
    // heading -135 the bottom takes 200 / 212.132 = 0.9428 seconds and the left edge 1.414, so the
    // bottom is next. From (200, 200) both take 0.9428.
    const Case cases[] = {
        {{400, 30}, 0, 1.4f, false, 450},        // straight up, back down
        {{600, 30}, 45, 0.9428f, true, 585},     // off the right edge to heading 315
        {{100, 300}, 270, 0.3333f, true, 360},   // left, comes back heading 90
        {{400, 400}, 180, 1.3333f, false, 270},  // down, back up
        {{300, 200}, -135, 0.9428f, false, 585}, // down-left: the bottom first, then heading -45
        {{200, 200}, -135, 0.9428f, true, 405},  // both walls at once: the side wins, heading 135
    };
    for (const Case& c : cases) {
        Vec2 v = bulletVelocity(c.heading);
        const BulletRun run = bulletMoveTime(c.start, v, kWin);
        EXPECT_NEAR(run.time, c.time, 1e-3) << c.heading;
        EXPECT_EQ(run.nextWallIsSide, c.side) << c.heading;
        // bulletTurn changes the velocity it is given, so a copy is kept to show that just the
        // component towards the wall changes sign.
        const Vec2 before = v;
        // A bullet's rotation is its heading plus 270, and the result is on the same scale: 450
        // stands for heading 180.
        EXPECT_NEAR(bulletTurn(c.heading + 270, run.nextWallIsSide, v), c.newRotation, 1e-3) << c.heading;
        EXPECT_FLOAT_EQ(v.x, c.side ? -before.x : before.x);
        EXPECT_FLOAT_EQ(v.y, c.side ? before.y : -before.y);
    }
    const Vec2 v = bulletVelocity(45);
    EXPECT_NEAR(v.x, 212.132f, 1e-3);
    EXPECT_NEAR(v.y, 212.132f, 1e-3);
}

TEST(FishWorld, BulletsStayInTheWindowFromAnyStart) {
    expectNear(clampIntoWindow(Vec2(-10, 500), kWin), Vec2(0, 450), "onto the corner");
    expectNear(clampIntoWindow(Vec2(300, -3), kWin), Vec2(300, 0), "onto the bottom edge");
    struct Case {
        Vec2 at;
        float heading;
        float heading2;  // after the turn away from the edge
    };
    // An edge turns a bullet only if it points out through it: at (800, 100) heading 45 mirrors to
    // 315, and at (800, 450) both components flip to give 225. On the bottom edge heading 0
    // already leads inwards and stays.
    const Case cases[] = {
        {{0, 100}, 270, 90},      // on the left edge, pointing out
        {{800, 100}, 45, 315},    // on the right edge
        {{300, 450}, 0, 180},     // on the top edge
        {{800, 450}, 45, 225},    // a corner turns both
        {{300, 0}, 0, 0},         // pointing in: kept
    };
    for (const Case& c : cases) {
        Vec2 v = bulletVelocity(c.heading);
        const float rotation = turnAwayFromEdge(c.at, c.heading + 270, v, kWin);
        // Adding 720 before fmod keeps the dividend positive, since fmod takes the sign of its
        // first argument and a negative heading would not match the table.
        const float heading = std::fmod(rotation - 270 + 720, 360.0f);
        EXPECT_NEAR(heading, c.heading2, 1e-3) << c.at.x << "," << c.at.y;
        const BulletRun run = bulletMoveTime(c.at, v, kWin);
        EXPECT_LT(run.time, 10000) << "a run that ends at a wall";
        // The time must be to the wall ahead, not the one the bullet stands on. From (0, 100) at
        // heading 90 that is 800 / 300, about 2.67 seconds.
        EXPECT_GT(run.time, 0);
    }
}

TEST(FishWorld, CannonLevelsAndMuzzlesPerSeat) {
    EXPECT_EQ(nextPaoLevel(10, 10, true), 1);
    EXPECT_EQ(nextPaoLevel(1, 10, false), 10);
    EXPECT_EQ(nextPaoLevel(3, 10, true), 4);
    EXPECT_EQ(nextPaoLevel(3, 10, false), 2);
    // Adding one to the largest int is undefined, so the wrap to 1 has to be decided before the
    // sum.
    EXPECT_EQ(nextPaoLevel(2147483647, 2147483647, true), 1) << "no overflow past the largest int";
    EXPECT_EQ(nextPaoLevel(1, 2147483647, false), 2147483647);

    struct Case {
        int seat;
        float heading;
        float partAngle;
        Vec2 muzzle;
    };
    const float s20 = 21 * std::sin(20 * kPi / 180), c20 = 21 * std::cos(20 * kPi / 180);
    // The muzzle lies 21 points from the cannon along the part angle. Seats 0 and 1 use the
    // heading itself, seats 2 and 3 add 180: heading 200 on seat 3 becomes 380, which points the
    // same way as 20.
    const Case cases[] = {
        {0, 0, 0, {100, 71}},
        {1, 90, 90, {121, 50}},
        {2, 180, 360, {100, 71}},  // the top seats' muzzle lies behind the aim
        {3, 200, 380, {100 + s20, 50 + c20}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(cannonPartAngle(c.heading, c.seat), c.partAngle) << c.seat;
        expectNear(muzzlePoint(Vec2(100, 50), c.heading, c.seat), c.muzzle, "muzzle");
    }
}

TEST(FishWorld, CountsFromFloatsAreRoundedToFourDecimalsFirst) {
    EXPECT_EQ(shotsLeft(0.3f, 0.1f), 3) << "0.3 / 0.1 is 2.9999999 in floats";
    EXPECT_EQ(shotsLeft(1.0f, 1.0f), 1);
    EXPECT_EQ(shotsLeft(2.99f, 1.0f), 2) << "truncated toward zero";
    EXPECT_EQ(shotsLeft(-2.5f, 1.0f), -2);
    struct Case {
        float win, price;
        int coins;
    };
    // Unlike shotsLeft, this count does not cut the fraction off: 8 / 3 and 2.5 / 1 both give 3.
    // It stays between 0 and 9999.
    const Case cases[] = {{8, 0.5f, 16}, {8, 3, 3}, {0.25f, 0.1f, 3}, {2.5f, 1, 3}, {1e9f, 1, 9999}, {-4, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(judgementCoins(c.win, c.price), c.coins) << c.win << "/" << c.price;

    struct Robot {
        int level, multiple, coins;
    };
    // 142 * 70 is 9940 and just fits, 143 * 70 is 10010 and is capped. The largest int times 70
    // does not fit an int, so the cap must not depend on such a product.
    const Robot robots[] = {{2, 70, 140}, {142, 70, 9940}, {143, 70, 9999}, {2147483647, 70, 9999}, {0, 70, 0}, {-3, 2, 0}};
    for (const Robot& r : robots) EXPECT_EQ(robotCatchCoins(r.level, r.multiple), r.coins) << r.level << " x " << r.multiple;
}

TEST(FishWorld, CoinRowsCentredOnTheFish) {
    struct Case {
        int count, tens, ones, first;
    };
    // `first` is the offset that centres the row: 23 makes 2 tens and 3 ones, five coins, so the
    // offsets start at -2. Ten is a single coin at offset 0.
    const Case cases[] = {{23, 2, 3, -2}, {0, 0, 0, 0}, {10, 1, 0, 0}, {9, 0, 9, -4}, {-5, 0, 0, 0}};
    for (const Case& c : cases) {
        const CoinRow row = coinRow(c.count);
        EXPECT_EQ(row.tens, c.tens) << c.count;
        EXPECT_EQ(row.ones, c.ones) << c.count;
        EXPECT_EQ(row.first, c.first) << c.count;
    }
    const CoinRow row = coinRow(23);
    // Offsets count from right to left: coin 0 stands at 300 + 46 = 346 and coin 4 at 254. The
    // ones have the low indexes and the tens the high ones, so the tens end up on the left, as in
    // a written number.
    EXPECT_FLOAT_EQ(row.xOf(0, 300, 20), 300 + 2 * 1.15f * 20);
    EXPECT_FLOAT_EQ(row.xOf(4, 300, 20), 300 - 2 * 1.15f * 20);
    EXPECT_FALSE(row.isTen(2));
    EXPECT_TRUE(row.isTen(3));
}

TEST(FishWorld, DyingRunsAndSwimFramesByType) {
    struct Case {
        int type;
        size_t frames;
        const char* first;
    };
    const Case cases[] = {{6, 9, "images/FISH_6_10.png"}, {8, 8, "images/FISH_8_40.png"},
                          {1, 7, "images/FISH_1_08.png"}, {5, 8, "images/FISH_5_17.png"}};
    for (const Case& c : cases) {
        const auto names = dieFrameNames(c.type);
        ASSERT_EQ(names.size(), c.frames) << c.type;
        EXPECT_EQ(names[0], c.first);
    }
    // The nine frames of type 6 are three names played three times, so index 3 is the first name
    // again.
    EXPECT_EQ(dieFrameNames(6)[3], "images/FISH_6_10.png") << "the run repeated";
    EXPECT_TRUE(dieFrameNames(0).empty());
    // The names count from 1, so index 11 is frame 12. These names carry no "images/" prefix,
    // unlike the dying frames.
    EXPECT_EQ(swimFrameNames(5)[11], "FISH_5_12.png");
    EXPECT_EQ(swimFrameNames(8).size(), 39u);

    EXPECT_EQ(dyingSounds(3), std::vector<std::string>{"Sound/fishing/Effect/FishDying03.mp3"});
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(dyingSounds(9), (std::vector<std::string>{"Sound/fishing/Effect/FishDying09.mp3",
                                                        "Sound/fishing/Effect/FISHHitFish09.mp3"}));
    EXPECT_TRUE(dyingSounds(14).empty());
    EXPECT_EQ(dyingSounds(17), std::vector<std::string>{"Sound/fishing/Effect/FISHHitFish17.mp3"});
}

class FishActionsTest : public gctest::EngineTest {};

TEST_F(FishActionsTest, TheBezierRunAddsUpWithAConcurrentMoveAndTurnsAlongIt) {
    engine::Node* fish = engine::Node::create();
    scene->addChild(fish);
    fish->setPosition(100, 100);
    // The points are absolute: the end, then the two control points. Halfway, the curve's y is
    // (100 + 3 * 200 + 3 * 200 + 100) / 8 = 175 and its x is 200.
    engine::BezierConfig curve{{300, 100}, {150, 200}, {250, 200}};
    fish->runAction(RotateWithBZAction::create(1, curve));
    // Two actions move the same node, so the curve has to add its steps to the current position.
    // If it wrote its own points, the 25 that this move has added by the middle would be lost.
    fish->runAction(engine::MoveBy::create(1, Vec2(0, 50)));
    advance(0.5f);
    expectNear(fish->getPosition(), Vec2(200, 175 + 25), "the curve's middle plus half the move");
    EXPECT_NEAR(fish->getRotation(), 0, 2) << "turned along the curve, which runs level at its middle";
    advance(0.6f);
    expectNear(fish->getPosition(), Vec2(300, 150), "the curve's end plus the whole move");
}

TEST_F(FishActionsTest, ABezierStepThatDoesNotMoveKeepsTheRotation) {
    engine::Node* fish = engine::Node::create();
    scene->addChild(fish);
    fish->setPosition(100, 100);
    fish->setRotation(33);
    // Start, controls and end are one point, so no direction can be taken. A heading from two
    // equal points is 0 and would turn the fish to -90; instead the 33 must stay.
    fish->runAction(RotateWithBZAction::create(1, engine::BezierConfig{{100, 100}, {100, 100}, {100, 100}}));
    advance(0.5f);
    EXPECT_FLOAT_EQ(fish->getRotation(), 33);

    engine::Node* mover = engine::Node::create();
    scene->addChild(mover);
    mover->setPosition(0, 0);
    mover->runAction(RotateWithBZAction::create(1, engine::BezierConfig{{100, 0}, {30, 0}, {70, 0}}));
    advance(0.5f);
    EXPECT_NEAR(mover->getRotation(), 0, 1e-3) << "moving right: heading 90, rotation 0";
}

TEST_F(FishActionsTest, TheWhirlpoolMovesItsNodeRound) {
    engine::Node* fish = engine::Node::create();
    scene->addChild(fish);
    // One turn in 4 seconds: after 1 second the fish is a quarter round, on the right of the
    // centre and heading down.
    fish->runAction(whirlpoolAction::create(4, 1, Vec2(400, 225), 100, 0, true, 0));
    advance(1);
    expectNear(fish->getPosition(), Vec2(500, 225), "a quarter of the way round");
    EXPECT_NEAR(fish->getRotation(), 90, 0.01);
}

}  // namespace
