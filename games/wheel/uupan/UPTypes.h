// The roulette plate's constants and pure rules: the 49 betting areas and the numbers each covers,
// the breakdown of a winning number, the ring's angle of each number, the plan of a spin and the
// table's chip rule.
#pragma once

#include <array>
#include <vector>

namespace UP {

constexpr const char* kName = "roulette plate";
constexpr int kNumberCount = 37;  // 0 to 36
constexpr int kAreaCount = 49;    // UP_RESULT_NUM 0 to 48
constexpr bool isNumber(int n) { return n >= 0 && n < kNumberCount; }
constexpr bool isArea(int a) { return a >= 0 && a < kAreaCount; }

enum UP_RESULT_NUM {
    UP_BIG = 37,
    UP_SMALL = 38,
    UP_ODD = 39,
    UP_EVEN = 40,
    UP_RED = 41,
    UP_BLACK = 42,
    UP_DOZEN_1 = 43,
    UP_DOZEN_2 = 44,
    UP_DOZEN_3 = 45,
    UP_COLUMN_1 = 46,
    UP_COLUMN_2 = 47,
    UP_COLUMN_3 = 48,
};

extern const std::array<int, 18> UP_RED_NUMBERS;
bool isRed(int n);

// The breakdown of a winning number; every part 0 for number 0.
struct UPResultType {
    int number = 0;
    int bigSmall = 0;   // 1 big (19 to 36), 2 small (1 to 18)
    int colour = 0;     // 1 red, 2 black
    int oddEven = 0;    // 1 odd, 2 even
    int dozen = 0;      // 1, 2, 3
    int column = 0;     // 1 (n mod 3 = 1), 2 (n mod 3 = 2), 3 (n mod 3 = 0)
};
UPResultType resultTypeOf(int n);
// Whether the area pays when n wins.
bool areaCovers(int area, int n);
// The areas that blink for a winning number: the number, then big or small, red or black, odd or
// even, the dozen and the column; only the number for 0.
std::vector<int> winningAreas(int n);

// The ring's angle of a number, in degrees; 5 (number 0's) for a value outside 0 to 36.
float getRotationByResult(int n);

// A spin of the ring from its rotation to a number: the angle to turn (three turns and the way to
// the number's angle), its duration at 70 degrees a second on average, and the rotation it ends on.
struct SpinPlan {
    float turn = 0;
    float seconds = 0;
    float endRotation = 0;
};
SpinPlan spinPlan(float ringRotation, int number);
// The eased turn: at normalised time t the ring stands at start + angle x (2t - t x t).
inline float easedTurn(float t) { return 2 * t - t * t; }

// The table's chip rule: 3 the chip is above the balance, 2 the stakes' total would pass its
// limit, 1 the area's stake would; 0 allowed (a limit reached exactly is allowed).
int getCanChipIn(double gold, double betTotal, float areaStake, float chip, double maxTotal, double maxArea);

}  // namespace UP
