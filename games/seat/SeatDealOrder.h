// The order in which a seat table deals: a list of server seats, one entry per card of one pass
// (the scene repeats it for every card of the hand). Counts above five are taken as five.
#pragma once

#include <vector>

// Jinhua, niuniu and three-card points: backward from the banker, banker first, then banker - 1
// ... banker + 1 (mod count). Without a banker (-1) the seats go from count - 1 down to 0; a
// banker below -1 is logged and taken as none.
std::vector<int> dealOrderFromBanker(int playerCount, int banker);

// Texas hold'em: forward from the banker, seat (i + banker) mod count. A banker below 0 is logged
// and taken as seat 0.
std::vector<int> dealOrderAfterBanker(int playerCount, int banker);
