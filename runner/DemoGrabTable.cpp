#include "runner/DemoGrabTable.h"

#include <algorithm>
#include <cmath>

#include "runner/DemoCards.h"

namespace runner {
namespace demo {

namespace {

// ---------------------------------------------------------------------------------------------
// The table. Texts are "<id>@<fields joined by &>".
// ---------------------------------------------------------------------------------------------

const int kMsgTableReset = 9;
const int kMsgTableSnapshot = 10;
const int kMsgGameBegin = 11;
const int kMsgGrabPrompt = 12;
const int kMsgGrabAnswer = 13;
const int kMsgStakePrompt = 14;
const int kMsgStake = 15;
const int kMsgDeal = 17;
const int kMsgShowPhase = 18;
const int kMsgShowOne = 19;
const int kMsgShowAll = 20;
const int kMsgShowDown = 22;
const int kMsgOwnCards = 51;
const int kMsgGameOver = 60;

const double kStartCoins = 10000;
const char* const kOwnAddress = "Demo town";

// Seats 1 and 2; seat 2 grabs last in every hand and so is its banker.
struct Robot {
    const char* name;
    const char* address;
};
const Robot kRobots[] = {
    {"Robot Ann", "Robot row 1"},
    {"Robot Max", "Robot row 2"},
};
// What the robot on seat 1 stakes, at once, when the stakes open.
const double kRobotStake = 2;

// Seconds of each turn, as the table offers them (the client shows them on its timers; the demo
// waits for the player however long it takes).
const int kGrabSeconds = 10;
const int kStakeSeconds = 10;
const int kShowSeconds = 15;
// The five stakes the stake prompt offers.
const double kStakes[] = {1, 2, 5, 10, 20};

// Niuniu's deals, one a hand in turn, seat 0 (the player) first.
const char* const kNiuniuDeals[][GrabTable::kSeats] = {
    {"KS QH 5D 3C 2C", "7H 6S 4D 9C 8H", "9S 8D 3H JD 5C"},  // niuniu, niu four, niu five
    {"3C 8H KD 2S 4C", "AH 3S 5D 7H 9S", "9H 9C 2D QS KH"},  // niu seven, no niu, niuniu
    {"6C 4H TD 8S 5D", "JC QD KH JS QS", "AD AC 8C 5H 4S"},  // niu three, gold niu, niu nine
};

// How many stakes the winner of a niuniu hand against the banker gets, by the winning hand's type.
int niuniuMultiplier(int type) {
    if (type >= 11) return 5;  // gold niu
    if (type == 10) return 3;  // niuniu
    if (type >= 7) return 2;   // niu seven to niu nine
    return 1;
}

// ---------------------------------------------------------------------------------------------

// The three-card points game's deals.
const char* const kPointsDeals[][GrabTable::kSeats] = {
    {"KS QH JD", "7H 6S 4D", "9S 8D 3H"},  // three faces, 7 points, no points
    {"3C 8H 2S", "AH 3S 5D", "9H 9C 9D"},  // 3 points, 9 points, a bomb
    {"6C 4H TD", "5C 5H 5S", "AD 7C KH"},  // no points, a bomb, 8 points
};

// How many stakes the winner of a points hand against the banker gets.
int pointsMultiplier(int type) {
    if (type >= 12) return 5;  // a bomb
    if (type == 11) return 3;  // three faces
    if (type >= 8) return 2;   // 8 or 9 points
    return 1;
}

int pointsOf(int card) { return std::min(rankOf(card), 10); }
int byRankAndSuit(int card) { return rankOf(card) * 4 + suitOf(card); }

// The highest card of a hand, by rank and then by suit.
int decidingCard(const std::vector<int>& cards) {
    int deciding = 0;
    for (int card : cards)
        if (!deciding || byRankAndSuit(card) > byRankAndSuit(deciding)) deciding = card;
    return deciding;
}

const GrabTable::Rules kNiuniuRules = {NiuniuTable::kCards, &NiuniuTable::judge, &niuniuMultiplier, kNiuniuDeals,
                                       sizeof kNiuniuDeals / sizeof kNiuniuDeals[0]};
const GrabTable::Rules kPointsRules = {PointsTable::kCards, &PointsTable::judge, &pointsMultiplier, kPointsDeals,
                                       sizeof kPointsDeals / sizeof kPointsDeals[0]};

}  // namespace

NiuniuTable::NiuniuTable() : GrabTable(kNiuniuRules) {}
PointsTable::PointsTable() : GrabTable(kPointsRules) {}

GrabTable::Judged PointsTable::judge(const std::vector<int>& cards) {
    Judged j;
    j.deciding = decidingCard(cards);
    if (cards.size() != size_t(kCards)) return j;
    if (rankOf(cards[0]) == rankOf(cards[1]) && rankOf(cards[1]) == rankOf(cards[2])) {
        j.type = 12;
        return j;
    }
    if (std::all_of(cards.begin(), cards.end(), [](int c) { return rankOf(c) > 10; })) {
        j.type = 11;
        return j;
    }
    int total = 0;
    for (int card : cards) total += pointsOf(card);
    j.type = total % 10;
    return j;
}

GrabTable::Judged NiuniuTable::judge(const std::vector<int>& cards) {
    Judged j;
    j.deciding = decidingCard(cards);
    if (cards.size() != size_t(kCards)) return j;
    if (std::all_of(cards.begin(), cards.end(), [](int c) { return rankOf(c) > 10; })) {
        j.type = 11;
        return j;
    }
    // A niu: three cards whose points make a multiple of ten; the other two's points, past the
    // tens, are the niu (none past them: niuniu).
    int total = 0;
    for (int card : cards) total += pointsOf(card);
    for (int a = 0; a < kCards; ++a)
        for (int b = a + 1; b < kCards; ++b)
            for (int c = b + 1; c < kCards; ++c)
                if ((pointsOf(cards[a]) + pointsOf(cards[b]) + pointsOf(cards[c])) % 10 == 0) {
                    j.type = total % 10 == 0 ? 10 : total % 10;
                    return j;
                }
    return j;
}

bool GrabTable::beats(const Judged& a, const Judged& b) {
    if (a.type != b.type) return a.type > b.type;
    return byRankAndSuit(a.deciding) > byRankAndSuit(b.deciding);
}

const char* const* GrabTable::deal() const { return rules_->deals[size_t(hands_ - 1) % rules_->dealCount]; }

std::string GrabTable::handText(const std::vector<int>& cards) const {
    const Judged j = rules_->judge(cards);
    return cardList(cards) + "#" + std::to_string(j.type) + "#" + std::to_string(j.deciding);
}

// The own seat 0, no hand in play (10), no banker (-1), then one record per seat: serial, name,
// card state, shown flag, cards, hand type, deciding card, stake, location.
std::string GrabTable::snapshot() const {
    const std::string backs = cardList(std::vector<int>(size_t(rules_->cards), 0));
    std::vector<std::string> seats = {"demo-seat-0#" + account_ + "#0#0#" + backs + "#0#0#0#" + kOwnAddress};
    for (int seat = 1; seat < kSeats; ++seat) {
        const Robot& r = kRobots[seat - 1];
        seats.push_back("demo-seat-" + std::to_string(seat) + "#" + r.name + "#0#0#" + backs + "#0#0#0#" + r.address);
    }
    while (seats.size() < 5) seats.push_back("########");
    return wireText(kMsgTableSnapshot, {"0", "0", "0", moneyText(coins_), "10", "-1", joinedWith(seats, ';')});
}

std::vector<std::string> GrabTable::sitDown(const std::string& account) {
    *this = GrabTable(*rules_);
    account_ = account;
    coins_ = kStartCoins;
    std::vector<std::string> out = {snapshot()};
    for (std::string& t : beginHand()) out.push_back(std::move(t));
    return out;
}

// Three players in play; the player is asked first.
std::vector<std::string> GrabTable::beginHand() {
    ++hands_;
    phase_ = Phase::Grab;
    std::fill(std::begin(stakes_), std::end(stakes_), 0.0);
    return {wireText(kMsgGameBegin, {std::to_string(kSeats), "1,1,1"}),
            wireText(kMsgGrabPrompt, {std::to_string(kGrabSeconds), "0"})};
}

// The player's answer, then the robots': seat 1 does not grab, seat 2 grabs and, the last to grab,
// is the banker. The stakes open and the robot on seat 1 stakes.
std::vector<std::string> GrabTable::grab(bool grabbed) {
    if (phase_ != Phase::Grab) return {};
    phase_ = Phase::Stake;
    stakes_[1] = kRobotStake;
    std::vector<std::string> offered;
    for (double s : kStakes) offered.push_back(std::to_string(int(s)));
    return {wireText(kMsgGrabAnswer, {"0", grabbed ? "1" : "0"}),
            wireText(kMsgGrabPrompt, {std::to_string(kGrabSeconds), "1"}),
            wireText(kMsgGrabAnswer, {"1", "0"}),
            wireText(kMsgGrabPrompt, {std::to_string(kGrabSeconds), "2"}),
            wireText(kMsgGrabAnswer, {std::to_string(kBanker), "1"}),
            wireText(kMsgStakePrompt, {std::to_string(kStakeSeconds), joinedWith(offered, ',')}),
            wireText(kMsgStake, {"1", moneyText(kRobotStake)})};
}

// The player's stake, one of those offered; then the own cards, the deal and the show phase.
std::vector<std::string> GrabTable::stake(double amount) {
    if (phase_ != Phase::Stake) return {};
    if (std::none_of(std::begin(kStakes), std::end(kStakes), [amount](double s) { return std::fabs(s - amount) < 0.005; }))
        return {};
    phase_ = Phase::Show;
    stakes_[0] = amount;
    return {wireText(kMsgStake, {"0", moneyText(amount)}),
            wireText(kMsgOwnCards, {"1#0#" + handText(cardsOf(deal()[0]))}),
            wireText(kMsgDeal, {}),
            wireText(kMsgShowPhase, {std::to_string(kShowSeconds)})};
}

// The player's hand on show, then the robots', the show-down (no bonus) and the settlement:
// each player against the banker, the winner's hand type deciding how many stakes change hands.
std::vector<std::string> GrabTable::show() {
    if (phase_ != Phase::Show) return {};
    phase_ = Phase::Settled;
    std::vector<int> cards[kSeats];
    Judged judged[kSeats];
    for (int seat = 0; seat < kSeats; ++seat) {
        cards[seat] = cardsOf(deal()[seat]);
        judged[seat] = rules_->judge(cards[seat]);
    }
    double amounts[kSeats] = {};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == kBanker) continue;
        const bool won = beats(judged[seat], judged[kBanker]);
        const double amount = stakes_[seat] * rules_->multiplier(won ? judged[seat].type : judged[kBanker].type);
        amounts[seat] = won ? amount : -amount;
        amounts[kBanker] -= amounts[seat];
    }
    coins_ += amounts[0];

