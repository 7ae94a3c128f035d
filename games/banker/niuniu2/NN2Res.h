// Banker niuniu's picture tables; the card pictures are the shared CardPicTable.
#pragma once

#include <array>
#include <string>

#include "games/banker/niuniu2/NN2Types.h"

// Plain chips by chip index, for a value without a picture of its own (drawn with its value).
extern const std::array<std::string, 6> NN2ChipPicTable;
// The chips of the values 1, 5, 10, 50, 100, 500, in this order.
extern const std::array<std::string, 6> NN2ChipValuePicTable;
// The chip buttons 1 to 6 (the buttons take their pictures from the layout).
extern const std::array<std::string, 6> NN2ChipButtonPicTable;
// The hand-type pictures by NN2_CardType; no niu has none (its hand shows on the other node).
extern const std::array<std::string, NN2_CardTypeCount> NN2CardTypePicTable;
