/*
 * Draws come from a replaceable function kept in one function-local static, built on first use,
 * with rand() answering while it is empty.
 */
#include "games/shuihu/ShuihuRandom.h"

#include <cstdlib>
#include <utility>

namespace {
ShuihuRandom::Source& hook() {
    static ShuihuRandom::Source source;
    return source;
}
}  // namespace

namespace ShuihuRandom {

int next() {
    const Source& source = hook();
    return source ? source() : std::rand();
}

void seed(unsigned value) { std::srand(value); }

void setSource(Source source) { hook() = std::move(source); }

}  // namespace ShuihuRandom
