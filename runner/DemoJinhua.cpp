/*
 * Turns each move of the player into the list of texts to send back, playing the robots' turns in
 * the same call. sitDown must come first, since it fills the coins and begins a hand. From then on
 * chipIn and compareWith change the seats and hand over to passTurn, which runs the robots until
 * the player is to act or the hand is settled. Phase and turn together decide whether a move is
 * answered. Stakes live in the seats, and the pot is summed from them whenever it is needed.
 */
#include "runner/DemoJinhua.h"

#include <algorithm>
#include <cmath>

#include "games/seat/SeatMessages.h"
#include "games/seat/jinhua/JHTypes.h"
#include "runner/DemoBetting.h"
#include "runner/DemoCards.h"

namespace runner {
namespace demo {

namespace {

// Money is held in whole cents, so stakes can be compared with == and tested with %; only the wire
// and coins() show it in units.
const long kCoins = 1000000;  // 10000.00, the demo's gold
const long kBottom = 100;     // 1.00: the ante, the first follow amount and the raise step
const long kMaxUnit = 400;    // 4.00: the highest unit stake
const int kTurnSeconds = 15;
const char* const kRobotNames[] = {"Ann", "Max"};
const char* const kAddresses[] = {"Demo town", "Harbour", "Hill"};

std::string seatText(int seat) { return std::to_string(seat); }

}  // namespace

// The three cards of seats 0 to 2; the robots on seats 1 and 2.
const JinhuaTable::Deal JinhuaTable::kDeals[] = {
    // The player's kings beat Ann's queen high, who looks and follows; Max gives up.
    {{"KS KH 4D", "QC JD 9S", "AC 8D 3H"}, {Robot::Looks, Robot::GivesUp}},
    // Ann's tens ask for a comparison at her second turn (with the player while the player is
    // in) and beat a nine high; Max's three sevens beat both.
    {{"9D 6C 2H", "TC TH 3S", "7S 7D 7C"}, {Robot::Compares, Robot::Follows}},
    // The player's straight flush beats Ann's fives and Max's jack high, who looks first.
    {{"AH KH QH", "5C 5D 9H", "JS TD 8C"}, {Robot::Follows, Robot::Looks}},
};
const int JinhuaTable::kDealCount = int(sizeof kDeals / sizeof kDeals[0]);

// --- the judge --------------------------------------------------------------------------------

JinhuaTable::Judged JinhuaTable::judge(const std::vector<int>& cards) {
    // Anything but three cards stays at type 0 with no ranks, which compare finds equal to another
    // high-card hand.
    Judged hand;
    if (cards.size() != size_t(kCards)) return hand;
    std::vector<int> ranks;
    for (int card : cards) ranks.push_back(rankOf(card) == 1 ? 14 : rankOf(card));
    // Highest first: the tests below rely on equal ranks being neighbours and on ranks[0] being
    // the top card.
    std::sort(ranks.begin(), ranks.end(), std::greater<int>());
    const bool flush = suitOf(cards[0]) == suitOf(cards[1]) && suitOf(cards[1]) == suitOf(cards[2]);
    bool straight = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
    // Sorted, A-2-3 reads 14, 3, 2 and fails the test above. Rewritten as 3, 2, 1 it ranks as the
    // lowest straight, below 4-3-2, while Q-K-A keeps its 14 and is the highest.
    if (ranks == std::vector<int>{14, 3, 2}) {
        straight = true;
        ranks = {3, 2, 1};
    }
    // Three equal ranks must be tested before the pair, whose test they would pass too.
    if (ranks[0] == ranks[2]) {
        hand.type = 5;
    } else if (straight && flush) {
        hand.type = 4;
    } else if (flush) {
        hand.type = 3;
    } else if (straight) {
        hand.type = 2;
    } else if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) {
        hand.type = 1;
        // In a sorted hand the middle card always belongs to the pair: 13, 13, 4 gives pair 13 and
        // kicker 4; 14, 5, 5 gives pair 5 and kicker 14. The pair goes first so that sixes with a
        // 2 beat fives with an ace.
        const int pair = ranks[1];
        const int kicker = ranks[0] == ranks[1] ? ranks[2] : ranks[0];
        ranks = {pair, kicker};
    }
    hand.ranks = ranks;
    return hand;
}

int JinhuaTable::compare(const Judged& a, const Judged& b) {
    if (a.type != b.type) return a.type > b.type ? 1 : -1;
    for (size_t i = 0; i < a.ranks.size() && i < b.ranks.size(); ++i)
        if (a.ranks[i] != b.ranks[i]) return a.ranks[i] > b.ranks[i] ? 1 : -1;
    return 0;
}

// --- the table --------------------------------------------------------------------------------

std::string JinhuaTable::nameOf(int seat) const { return seat == 0 ? account_ : kRobotNames[seat - 1]; }

// Seats that are out count as well: what they staked stays in the pot.
long JinhuaTable::pot() const {
    long sum = 0;
    for (const Seat& s : seats_) sum += s.total;
    return sum;
}

int JinhuaTable::inPlay() const {
    int count = 0;
    for (const Seat& s : seats_) count += s.out ? 0 : 1;
    return count;
}

// -&-&own seat&coins&no round (10)&no banker&follow&max&pot&one record a seat:
// serial#nickname#hand chips#card state#cards,type#out#total out#looked#location.
std::string JinhuaTable::snapshot() const {
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat)
        records.push_back("demo-" + seatText(seat) + "#" + nameOf(seat) + "#0#1#0,0,0,-1#0#0#0#" + kAddresses[seat]);
    // The text carries five records, so the two places beyond the three seats are filled with
    // empty ones.
    records.resize(5);
    return wireText(SeatMsg::MsgTableSnapshot, {"0", "0", "0", centsText(coins_[0]), "10", "-1", "0", "0", "0",
                                                joinedWith(records, ';')});
}

