// The two grab tables as the type list of the typed tests that run on both: niuniu and the
// three-card points game, each with its fixture's traits.
#pragma once

#include <gtest/gtest.h>

#include "tests/games/seat/niuniu/NNTableFixture.h"
#include "tests/games/seat/points/YETableFixture.h"

namespace grabtest {
using Tables = ::testing::Types<nntest::NNTraits, yetest::YETraits>;
}  // namespace grabtest
