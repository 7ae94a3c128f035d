// The betting of the demo's poker tables (Texas hold'em, show hand): three seats, the player's
// on seat 0 and two robots, each of which plays every hand with the same stake, so every bet can
// be called in full and there is never a side pot. Amounts are whole cents.
//
// A street is over when every seat still in the hand that has chips has acted since the last bet
// and put in as much as the others; a seat whose chips are all in is passed over, and so is one
// left alone with chips and nothing to call.
#pragma once

#include <string>
#include <vector>

#include "runner/DemoCards.h"

namespace runner {
namespace demo {

enum class Move { Fold, Check, Call, Bet, Raise, AllIn };

// How a robot plays a hand: it checks or calls every bet; it folds at its first turn; or it bets
// two bottom prices at its first turn of a street when nothing is to call, and calls after.
enum class Robot { Calls, Folds, Leads };

class Betting {
public:
    static constexpr int kSeats = 3;

    struct Seat {
        long chips = 0;   // still to put in
        long street = 0;  // put in on this street
        long hand = 0;    // put in this hand
        bool folded = false;
        bool acted = false;  // since the street began or the last bet
    };

    void beginHand(long stake);
    // A blind or ante: chips of the seat into the pot, no turn taken.
    void post(int seat, long amount);
    // The street's bets start at 0; the turn goes to `first` or the next seat that has to act.
    void beginStreet(int first);
    // The turn given again from `first` (after blinds posted on the street).
    void openTurns(int first);
    // The seat to act; -1 when the street is over.
    int next() const { return turn_; }
    long toCall(int seat) const;
    // The seat's amount (-1 folds); false, changing nothing, for an amount that is no move: below
    // the call (unless all the chips), above the chips, or not the seat's turn.
    bool act(int seat, long amount, Move& move);
    // What a robot puts in at its turn.
    long robotAmount(int seat, Robot robot, long bottom) const;

    int inHand() const;
    long pot() const;
    long high() const;  // the most any seat put in on this street
    const Seat& seat(int s) const { return seats_[s]; }

private:
    bool mustAct(int s) const;
    void passTurn(int from);

    Seat seats_[kSeats];
    int turn_ = -1;
};

// A poker table of the demo game server: the player on seat 0 and two robots, a fixed list of
// deals taken in turn, one stake a hand for every seat (its coins stay off the table), and the
// hand driven by the player's texts: the table answers each with everything up to the player's
// next turn, the robots' turns included, so nothing waits on a clock. Texas hold'em and show hand
// give the texts and the streets (runner/DemoTexas.h, DemoShowhand.h).
class BettingTable {
public:
    static constexpr int kSeats = Betting::kSeats;
    virtual ~BettingTable() = default;

    // The player sits down after the login reply: the table, then the first hand begins.
    std::vector<std::string> sitDown(const std::string& account);
    // The player's amount at its turn (-1 folds); answered only then. An amount that is no move
    // gets the turn's prompt again.
    std::vector<std::string> chipIn(double amount);
    // After the settlement: the table cleared and shown again, and the next hand.
    std::vector<std::string> continueToNextHand();
    void leave();

    double coins() const { return double(coins_[0]) / 100; }
    int handsDealt() const { return hands_; }
    // The deal of the hand in play, seat by seat (hole cards first), and the board (Texas).
    struct Deal {
        const char* hands[kSeats];
        const char* board;
        int banker;
        Robot robots[kSeats - 1];  // seats 1 and 2
    };

protected:
    enum class Phase { Away, Betting, Exchange, Settled };

    BettingTable(const Deal* deals, int dealCount, long stake, long bottom);

    virtual std::string snapshot() const = 0;
    // The hand's first texts up to its first betting street (begun on `betting_`).
    virtual void beginHand(std::vector<std::string>& out) = 0;
    virtual std::string prompt(int seat) const = 0;
    virtual std::string result(int seat, Move move, long amount) const = 0;
    // The next street dealt and begun; false when the last street is over.
    virtual bool nextStreet(std::vector<std::string>& out) = 0;
    // The cards the seat's hand is judged by.
    virtual std::vector<int> judgedCards(int seat) const = 0;
    // The texts of the end of the hand, with won_ filled: the show-down, or the last seat's win.
    virtual void showDownTexts(std::vector<std::string>& out) = 0;
    virtual void singleWinnerTexts(int seat, std::vector<std::string>& out) = 0;
    virtual int settlementId() const = 0;
    // After the last street: the show-down and the settlement (show hand first offers the
    // exchange of the hole card).
    virtual void afterLastStreet(std::vector<std::string>& out) { showDown(out); }

    // The robots' turns and the streets, up to the player's turn or the end of the hand.
    void play(std::vector<std::string>& out);
    void showDown(std::vector<std::string>& out);
    const Deal& deal() const { return deals_[size_t(hands_ - 1) % size_t(dealCount_)]; }
    std::vector<int> cardsOfSeat(int seat) const { return cardsOf(deal().hands[seat]); }
    std::string nameOf(int seat) const;
    std::string addressOf(int seat) const;
    long coinsOf(int seat) const { return coins_[seat]; }

    Betting betting_;
    Phase phase_ = Phase::Away;
    const long stake_;
    const long bottom_;
    long won_[kSeats] = {};  // what each seat takes from the pot

private:
    void settle(std::vector<std::string>& out);
    std::vector<std::string> seatDown();

    const Deal* deals_;
    const int dealCount_;
    std::string account_;
    long coins_[kSeats] = {};
    int hands_ = 0;
};

// Cents as the wire writes amounts, "12.50".
std::string centsText(long cents);

}  // namespace demo
}  // namespace runner
