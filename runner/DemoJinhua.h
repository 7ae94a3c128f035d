// The demo game server's jinhua table (runner/DemoTables.h passes it the texts of a player who
// logged in to a jinhua room): the player on seat 0 and two robots, an ante of one bottom price
// (1.00) each, the follow amount starting at 1.00 and raises up to 4.00 a unit. The hands come
// from a fixed list of deals; in each the robots play as the deal says: follow every turn, look
// at their first turn and then follow (at twice the unit), give up at their first turn, or ask
// for a comparison at their second turn (with the player while the player is in). The table
// judges every comparison and the show-down from the cards, so winners, hand types and amounts
// fit the cards whatever the player does.
//
// One hand: the table (10), the players (11), the deal (12), then the turns from seat 0 on: a
// prompt (17) for each turn; a seat's action (18), look (16, with the own cards 51 for the
// player) or comparison (14). The hand ends when one seat is left, or with a show-down of the
// seats still in once each has had three turns: the show of hands (22) and the settlement (60).
// The player's continue (101) begins the next hand. A text out of turn gets nothing; an amount
// that is no move gets the turn's prompt again.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class JinhuaTable {
public:
    static constexpr int kSeats = 3;
    static constexpr int kCards = 3;
    static constexpr int kBanker = 2;  // the player, the seat after it, acts first
    static constexpr int kTurnsEach = 3;

    // A hand as the table judges it: its type (0 high card, 1 pair, 2 straight, 3 flush,
    // 4 straight flush, 5 three of a kind) and the ranks that decide between hands of one type
    // (ace 14; in A-2-3 the ace counts 1).
    struct Judged {
        int type = 0;
        std::vector<int> ranks;
    };
    // Hands are written as runner/DemoCards.h's cardsOf reads them.
    static Judged judge(const std::vector<int>& cards);
    // Above 0 when `a` beats `b`, below 0 when `b` beats `a`; equal hands: the asking seat loses.
    static int compare(const Judged& a, const Judged& b);

    enum class Robot { Follows, Looks, GivesUp, Compares };
    struct Deal {
        const char* hands[kSeats];
        Robot robots[kSeats - 1];  // seats 1 and 2
    };
    static const Deal kDeals[];
    static const int kDealCount;

    std::vector<std::string> sitDown(const std::string& account);
    std::vector<std::string> chipIn(double amount);     // message 17; -1 gives up
    std::vector<std::string> look();                    // message 15
    std::vector<std::string> compareWith(int seat);     // message 13
    std::vector<std::string> continueToNextHand();      // message 101
    void leave();                                       // message 102

    double coins() const { return double(coins_[0]) / 100; }
    int handsDealt() const { return hands_; }

private:
    enum class Phase { Away, Playing, Settled };
    struct Seat {
        std::vector<int> cards;
        bool out = false;
        bool looked = false;
        long total = 0;  // put in this hand
        int turns = 0;
    };

    const Deal& deal() const { return kDeals[size_t(hands_ - 1) % size_t(kDealCount)]; }
    std::string nameOf(int seat) const;
    std::string snapshot() const;
    std::vector<std::string> beginHand();
    long unitOf(int seat) const { return seats_[seat].looked ? 2 * follow_ : follow_; }
    long pot() const;
    int inPlay() const;
    std::string prompt(int seat) const;
    std::string stakeTail(int seat) const;  // out&hand&total out&follow&max&pot, after a stake
    // The seat's stake into the pot.
    void put(int seat, long amount);
    void action(int seat, int result, long amount, std::vector<std::string>& out);
    void lookAt(int seat, std::vector<std::string>& out);
    void comparison(int asking, int compared, std::vector<std::string>& out);
    // The turn passes on: the robots play until the player's turn or the end of the hand.
    void passTurn(std::vector<std::string>& out);
    void robotTurn(int seat, std::vector<std::string>& out);
    void settle(int winner, std::vector<std::string>& out);
    void showDown(std::vector<std::string>& out);

    Phase phase_ = Phase::Away;
    std::string account_;
    long coins_[kSeats] = {};
    Seat seats_[kSeats];
    long follow_ = 0;  // the unit stake of a seat that has not looked
    int turn_ = -1;
    int hands_ = 0;
};

}  // namespace demo
}  // namespace runner
