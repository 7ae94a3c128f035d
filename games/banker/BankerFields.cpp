/*
 * Turns message texts and doubles into finite floats and bounded integers, and refusal codes into
 * text keys. The text readers start from NetMessage::stringToDouble, and the checks come before
 * each narrowing cast, because casting an out-of-range double is undefined in C++.
 */
#include "games/banker/BankerFields.h"

#include <cmath>

#include "core/net/NetMessage.h"

namespace banker {

namespace {
// Fits a 32-bit int, whose largest value is 2147483647, so both casts of the limit are exact.
constexpr double kIntegerLimit = 1e9;
}

double numberOf(const char* text) {
    const double value = NetMessage::stringToDouble(text);
    return std::isfinite(value) ? value : 0;
}

float floatOf(const char* text) {
    const double value = numberOf(text);
    // The bound lies just under the largest float, about 3.4e38; a value of 3.2e38 already gives
    // 0.
    if (std::fabs(value) > 3.0e38) return 0;
    return float(value);
}

int integerOfNumber(double value) {
    if (!std::isfinite(value)) return 0;
    if (value > kIntegerLimit) return int(kIntegerLimit);
    if (value < -kIntegerLimit) return int(-kIntegerLimit);
    return int(value);
}

// Skips numberOf because integerOfNumber makes the non-finite check itself; -2.7 becomes -2.
int integerOfFloatText(const char* text) { return integerOfNumber(NetMessage::stringToDouble(text)); }

const char* errorKey(int code) {
    switch (code) {
        case 52: return "bjl_nomoney";
        case 53: return "bjl_up_common_can_chip";
        case 54: return "bjl_up_area_can_chip";
        case 55: return "bjl_up_zxp_can_chip";
        case 56: return "bjl_applying_or_in_banker";
        case 57: return "bjl_nomoney_apply_banker";
        case 58: return "bjl_bankerlist_is_full";
        case 59: return "bjl_chip_paijushu_error";
        case 60: return "bjl_notin_xiazhu";
        case 61: return "bjl_banker_cannot_chip";
        case 62: return "bjl_upspeed_apply_banker";
        case 63: return "bjl_upspeed_apply_playerlist";
        default: return "bjl_other_error";  // 51 and every other code
    }
}

}  // namespace banker
