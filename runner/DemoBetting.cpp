/*
 * Plays three-seat poker hands without a clock, answering each move of the player with everything
 * up to its next turn. Betting holds the chips, bets and turn of one hand; BettingTable drives it,
 * with play() as the loop that takes the robots' turns, opens streets and ends the hand. The
 * derived game supplies cards and texts through virtual calls. A hand reaches coins_ only in
 * settle(), and phase_ decides which of the player's calls are answered.
 */
#include "runner/DemoBetting.h"

#include <algorithm>
#include <cmath>

namespace runner {
namespace demo {

void Betting::beginHand(long stake) {
    for (Seat& s : seats_) s = Seat{stake, 0, 0, false, false};
    turn_ = -1;
}

// Leaves acted alone, so a seat that posted a blind still gets its turn when the others only call.
void Betting::post(int seat, long amount) {
    Seat& s = seats_[seat];
    amount = std::min(amount, s.chips);
    s.chips -= amount;
    s.street += amount;
    s.hand += amount;
}

void Betting::beginStreet(int first) {
    for (Seat& s : seats_) {
        s.street = 0;
        s.acted = false;
    }
    openTurns(first);
}

// passTurn looks from the seat after its argument, so this starts one seat before first: for first
// = 1 it passes 3, and (3 + 1) % 3 is seat 1.
void Betting::openTurns(int first) { passTurn(first + kSeats - 1); }

long Betting::high() const {
    long most = 0;
    for (const Seat& s : seats_) most = std::max(most, s.street);
    return most;
}

long Betting::toCall(int seat) const { return std::min(high() - seats_[seat].street, seats_[seat].chips); }

int Betting::inHand() const {
    int n = 0;
    for (const Seat& s : seats_) n += !s.folded;
    return n;
}

long Betting::pot() const {
    long sum = 0;
    for (const Seat& s : seats_) sum += s.hand;
    return sum;
}

bool Betting::mustAct(int seat) const {
    const Seat& s = seats_[seat];
    if (s.folded || s.chips == 0 || inHand() < 2) return false;
    if (s.acted && s.street == high()) return false;
    if (toCall(seat) > 0) return true;
    for (int o = 0; o < kSeats; ++o)
        if (o != seat && !seats_[o].folded && seats_[o].chips > 0) return true;
    return false;  // alone with chips and nothing to call
}

void Betting::passTurn(int from) {
    turn_ = -1;
    for (int k = 1; k <= kSeats; ++k) {
        const int s = (from + k) % kSeats;
        if (mustAct(s)) {
            turn_ = s;
            return;
        }
    }
}

bool Betting::act(int seat, long amount, Move& move) {
    if (seat != turn_) return false;
    Seat& s = seats_[seat];
    const long call = toCall(seat);
    if (amount < 0) {
        move = Move::Fold;
        s.folded = true;
    } else if (amount > s.chips || (amount < call && amount != s.chips)) {
        return false;
    } else {
        // Named before post(), which changes the chips and high() tested here. With a highest bet
        // of 400, 100 already in and 1000 left, the call is 300: 300 is a Call, 700 a Raise and
        // 1000 an AllIn, which goes before the other names.
        move = amount == s.chips ? Move::AllIn
               : amount == 0     ? Move::Check
               : amount == call  ? Move::Call
               : high() == 0     ? Move::Bet
                                 : Move::Raise;
        const bool raises = s.street + amount > high();
        post(seat, amount);
        if (raises)
            for (Seat& other : seats_) other.acted = false;
    }
    // Has to follow the loop above, which clears the bettor's own flag too; otherwise the bettor
    // could be asked again after the others had called.
    s.acted = true;
    passTurn(seat);
    return true;
}

long Betting::robotAmount(int seat, Robot robot, long bottom) const {
    const Seat& s = seats_[seat];
    if (robot == Robot::Folds) return -1;
    if (robot == Robot::Leads && !s.acted && toCall(seat) == 0) return std::min(2 * bottom, s.chips);
    return toCall(seat);
}

// ---------------------------------------------------------------------------------------------

namespace {

const long kStartCoins = 1000000;  // 10000.00, every seat's coins when it sits down
const char* const kOwnAddress = "Demo town";
const char* const kRobotNames[] = {"Robot Ann", "Robot Max"};
const char* const kRobotAddresses[] = {"Robot row 1", "Robot row 2"};

}  // namespace

std::string centsText(long cents) { return moneyText(double(cents) / 100); }

BettingTable::BettingTable(const Deal* deals, int dealCount, long stake, long bottom)
    : stake_(stake), bottom_(bottom), deals_(deals), dealCount_(dealCount) {}

std::string BettingTable::nameOf(int seat) const { return seat == 0 ? account_ : kRobotNames[seat - 1]; }
std::string BettingTable::addressOf(int seat) const { return seat == 0 ? kOwnAddress : kRobotAddresses[seat - 1]; }

std::vector<std::string> BettingTable::sitDown(const std::string& account) {
    account_ = account;
    hands_ = 0;
    std::fill(std::begin(coins_), std::end(coins_), kStartCoins);
    return seatDown();
}

// The table as it stands between hands, then the next hand: a seat whose coins no longer cover
// the stake gets its coins of the start again.
std::vector<std::string> BettingTable::seatDown() {
    for (long& c : coins_)
        if (c < stake_) c = kStartCoins;
    // Taken before hands_ counts up and betting_ is reset, so deal() still means the hand just
    // over, and no hand at all on a first sit-down.
    std::vector<std::string> out = {snapshot()};
    ++hands_;
    phase_ = Phase::Betting;
    betting_.beginHand(stake_);
    std::fill(std::begin(won_), std::end(won_), 0L);
    beginHand(out);
    play(out);
    return out;
}

std::vector<std::string> BettingTable::chipIn(double amount) {
    if (phase_ != Phase::Betting || betting_.next() != 0) return {};
    // Rounded because 0.29 * 100 is slightly below 29 as a double, and a plain cast would give 28
    // cents. Any negative amount becomes the fold.
    const long cents = amount < 0 ? -1 : std::lround(amount * 100);
    Move move;
    if (!betting_.act(0, cents, move)) return {prompt(0)};
    std::vector<std::string> out = {result(0, move, move == Move::Fold ? 0 : cents)};
    play(out);
    return out;
}

void BettingTable::play(std::vector<std::string>& out) {
    while (true) {
        // Has to come before next(): with one seat left nobody must act, and the -1 would be taken
        // for a finished street and deal another.
        if (betting_.inHand() == 1) {
            int last = 0;
            while (betting_.seat(last).folded) ++last;
            won_[last] = betting_.pot();
            singleWinnerTexts(last, out);
            settle(out);
            return;
        }
        const int seat = betting_.next();
        if (seat == 0) {
            out.push_back(prompt(0));
            return;
        }
        if (seat > 0) {
            out.push_back(prompt(seat));
            const long amount = betting_.robotAmount(seat, deal().robots[seat - 1], bottom_);
            Move move;
            // The return value needs no test: robotAmount gives -1, the call, or a bet within the
            // seat's chips when nothing is to call. act() accepts each of these from the seat
            // whose turn it is, so move is set.
            betting_.act(seat, amount, move);
            out.push_back(result(seat, move, move == Move::Fold ? 0 : amount));
            continue;
        }
        // When at most one seat still has chips, next() stays -1 on the new street too, and the
        // loop deals on to the last street without prompts.
        if (!nextStreet(out)) {
            afterLastStreet(out);
            return;
        }
    }
}

// The best hands among the seats still in share the pot (a cent left over goes to the first).
void BettingTable::showDown(std::vector<std::string>& out) {
    std::vector<int> winners;
    PokerHand best;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (betting_.seat(seat).folded) continue;
        const PokerHand hand = bestPokerHand(judgedCards(seat));
        const int against = winners.empty() ? 1 : comparePoker(hand, best);
        if (against > 0) winners.clear();
        if (against >= 0) {
            winners.push_back(seat);
            if (against > 0) best = hand;
        }
    }
    const long pot = betting_.pot();
    // The remainder keeps the shares equal to the pot: 1000 cents among three winners are 334, 333
    // and 333.
    for (size_t i = 0; i < winners.size(); ++i)
        won_[winners[i]] = pot / long(winners.size()) + (i == 0 ? pot % long(winners.size()) : 0);
    showDownTexts(out);
    settle(out);
}

// seat#player id#amount won or lost, every seat.
void BettingTable::settle(std::vector<std::string>& out) {
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Nothing was taken from coins_ when the hand began, so only the net goes in: with 500
        // from each of three seats, a sole winner gets 1500 - 500 = 1000 and the others -500.
        const long amount = won_[seat] - betting_.seat(seat).hand;
        coins_[seat] += amount;
        records.push_back(std::to_string(seat) + "#" + std::to_string(1001 + seat) + "#" + centsText(amount));
    }
    out.push_back(wireText(settlementId(), {joinedWith(records, ';')}));
    phase_ = Phase::Settled;
}

std::vector<std::string> BettingTable::continueToNextHand() {
    if (phase_ != Phase::Settled) return {};
    std::vector<std::string> out = {"9@"};
    for (std::string& t : seatDown()) out.push_back(std::move(t));
    return out;
}

// From here chipIn and continueToNextHand return no texts until the next sitDown.
void BettingTable::leave() { phase_ = Phase::Away; }

}  // namespace demo
}  // namespace runner