std::vector<std::string> JinhuaTable::sitDown(const std::string& account) {
    account_ = account;
    // Everyone starts again with full coins, but hands_ runs on, so the deals continue from where
    // they were.
    for (long& c : coins_) c = kCoins;
    return beginHand();
}

// Each stake goes through here, so coins and pot together stay constant until the pot is paid out.
void JinhuaTable::put(int seat, long amount) {
    seats_[seat].total += amount;
    coins_[seat] -= amount;
}

// The table, the players, the ante of every seat and the deal:
// banker&follow&max&pot&seat#card state#hand chips#ante;...
std::vector<std::string> JinhuaTable::beginHand() {
    // Must come before deal(), which indexes by hands_ - 1: hand 1 takes deal 0, and with three
    // deals hand 4 takes deal 0 again.
    ++hands_;
    phase_ = Phase::Playing;
    follow_ = kBottom;
    std::vector<std::string> out = {snapshot(), wireText(SeatMsg::MsgGameBegin, {seatText(kSeats), "1,1,1"})};
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat) {
        // A fresh Seat clears out, looked, total and turns; it has to precede the ante, which is
        // added to total.
        seats_[seat] = Seat{cardsOf(deal().hands[seat])};
        put(seat, kBottom);
        records.push_back(seatText(seat) + "#1#" + centsText(coins_[seat]) + "#" + centsText(kBottom));
    }
    // Built after the loop so that the pot holds all three antes, 3.00.
    out.push_back(wireText(MsgJHDeal, {seatText(kBanker), centsText(follow_), centsText(kMaxUnit), centsText(pot()),
                                       joinedWith(records, ';')}));
    turn_ = (kBanker + 1) % kSeats;
    out.push_back(prompt(turn_));
    return out;
}

// seconds&seat&follow&max&hand chips&may compare&looked&may look
std::string JinhuaTable::prompt(int seat) const {
    // The follow amount goes out as the unit stake, even to a seat that has looked and pays
    // double.
    const Seat& s = seats_[seat];
    return wireText(MsgJHBetChoice, {std::to_string(kTurnSeconds), seatText(seat), centsText(follow_),
                                     centsText(kMaxUnit), centsText(coins_[seat]), "1", s.looked ? "1" : "0",
                                     s.looked ? "0" : "1"});
}

