// Helpers that the table scenes of the seat games share and that touch no node: the room label
// and the deal order.
#pragma once

#include <string>
#include <vector>

// The room label: "<name>(抽水:<commission x 100>%)", the product a float truncated to an integer
// (0.1 gives 10, 0.125 gives 12), the whole cut to fit a 128-byte buffer. A commission whose
// product is not a finite number within the range of int shows 0.
std::string seatRoomLabel(const std::string& name, float commission);

// The seats of one pass of the deal in jinhua, niuniu and three-card points: backward from the
// banker over the seats 0 to playerCount - 1, for n from playerCount - 1 down to 0 the seat
// (n + banker + 1) reduced by playerCount until it is below playerCount; the banker first, then
// banker - 1 ... banker + 1. A banker outside 0 to 4 (-1: none) gives playerCount - 1 down to 0.
// The count is used within 0 to 5.
std::vector<int> backwardDealOrder(int playerCount, int banker);
