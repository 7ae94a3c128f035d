// Readers of the banker tables' fields on top of the shared ones (games/session/SessionFields.h):
// numbers that never come back non-finite, integers of numbers that never overflow, and lists cut
// whole (the queue and the player list may hold more than the 30 pieces a NetMessage splits).
#pragma once

#include <string>
#include <vector>

#include "games/session/SessionFields.h"

namespace banker {

// The text as a double, 0 for a text that reads as infinite or not a number.
double numberOf(const char* text);
// The same, narrowed to a float; 0 where the float would not be finite.
float floatOf(const char* text);
// A number cut toward zero to an integer, 0 for a non-finite one and clamped to +-1e9, so no
// conversion overflows.
int integerOfNumber(double value);
// "int of float": the text read as a number and cut to an integer, as integerOfNumber.
int integerOfFloatText(const char* text);

// The text key of a refusal code of the banker tables (51 to 63; any other code is 51's).
const char* errorKey(int code);

}  // namespace banker
