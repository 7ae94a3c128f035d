// The demo game server's baccarat table (runner/DemoTables.h passes it the texts of a player who
// logged in to a baccarat room, and asks it for the texts its clock makes due). It runs on its
// own clock in short phases: betting (6 s, with robot chips every second), betting about to close
// (1 s), the result (7 s: the deal, the flashes and the panel) and free time (2 s), round after
// round, from a fixed list of deals. The player enters a room already betting; the table takes
// the player's bets within the coins, pays them at the result (the player 1 to 1, the banker
// 0.95 to 1, a tie 8 to 1, a natural 2 to 1, a pair 11 to 1; a tie returns the player and banker
// bets), and answers a banker application (the queue) and the player-list request.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class BaccaratTable {
public:
    static constexpr double kBetSeconds = 6;
    static constexpr double kWillEndSeconds = 1;
    static constexpr double kResultSeconds = 7;
    static constexpr double kFreeSeconds = 2;

    struct Deal {
        const char* player;  // card codes
        const char* banker;
        const char* code;    // the road entry
        const char* points;  // player's, then banker's
    };
    static const Deal kDeals[];
    static const int kDealCount;

    // The room message of a table betting now (`now` in seconds of the caller's clock).
    std::vector<std::string> sitDown(const std::string& account, double now);
    // The texts the clock makes due by `now`; none before a sit-down or after a leave.
    std::vector<std::string> tick(double now);
    void leave() { seated_ = false; }

    // A bet (message 14): accepted while betting within the coins, else refused.
    std::vector<std::string> chipIn(int area, double amount);
    std::vector<std::string> applyForBank();
    std::vector<std::string> playerList() const;

    bool isSeated() const { return seated_; }
    int phase() const { return phase_; }
    double gold() const { return gold_; }
    int round() const { return round_; }

private:
    void enterPhase(int phase, std::vector<std::string>& out);
    std::string roomParameters() const;
    std::string bankerRecord() const;
    std::string roundNumber() const;
    std::string result();

    bool seated_ = false;
    std::string account_;
    int phase_ = 0;
    double phaseEnds_ = 0;
    double nextRobotChips_ = 0;
    int round_ = 0;
    double gold_ = 0;
    double resultTotal_ = 0;
    double bets_[7] = {};
    std::string road_;  // newest first, as the wire carries it
};

}  // namespace demo
}  // namespace runner
