// The demo game server's niuniu table (runner/DemoTables.h passes it the texts of a player who
// logged in to a niuniu room). Three seats: the player on seat 0 and two robots. Every hand runs
// the same road: the player is asked to grab the banker's place, then the robots, and the robot
// on seat 2 always grabs last and takes it; the stakes (the robot on seat 1 stakes at once); the
// deal; the show; the show-down and the settlement list. The table deals from a fixed list of
// deals, judges the hands and keeps the player's coins. The player's answers move the hand on;
// the robots' answers go out with the table's next texts, so nothing waits on a clock.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class NiuniuTable {
public:
    // The seats: the player's, then the robots'.
    static constexpr int kSeats = 3;
    static constexpr int kCards = 5;
    static constexpr int kBanker = 2;

    // A hand as the server judges it.
    struct Judged {
        int type = 0;     // 0 no niu, 1 to 9 niu one to niu nine, 10 niuniu, 11 gold niu
        int deciding = 0; // the highest card, which decides between hands of one type
    };

    // Hands are written as runner/DemoCards.h's cardsOf reads them.
    static Judged judge(const std::vector<int>& cards);
    // True when hand `a` beats hand `b`.
    static bool beats(const Judged& a, const Judged& b);

    // What the player's texts make the table send (texts without their zero byte). Each is
    // answered only at its place in the hand; elsewhere it gets nothing.
    // The player sits down after the login reply: the table, then the first hand begins.
    std::vector<std::string> sitDown(const std::string& account);
    std::vector<std::string> grab(bool grabbed);       // message 12
    std::vector<std::string> stake(double amount);     // message 15
    std::vector<std::string> show();                   // message 19
    std::vector<std::string> continueToNextHand();     // message 101
    void leave();                                      // message 102

    double coins() const { return coins_; }
    int handsDealt() const { return hands_; }

private:
    enum class Phase { Away, Grab, Stake, Show, Settled };

    std::string snapshot() const;
    std::vector<std::string> beginHand();
    const char* const* deal() const;  // the hands of the current deal, by seat

    Phase phase_ = Phase::Away;
    std::string account_;
    double coins_ = 0;
    int hands_ = 0;  // hands begun
    double stakes_[kSeats] = {};
};

}  // namespace demo
}  // namespace runner
