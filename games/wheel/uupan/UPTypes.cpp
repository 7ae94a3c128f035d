/*
 * Works out the wheel's answers from the winning number: resultTypeOf splits it into its groups,
 * and areaCovers and winningAreas both build on that split, so what pays and what blinks agree.
 * spinPlan turns a number into a ring movement through the angle table. The functions keep no
 * state and can be called in any order.
 */
#include "games/wheel/uupan/UPTypes.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "games/wheel/WheelRules.h"

namespace UP {

namespace {
// Indexed by the number itself, so the entries must stay in number order: 17, for example, stands
// at 287 degrees.
constexpr std::array<float, kNumberCount> kAngles = {
    5,   141, 307, 25,  326, 181, 268, 64,  210, 103,  // 0 to 9
    190, 229, 44,  249, 122, 345, 161, 287, 83,  336,  // 10 to 19
    132, 316, 93,  200, 171, 297, 15,  258, 54,  74,   // 20 to 29
    219, 112, 355, 151, 278, 34,  239,                 // 30 to 36
};
constexpr float kLaps = 1080;
constexpr float kDegreesPerSecond = 70;
}  // namespace

const std::array<int, 18> UP_RED_NUMBERS = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

bool isRed(int n) { return std::find(UP_RED_NUMBERS.begin(), UP_RED_NUMBERS.end(), n) != UP_RED_NUMBERS.end(); }

UPResultType resultTypeOf(int n) {
    UPResultType t;
    t.number = n;
    // Zero and values off the wheel leave with only the number set; their groups stay 0 and match
    // no group area.
    if (n <= 0 || n >= kNumberCount) return t;
    t.bigSmall = n >= 19 ? 1 : 2;
    t.colour = isRed(n) ? 1 : 2;
    t.oddEven = n % 2 == 1 ? 1 : 2;
    // The - 1 keeps 12 in the first dozen: 11 / 12 + 1 = 1, while 13 gives 12 / 12 + 1 = 2.
    t.dozen = (n - 1) / 12 + 1;
    t.column = n % 3 == 0 ? 3 : n % 3;
    return t;
}

bool areaCovers(int area, int n) {
    if (!isNumber(n)) return false;
    if (area >= 0 && area <= 36) return area == n;
    if (n == 0) return false;
    const UPResultType t = resultTypeOf(n);
    switch (area) {
        case UP_BIG: return t.bigSmall == 1;
        case UP_SMALL: return t.bigSmall == 2;
        case UP_ODD: return t.oddEven == 1;
        case UP_EVEN: return t.oddEven == 2;
        case UP_RED: return t.colour == 1;
        case UP_BLACK: return t.colour == 2;
        case UP_DOZEN_1: case UP_DOZEN_2: case UP_DOZEN_3: return t.dozen == area - UP_DOZEN_1 + 1;
        case UP_COLUMN_1: case UP_COLUMN_2: case UP_COLUMN_3: return t.column == area - UP_COLUMN_1 + 1;
        default: return false;
    }
}

std::vector<int> winningAreas(int n) {
    if (!isNumber(n)) return {};
    if (n == 0) return {0};
    // 17 gives 17, 38 (small), 42 (black), 39 (odd), 44 (second dozen) and 47 (second column).
    const UPResultType t = resultTypeOf(n);
    return {n,
            t.bigSmall == 1 ? int(UP_BIG) : int(UP_SMALL),
            t.colour == 1 ? int(UP_RED) : int(UP_BLACK),
            t.oddEven == 1 ? int(UP_ODD) : int(UP_EVEN),
            UP_DOZEN_1 + t.dozen - 1,
            UP_COLUMN_1 + t.column - 1};
}

float getRotationByResult(int n) {
    if (!isNumber(n)) {
        engine::log("UPGameLayer::getRotationByResult get a wrong value");
        return kAngles[0];
    }
    return kAngles[size_t(n)];
}

SpinPlan spinPlan(float ringRotation, int number) {
    float r = ringRotation;
    while (r > 360) r -= 360;
    SpinPlan plan;
    // Taking off the current angle makes the ring stop on the number's own angle. From 370 to
    // number 0, r is 10, the turn is 5 + 1080 - 10 = 1075 and the end 1445, four full turns plus
    // 5.
    plan.turn = getRotationByResult(number) + kLaps - r;
    plan.seconds = plan.turn / kDegreesPerSecond;
    plan.endRotation = ringRotation + plan.turn;
    return plan;
}

int getCanChipIn(double gold, double betTotal, float areaStake, float chip, double maxTotal, double maxArea) {
    using wheel::BetRefusal;
    // The fields follow BetValues, not this function's parameters: each stake sits beside its own
    // limit.
    const wheel::BetValues values{gold, chip, double(areaStake), maxArea, betTotal, maxTotal};
    switch (wheel::checkBet(values, {BetRefusal::Money, BetRefusal::Total, BetRefusal::Area})) {
        case BetRefusal::Money: return 3;
        case BetRefusal::Total: return 2;
        case BetRefusal::Area: return 1;
        case BetRefusal::None: break;
    }
    return 0;
}

}  // namespace UP
