// Helpers that the table scenes of the seat games share and that touch no node: the room label
// and the deal order.
#pragma once

#include <string>
#include <vector>

// The room label: "<name>(抽水:<commission x 100>%)", the product a float truncated to an integer
// (0.1 gives 10, 0.125 gives 12), the whole cut to fit a 128-byte buffer. A commission whose
// product is not a finite number within the range of int shows 0.
std::string seatRoomLabel(const std::string& name, float commission);

