// Baccarat's server texts that the delegate, scene and session tests share: a login of "me" with
// 1000 coins and a room of the chips 1, 5, 10, 50, 100, 500 with the system as banker.
#pragma once

#include <string>

namespace bjlwire {

inline const char* const kLogin = "1@s1&me&x&1000&5";
// name#commission#bottom price#enter gold#free#betting#opening#chips#banker need#player limit#
// area limit#banker rounds#apply interval ms#list interval ms
inline const char* const kParams = "Hall#0.05#1#100#5#15#10#1,5,10,50,100,500#1000#5000#2000#10#3000#5000";
inline const char* const kBanker = "-9#100000#3#250.5";
inline const float kChipValues[6] = {1, 5, 10, 50, 100, 500};
inline const char* const kTotals = "1,40.5,3,4,5,6,7";
inline const char* const kCounts = "0,0,0,0,0,0;0,0,3,0,0,0;;;;;0,0,0,0,0,1";
// Player 1, 2, 3; banker 14, 15 (a 0 dropped); banker win 30, commission 1.5; own win 40,
// commission 2; gold 1040; result total 55.
inline const char* const kResult = "1,2,3;14,15,0;30;1.5;40;2;1040;55";

// A room message of the phase with the points and the road given (newest first), the own bet 10
// on the banker, can-bet values 1 to 7, and the totals, counts and result (of above unless given).
inline std::string roomMessageWith(int phase, const std::string& points, const std::string& road,
                                   const std::string& result = kResult) {
    return "5@1&" + std::to_string(phase) + "&8.7&R1&" + kParams + "&" + kBanker + "&1,2,3,4,5,6,7&0,10,0,0,0,0,0&" +
           points + "&" + road + "&" + kTotals + "&" + kCounts + "&" + result;
}
// Points 98 then 07 (newest first), road a0 e1 (newest first).
inline std::string roomMessage(int phase) { return roomMessageWith(phase, "9807", "a0e1"); }

}  // namespace bjlwire