    std::vector<std::string> robotsShown, showDown, settlement;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string s = std::to_string(seat);
        if (seat > 0) robotsShown.push_back(s + "#0#" + handText(cards[seat]));
        showDown.push_back(s + "#0#" + handText(cards[seat]));
        const std::string name = seat == 0 ? account_ : kRobots[seat - 1].name;
        settlement.push_back(s + "#" + name + "#" + (seat == kBanker ? "1" : "0") + "#" + moneyText(stakes_[seat]) + "#" +
                             moneyText(amounts[seat]) + "#" + std::to_string(judged[seat].type));
    }
    return {wireText(kMsgShowOne, {"0#" + handText(cards[0])}),
            wireText(kMsgShowAll, {joinedWith(robotsShown, ';')}),
            wireText(kMsgShowDown, {joinedWith(showDown, ';')}),
            wireText(kMsgGameOver, {"1", joinedWith(settlement, ';')})};
}

// The table is cleared and shown again (with the coins after the settlement), and the next hand
// begins.
std::vector<std::string> GrabTable::continueToNextHand() {
    if (phase_ != Phase::Settled) return {};
    std::vector<std::string> out = {wireText(kMsgTableReset, {}), snapshot()};
    for (std::string& t : beginHand()) out.push_back(std::move(t));
    return out;
}

void GrabTable::leave() { phase_ = Phase::Away; }

}  // namespace demo
}  // namespace runner
