// What the demo game server's banker tables share (runner/DemoBaccarat.h, runner/DemoNiuniu2.h):
// a table on its own clock in short phases, round after round: betting (6 s, with robot chips
// every second), betting about to close (1 s), the result (the game's time for its deal, flashes
// and panel) and free time (2 s). The player enters a room already betting, with the system holding
// the bank; the table takes the player's bets in its areas within the game's limit, settles them
// at the result, and answers a banker application (the queue) and the player-list request. A game
// gives its areas, its room message, its round result and its limit.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class BankerDemoTable {
public:
    static constexpr double kBetSeconds = 6;
    static constexpr double kWillEndSeconds = 1;
    static constexpr double kFreeSeconds = 2;
    static constexpr double kStartGold = 10000;

    virtual ~BankerDemoTable() = default;

    // The room message of a table betting now (`now` in seconds of the caller's clock).
    std::vector<std::string> sitDown(const std::string& account, double now);
    // The texts the clock makes due by `now`; none before a sit-down or after a leave.
    std::vector<std::string> tick(double now);
    void leave() { seated_ = false; }

    // A bet (message 14): accepted while betting within the limit, else refused.
    std::vector<std::string> chipIn(int area, double amount);
    std::vector<std::string> applyForBank();
    std::vector<std::string> playerList() const;

    bool isSeated() const { return seated_; }
    int phase() const { return phase_; }
    double gold() const { return gold_; }
    int round() const { return round_; }

protected:
    BankerDemoTable(int areas, double resultSeconds)
        : areas_(areas), resultSeconds_(resultSeconds), bets_(size_t(areas), 0.0) {}

    // The game's parts: the room message's fields after the banker record, the can-bet text, the
    // robots' chip increments, the refusal code of a bet beyond the limit (0: within it), what a
    // bet does to the coins, and the round's result message (the coins and totals settled).
    virtual std::string roomTail() const = 0;
    virtual std::string canBet() const = 0;
    virtual std::string robotChips() const = 0;
    virtual int refusalOf(double amount) const = 0;
    virtual void takeBet(double amount) = 0;
    virtual std::string result() = 0;

    std::string roomParameters() const;
    std::string bankerRecord() const;
    std::string roundNumber() const;
    // The increments of one chip of the amount on the area.
    std::string oneChip(int area, double amount) const;

    std::string account_;
    int areas_;
    double resultSeconds_;
    int round_ = 0;
    double gold_ = 0;
    double resultTotal_ = 0;
    std::vector<double> bets_;

private:
    void enterPhase(int phase, std::vector<std::string>& out);

    bool seated_ = false;
    int phase_ = 0;
    double phaseEnds_ = 0;
    double nextRobotChips_ = 0;
};

// "%.2f".
std::string bankerMoney(double value);

}  // namespace demo
}  // namespace runner