std::string JinhuaTable::stakeTail(int seat) const {
    return centsText(coins_[seat]) + "&" + centsText(seats_[seat].total) + "&" + centsText(follow_) + "&" +
           centsText(kMaxUnit) + "&" + centsText(pot());
}

// action&seat&amount&out&hand chips&total out&follow&max&pot
void JinhuaTable::action(int seat, int result, long amount, std::vector<std::string>& out) {
    // The stake is booked before the text is built, because stakeTail reads the coins, total and
    // pot as they are after the move. A raise must likewise have set follow_ already.
    if (result == JH_BetResult_GiveUp) {
        seats_[seat].out = true;
        amount = 0;
    } else {
        put(seat, amount);
    }
    ++seats_[seat].turns;
    out.push_back(std::to_string(MsgJHBetResult) + "@" + std::to_string(result) + "&" + seatText(seat) + "&" +
                  centsText(amount) + "&" + centsText(amount) + "&" + stakeTail(seat));
}

// seat&follow&max&looked&may compare; the player's own cards follow.
void JinhuaTable::lookAt(int seat, std::vector<std::string>& out) {
    // Looking uses up no turn, but from here on unitOf doubles what the seat pays. Only the
    // player's cards are sent; a robot's look is merely announced.
    seats_[seat].looked = true;
    out.push_back(wireText(MsgJHLookResult, {seatText(seat), centsText(follow_), centsText(kMaxUnit), "1", "1"}));
    if (seat == 0) out.push_back(wireText(SeatMsg::MsgOwnCards, {"1#" + cardList(seats_[0].cards)}));
}

// asking&compared&asking won&cost&out&hand chips&total out&follow&max&pot: the cost is twice the
// asking seat's unit stake; the loser is out (the asking seat on equal hands).
void JinhuaTable::comparison(int asking, int compared, std::vector<std::string>& out) {
    // At a follow amount of 1.00 a seat that has not looked pays 2.00 and one that has pays 4.00.
    // The cost is paid whether the comparison is won or lost.
    const long cost = 2 * unitOf(asking);
    put(asking, cost);
    ++seats_[asking].turns;
    // Strictly above 0, so that equal hands put the asking seat out.
    const bool won = compare(judge(seats_[asking].cards), judge(seats_[compared].cards)) > 0;
    seats_[won ? compared : asking].out = true;
    out.push_back(std::to_string(MsgJHCompareResult) + "@" + seatText(asking) + "&" + seatText(compared) + "&" +
                  (won ? "1" : "0") + "&" + centsText(cost) + "&" + centsText(cost) + "&" + stakeTail(asking));
}

void JinhuaTable::robotTurn(int seat, std::vector<std::string>& out) {
    const Robot robot = deal().robots[seat - 1];
    Seat& s = seats_[seat];
    if (robot == Robot::GivesUp && s.turns == 0) {
        action(seat, JH_BetResult_GiveUp, 0, out);
        return;
    }
    if (robot == Robot::Compares && s.turns == 1) {
        // The player is asked first; once the player is out, the robot asks the other robot.
        int other = 0;
        if (seats_[0].out) other = seat == 1 ? 2 : 1;
        if (!seats_[other].out) {
            comparison(seat, other, out);
            return;
        }
    }
    // The look comes before unitOf is read, so this same turn already costs double: 2.00 at a
    // follow amount of 1.00.
    if (robot == Robot::Looks && !s.looked) lookAt(seat, out);
    action(seat, JH_BetResult_Follow, unitOf(seat), out);
}

// Call it once the seat in turn_ has acted. With the player out, the loop runs on through the
// robots' turns to the end of the hand.
void JinhuaTable::passTurn(std::vector<std::string>& out) {
    while (phase_ == Phase::Playing) {
        // Checked before the turn moves: a lone seat wins without a show-down, and past this point
        // at least two seats are in, so the search for the next seat ends.
        if (inPlay() == 1) {
            for (int seat = 0; seat < kSeats; ++seat)
                if (!seats_[seat].out) settle(seat, out);
            return;
        }
        bool allDone = true;
        for (const Seat& s : seats_) allDone = allDone && (s.out || s.turns >= kTurnsEach);
        if (allDone) {
            showDown(out);
            return;
        }
        do turn_ = (turn_ + 1) % kSeats;
        while (seats_[turn_].out);
        out.push_back(prompt(turn_));
        if (turn_ == 0) return;
        robotTurn(turn_, out);
    }
}

