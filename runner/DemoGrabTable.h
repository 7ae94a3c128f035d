// The demo game server's grab-the-bank tables, niuniu's and the three-card points game's
// (runner/DemoTables.h passes each the texts of a player who logged in to one of its rooms). The
// two games share the road of a hand and the wire; a game gives its hand size, its judge, the
// stakes a winning type is worth and its deals.
//
// Three seats: the player on seat 0 and two robots. Every hand runs the same road: the player is
// asked to grab the banker's place, then the robots, and the robot on seat 2 always grabs last and
// takes it; the stakes (the robot on seat 1 stakes at once); the deal; the show; the show-down and
// the settlement list. The table deals from the game's fixed list of deals, judges the hands and
// keeps the player's coins. The player's answers move the hand on; the robots' answers go out with
// the table's next texts, so nothing waits on a clock.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace runner {
namespace demo {

class GrabTable {
public:
    // The seats: the player's, then the robots'.
    static constexpr int kSeats = 3;
    static constexpr int kBanker = 2;

    // A hand as the server judges it.
    struct Judged {
        int type = 0;      // the game's hand type
        int deciding = 0;  // the highest card, which decides between hands of one type
    };
    // A game's part of the table. Hands are written as runner/DemoCards.h's cardsOf reads them.
    struct Rules {
        int cards;  // of a hand
        Judged (*judge)(const std::vector<int>& cards);
        int (*multiplier)(int type);  // the stakes a hand of this type wins (or the banker's takes)
        const char* const (*deals)[kSeats];  // one a hand in turn, seat 0 (the player) first
        size_t dealCount;
    };

    // True when hand `a` beats hand `b`: the higher type, then the higher deciding card.
    static bool beats(const Judged& a, const Judged& b);

    // What the player's texts make the table send (texts without their zero byte). Each is
    // answered only at its place in the hand; elsewhere it gets nothing.
    // The player sits down after the login reply: the table, then the first hand begins.
    std::vector<std::string> sitDown(const std::string& account);
    std::vector<std::string> grab(bool grabbed);    // message 12
    std::vector<std::string> stake(double amount);  // message 15
    std::vector<std::string> show();                // message 19
    std::vector<std::string> continueToNextHand();  // message 101
    void leave();                                   // message 102

    double coins() const { return coins_; }
    int handsDealt() const { return hands_; }

protected:
    explicit GrabTable(const Rules& rules) : rules_(&rules) {}

private:
    enum class Phase { Away, Grab, Stake, Show, Settled };

    std::string snapshot() const;
    std::vector<std::string> beginHand();
    const char* const* deal() const;  // the hands of the current deal, by seat
    // "cards#type#deciding card" of a hand.
    std::string handText(const std::vector<int>& cards) const;

    const Rules* rules_;
    Phase phase_ = Phase::Away;
    std::string account_;
    double coins_ = 0;
    int hands_ = 0;  // hands begun
    double stakes_[kSeats] = {};
};

// Niuniu: five cards; 0 no niu, 1 to 9 niu one to niu nine, 10 niuniu, 11 gold niu.
class NiuniuTable : public GrabTable {
public:
    static constexpr int kCards = 5;
    NiuniuTable();
    static Judged judge(const std::vector<int>& cards);
};

// The three-card points game: three cards; 0 no points (the points end in 0), 1 to 9 points,
// 11 three face cards, 12 a bomb (three of a rank).
class PointsTable : public GrabTable {
public:
    static constexpr int kCards = 3;
    PointsTable();
    static Judged judge(const std::vector<int>& cards);
};

}  // namespace demo
}  // namespace runner
