// Baccarat's picture tables; the card pictures are the shared CardPicTable.
#pragma once

#include <array>
#include <string>

// Plain chips by chip index, for a value without a picture of its own (drawn with its value).
extern const std::array<std::string, 6> BJLChipPicTable;
// The chips of the values 1, 5, 10, 50, 100, 500, in this order.
extern const std::array<std::string, 6> BJLChipValuePicTable;
// The chip buttons 1 to 6 (the buttons take their pictures from the layout).
extern const std::array<std::string, 6> BJLChipButtonPicTable;
// Beads by Point_Result: banker, player, tie.
extern const std::array<std::string, 3> BJLBeadPicTable;
