// Banker niuniu's server texts that the delegate, scene and session tests share: a login of "me"
// with 800 coins and the server's can-chip number 300, and a room of the chips 1, 5, 10, 50, 100,
// 500 with the system as banker.
#pragma once

#include <string>

namespace nn2wire {

inline const char* const kLogin = "1@s1&me&x&800&5&300";
inline const char* const kParams = "Hall#0.05#1#100#5#15#10#1,5,10,50,100,500#1000#5000#2000#10#3000#5000";
inline const char* const kBanker = "-9#100000#3#250.5";
inline const char* const kTotals = "40.5,2,3,4";
inline const char* const kCounts = "0,0,3,0,0,0;0,1;;0,0,0,0,0,1";
// A hand: five cards, the type, a value not used, the win flag.
inline std::string hand(const char* cards, int type, bool won) {
    return std::string(cards) + "," + std::to_string(type) + ",3," + (won ? "1" : "0");
}
// Tian niuniu won, Di niu 3 lost, Xuan no niu lost, Huang niu 9 won, the banker niu 5; banker
// win 30, commission 1.5; own win 40, commission 2; gold 840; result total 45.
inline std::string result(const char* bankerWin = "30") {
    return hand("1,14,27,40,13", 10, true) + ";" + hand("2,15,28,41,3", 3, false) + ";" + hand("4,17,30,43,5", 0, false) +
           ";" + hand("6,19,32,45,7", 9, true) + ";" + hand("8,21,34,47,9", 5, false) + ";" + bankerWin +
           ";1.5;40;2;840;45";
}
// A room message of the phase with the history given (newest first): can-bet 500, the own bets
// (30 on Di unless given), the totals, counts and result above.
inline std::string roomMessageWith(int phase, const std::string& history, const std::string& bets = "0,30,0,0") {
    return "5@1&" + std::to_string(phase) + "&8.7&R1&" + kParams + "&" + kBanker + "&500&" + bets + "&" + history + "&" +
           kTotals + "&" + kCounts + "&" + result();
}
// History "a30" on the wire: stored "03a".
inline std::string roomMessage(int phase) { return roomMessageWith(phase, "a30"); }

}  // namespace nn2wire
