#include "games/banker/BankerFields.h"

#include <cmath>

#include "core/net/NetMessage.h"

namespace banker {

namespace {
constexpr double kIntegerLimit = 1e9;
}

double numberOf(const char* text) {
    const double value = NetMessage::stringToDouble(text);
    return std::isfinite(value) ? value : 0;
}

float floatOf(const char* text) {
    const double value = numberOf(text);
    if (std::fabs(value) > 3.0e38) return 0;
    return float(value);
}

int integerOfNumber(double value) {
    if (!std::isfinite(value)) return 0;
    if (value > kIntegerLimit) return int(kIntegerLimit);
    if (value < -kIntegerLimit) return int(-kIntegerLimit);
    return int(value);
}

int integerOfFloatText(const char* text) { return integerOfNumber(NetMessage::stringToDouble(text)); }

std::vector<std::string> splitWhole(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (;;) {
        const size_t at = text.find(separator, begin);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

}  // namespace banker
