/*
 * Draws the id one character at a time from a fixed alphabet; the Guid handed between the steps
 * carries no data.
 */
#include "core/config/XGUID.h"

#include "engine/platform/Random.h"

namespace {
const char kAlphabet[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Leaves out the literal's terminating zero: 63 - 1 = 62, so the highest index drawn is 61.
constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;
constexpr int kIdLength = 32;
}  // namespace

void XGUID::CreateGuid(Guid& /*guid*/) {}

std::string XGUID::GuidToString(const Guid& /*guid*/) {
    std::string id;
    id.reserve(kIdLength);
    for (int i = 0; i < kIdLength; ++i) id += kAlphabet[engine::random(0, kAlphabetSize - 1)];
    return id;
}

std::string XGUID::CreateGuidString() {
    Guid guid;
    CreateGuid(guid);
    return GuidToString(guid);
}