// The seats still in show their hands; the best takes the pot.
void JinhuaTable::showDown(std::vector<std::string>& out) {
    int best = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].out) continue;
        // On equal hands the earlier seat keeps the pot.
        if (best < 0 || compare(judge(seats_[seat].cards), judge(seats_[best].cards)) > 0) best = seat;
    }
    settle(best, out);
}

// The show of hands, seat#winnings#cards,type for every seat, and the settlement,
// seat#player id#won#amount: the winner's amount is the pot less its own part.
void JinhuaTable::settle(int winner, std::vector<std::string>& out) {
    const long total = pot();
    std::vector<std::string> hands, results;
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool won = seat == winner;
        hands.push_back(seatText(seat) + "#" + centsText(won ? total : 0) + "#" + cardList(seats_[seat].cards) + "," +
                        std::to_string(judge(seats_[seat].cards).type));
        // The amounts add up to zero. If the player gives up at once in the first deal, Ann
        // follows with 2.00 and Max gives up: the pot is 5.00, Ann gets 2.00 and the others -1.00
        // each.
        const long amount = won ? total - seats_[seat].total : -seats_[seat].total;
        results.push_back(seatText(seat) + "#" + std::to_string(1001 + seat) + "#" + (won ? "1" : "0") + "#" +
                          centsText(amount));
    }
    // The whole pot, not the net amount, since put has already taken the winner's own stakes from
    // the coins.
    coins_[winner] += total;
    out.push_back(wireText(SeatMsg::MsgShowHands, {joinedWith(hands, ';')}));
    out.push_back(wireText(SeatMsg::MsgGameOver, {joinedWith(results, ';')}));
    phase_ = Phase::Settled;
    turn_ = -1;
}

std::vector<std::string> JinhuaTable::chipIn(double amount) {
    if (phase_ != Phase::Playing || turn_ != 0) return {};
    std::vector<std::string> out;
    // Rounded, because a product such as 0.29 * 100 falls just below the whole cent.
    const long cents = std::lround(amount * 100);
    const long times = seats_[0].looked ? 2 : 1;
    if (cents == -100) {
        action(0, JH_BetResult_GiveUp, 0, out);
    } else if (cents == unitOf(0)) {
        // A raise must be a whole number of bottom prices per unit. After a look at follow 1.00,
        // 4.00 is accepted and makes the unit 2.00, 3.00 is refused, and 8.00 is the most.
        action(0, JH_BetResult_Follow, cents, out);
    } else if (cents > unitOf(0) && cents % (times * kBottom) == 0 && cents / times <= kMaxUnit) {
        follow_ = cents / times;
        action(0, JH_BetResult_Raise, cents, out);
    } else {
        // Nothing has changed and the turn does not pass, so the player can try again.
        return {prompt(0)};
    }
    passTurn(out);
    return out;
}

// The turn stays with the player, who still has to stake, compare or give up; a second look gets
// nothing.
std::vector<std::string> JinhuaTable::look() {
    if (phase_ != Phase::Playing || turn_ != 0 || seats_[0].looked) return {};
    std::vector<std::string> out;
    lookAt(0, out);
    return out;
}

std::vector<std::string> JinhuaTable::compareWith(int seat) {
    // The range test stands before seats_[seat] is read, and it also keeps the player from
    // comparing with seat 0.
    if (phase_ != Phase::Playing || turn_ != 0 || seat < 1 || seat >= kSeats || seats_[seat].out) return {};
    std::vector<std::string> out;
    comparison(0, seat, out);
    passTurn(out);
    return out;
}

std::vector<std::string> JinhuaTable::continueToNextHand() {
    // Coins carry over from hand to hand; only sitDown refills them.
    if (phase_ != Phase::Settled) return {};
    return beginHand();
}

// In Away every move gets an empty answer until sitDown begins a new hand.
void JinhuaTable::leave() { phase_ = Phase::Away; }

}  // namespace demo
}  // namespace runner
