/*
 * Runs a three-seat dou dizhu game as a state machine, where each player message returns the texts
 * it causes. A game moves from Call to Double to Play to Settled, and a message that does not fit
 * the phase gets an empty answer. Player and robot moves both end in play, which changes the hand
 * and the cards to beat and calls settle when a hand is empty. turnsFrom drives the seats in a
 * ring and stops where the player must act, so between messages a game in Play waits on seat 0.
 */
#include "runner/DemoDizhu.h"

#include <algorithm>
#include <cstdio>

namespace runner {
namespace demo {

using DDZ::BYTE;
using DDZ::DDZGameLogic;

namespace {

// Indexed by seat; seat 0 takes its name from account_ instead.
const char* const kRobots[] = {"", "Robot Ann", "Robot Max"};

// The fixed deal, by rank text (3 to 9, T, J, Q, K, A, 2, x, X; suits given in turn): the player
// holds the high cards, the robots two of every rank from 3 to 10 and a jack each, so neither holds
// a bomb, a triple or anything above a jack; the bottom cards give the player its twentieth card.
const char* const kPlayerDeal = "xX2222AAAAKKKKQQQ";
const char* const kRobotDeals[] = {"33445566778899TTJ", "33445566778899TTJ"};
const char* const kBottom = "QJJ";

// Builds cards with the suit in the high four bits and the rank in the low four, the 2 being rank
// 1 and the 3 rank 2. `used` counts the cards given of each rank and must be shared by all hands
// of a deal, or cards would repeat: the player's three queens take suits 0 to 2 and the bottom
// queen suit 3.
std::vector<BYTE> dealt(const char* text, int used[16]) {
    std::vector<BYTE> out;
    for (const char* p = text; *p; ++p) {
        int rank = -1;
        switch (*p) {
            case 'T': rank = 9; break;
            case 'J': rank = 10; break;
            case 'Q': rank = 11; break;
            case 'K': rank = 12; break;
            case 'A': rank = 13; break;
            case '2': rank = 1; break;
            // Jokers have fixed codes, so `continue` skips the suit count below.
            case 'x': out.push_back(DDZ::kSmallJoker); continue;
            case 'X': out.push_back(DDZ::kBigJoker); continue;
            default: rank = *p - '3' + 2;
        }
        out.push_back(BYTE((used[rank]++ % 4) << 4 | rank));
    }
    return out;
}

std::string wires(const std::vector<BYTE>& cards) {
    std::string text;
    for (BYTE c : cards) text += (text.empty() ? "" : ",") + std::to_string(DDZ::cardToWire(c));
    return text;
}

// Works on its own copy, so the caller's cards keep their order.
std::vector<BYTE> sorted(std::vector<BYTE> cards) {
    DDZGameLogic().SortCard(cards.data(), nullptr, int(cards.size()), false);
    return cards;
}

// The weight of a play's main group (the highest weight of its largest group).
int mainWeight(const std::vector<BYTE>& cards) {
    // Larger groups are tried first, so a triple with a single is weighed by the triple. No cards
    // give 0.
    for (int k = 4; k >= 1; --k) {
        const int w = DDZGameLogic::GetBulkBySpecifyCardCount(cards.data(), int(cards.size()), k);
        if (w) return w;
    }
    return 0;
}

std::string amount(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// The account must be set before beginGame, which writes it into the seat records. Coins and the
// game count carry over from an earlier sitting.
std::vector<std::string> DizhuTable::sitDown(const std::string& account) {
    account_ = account;
    return beginGame();
}

// Resets everything that belongs to one game; only account_, coins_ and games_ outlive it.
std::vector<std::string> DizhuTable::beginGame() {
    ++games_;
    phase_ = Phase::Call;
    int used[16] = {};
    hands_[0] = sorted(dealt(kPlayerDeal, used));
    hands_[1] = sorted(dealt(kRobotDeals[0], used));
    hands_[2] = sorted(dealt(kRobotDeals[1], used));
    bottom_ = dealt(kBottom, used);
    table_.clear();
    tableSeat_ = -1;
    landlord_ = -1;
    points_ = 0;
    doubled_ = false;
    trustee_ = false;
    bombs_ = rockets_ = 0;
    for (int& p : plays_) p = 0;
    std::string records;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string name = seat == 0 ? account_ : kRobots[seat];
        records += (seat ? ";" : "") + std::string("demo-") + std::to_string(seat) + "#" + name +
                   "#0#1#0#0#0#1#17#17#Demo town";
    }
    return {
        "9@",
        "10@DDZ" + std::to_string(games_) + "&" + std::to_string(games_) + "&0&" + amount(coins_) + "&0&-1&0&1&" +
            amount(kBaseStake) + "&&0&0&" + records,
        "11@3&1,1,1",
        "12@" + std::to_string(DDZ::cardToWire(hands_[0].front())) + "&0&1#17;1#17;1#17",
        "51@1&17&" + wires(hands_[0]),
        "15@15&0&0&3",
    };
}

std::vector<std::string> DizhuTable::callScore(double called) {
    if (phase_ != Phase::Call) return {};
    // The fraction is dropped, so a call below one base stake counts as a pass, and a higher one
    // is capped at 3 points below.
    const int points = int(called / kBaseStake);
    std::vector<std::string> out{"16@0&" + amount(called)};
    if (points > 0) {
        for (const std::string& t : landlordFound(0, std::min(points, 3))) out.push_back(t);
        return out;
    }
    // The first robot calls 1 point, the second passes.
    out.push_back("15@15&1&0&3");
    out.push_back("16@1&" + amount(kBaseStake));
    out.push_back("15@15&2&" + amount(kBaseStake) + "&3");
    out.push_back("16@2&0");
    for (const std::string& t : landlordFound(1, 1)) out.push_back(t);
    return out;
}

// Only records the landlord; the bottom cards join the hand in addDouble, once the doubling is
// settled.
std::vector<std::string> DizhuTable::landlordFound(int seat, int points) {
    landlord_ = seat;
    points_ = points;
    phase_ = Phase::Double;
    return {"17@10&0"};
}

std::vector<std::string> DizhuTable::addDouble(bool doubled) {
    if (phase_ != Phase::Double) return {};
    doubled_ = doubled;
    // The phase must change before turnsFrom, whose loop runs only during Play.
    phase_ = Phase::Play;
    std::vector<BYTE>& hand = hands_[size_t(landlord_)];
    // The landlord needs all twenty cards before the first turn. The table is still empty, so that
    // seat leads.
    hand.insert(hand.end(), bottom_.begin(), bottom_.end());
    hand = sorted(hand);
    std::vector<std::string> out{"18@0&" + std::string(doubled ? "1" : "0"), "18@1&0", "18@2&0",
                                 "19@" + std::to_string(landlord_) + "#" + wires(bottom_), "23@1,1,1"};
    for (const std::string& t : turnsFrom(landlord_)) out.push_back(t);
    return out;
}

std::vector<std::string> DizhuTable::trustee(bool on) {
    if (phase_ == Phase::Away || phase_ == Phase::Settled) return {};
    // Set before any move is made, so that turnsFrom does not stop at seat 0.
    trustee_ = on;
    std::vector<std::string> out{"22@0&" + std::string(on ? "1" : "0") + "&1"};
    if (!on) return out;
    // The table waits only on the player: the move it waits for is made now.
    auto append = [&out](const std::vector<std::string>& texts) { out.insert(out.end(), texts.begin(), texts.end()); };
    // callScore(0) moves the phase on to Double, so the next test also holds and one message
    // carries the game from the call into play.
    if (phase_ == Phase::Call) append(callScore(0));
    if (phase_ == Phase::Double) {
        append(addDouble(false));  // its turns play on for the player
    } else if (phase_ == Phase::Play) {
        // The player's turn text has already gone out, so the play is made directly; turnsFrom(0)
        // would send that text again. The game may end with this play, hence the check before the
        // robots' turns.
        playByHint(0, out);
        if (phase_ == Phase::Play) append(turnsFrom(1));
    }
    return out;
}

// A leading seat is named as its own opponent with no cards; otherwise the text carries the seat
// and cards to beat, with their shape, count and main weight.
std::string DizhuTable::turnText(int seat) const {
    if (leads(seat)) return "24@20&" + std::to_string(seat) + "&" + std::to_string(seat) + "&&0&0&0&0";
    return "24@20&" + std::to_string(seat) + "&" + std::to_string(tableSeat_) + "&" + wires(table_) + "&" +
           std::to_string(DDZGameLogic::GetCardShape(table_.data(), int(table_.size()))) + "&" +
           std::to_string(table_.size()) + "&" + std::to_string(mainWeight(table_)) + "&0";
}

std::vector<std::string> DizhuTable::turnsFrom(int seat) {
    std::vector<std::string> out;
    // The guard bounds one call to 200 turns; a settled game ends the loop sooner.
    for (int guard = 0; guard < 200 && phase_ == Phase::Play; ++guard) {
        // When the others have passed, the turn comes back to the seat whose cards lie on the
        // table. Clearing them lets it play freely.
        if (leads(seat)) table_.clear();
        out.push_back(turnText(seat));
        if (seat == 0 && !trustee_) break;  // the player's turn: wait for the play
        playByHint(seat, out);
        seat = (seat + 1) % kSeats;
    }
    return out;
}

// If the search leaves n at 0, the empty play is a pass. The cards are copied out of `found`, so
// play can erase from the hand meanwhile.
void DizhuTable::playByHint(int seat, std::vector<std::string>& out) {
    const std::vector<BYTE>& hand = hands_[size_t(seat)];
    BYTE found[DDZ::kMaxCards] = {};
    int n = 0;
    DDZGameLogic().AutoOutCard(hand.data(), int(hand.size()), table_.data(), int(table_.size()), found, n, leads(seat));
    play(seat, std::vector<BYTE>(found, found + n), out);
}

std::vector<std::string> DizhuTable::outCard(const std::string& field) {
    if (phase_ != Phase::Play) return {};
    std::vector<BYTE> cards;
    if (field != "-1") {
        size_t at = 0;
        // The bound includes the end of the text, so an empty field or a trailing comma yields an
        // empty number, read as 0 and refused.
        while (at <= field.size()) {
            size_t comma = field.find(',', at);
            if (comma == std::string::npos) comma = field.size();
            const int n = std::atoi(field.substr(at, comma - at).c_str());
            if (!DDZ::isWireCard(n) || n == 0) return {"25@0&1"};
            cards.push_back(DDZ::wireToCard(n));
            at = comma + 1;
        }
    }
    std::vector<BYTE>& hand = hands_[0];
    // Cards are taken from a copy: a card named twice fails on the second search, and a refused
    // play leaves the real hand whole.
    std::vector<BYTE> left = hand;
    for (BYTE c : cards) {
        auto it = std::find(left.begin(), left.end(), c);
        if (it == left.end()) return {"25@0&1"};
        left.erase(it);
    }
    // A pass is refused when the player leads; other plays are judged against the table.
    if (cards.empty() ? leads(0)
                      : !DDZGameLogic::CanOutCard(cards.data(), int(cards.size()), table_.data(), int(table_.size()),
                                                  hand.data(), int(hand.size()), leads(0))) {
        return {"25@0&1"};
    }
    std::vector<std::string> out;
    play(0, cards, out);
    if (phase_ == Phase::Play) {
        for (const std::string& t : turnsFrom(1)) out.push_back(t);
    }
    return out;
}

void DizhuTable::play(int seat, const std::vector<BYTE>& cards, std::vector<std::string>& out) {
    std::vector<BYTE>& hand = hands_[size_t(seat)];
    // A pass leaves table_ and tableSeat_ alone, so the next seat faces the same cards.
    if (cards.empty()) {
        out.push_back("25@1&" + std::to_string(seat) + "&-1&0&0&0&0&" + std::to_string(hand.size()) + "&1&1");
        return;
    }
    // Every card must be in the hand, since erasing at end() is undefined; outCard has checked
    // this for the player.
    for (BYTE c : cards) hand.erase(std::find(hand.begin(), hand.end(), c));
    const int shape = DDZGameLogic::GetCardShape(cards.data(), int(cards.size()));
    if (shape == DDZ::CT_BOMB_CARD) ++bombs_;
    if (shape == DDZ::CT_MISSILE_CARD) ++rockets_;
    // Passes are not counted, which the spring tests in settle rely on.
    ++plays_[seat];
    table_ = cards;
    tableSeat_ = seat;
    // Each bomb or rocket doubles the stake: two of them and the player's doubling give 4 * 2 = 8.
    const int multiplier = (1 << (bombs_ + rockets_)) * (doubled_ ? 2 : 1);
    out.push_back("25@1&" + std::to_string(seat) + "&" + wires(sorted(cards)) + "&" + std::to_string(shape) + "&" +
                  std::to_string(cards.size()) + "&" + std::to_string(mainWeight(cards)) + "&0&" +
                  std::to_string(hand.size()) + "&1&" + std::to_string(multiplier));
    if (hand.empty()) settle(seat, out);
}

void DizhuTable::settle(int winner, std::vector<std::string>& out) {
    phase_ = Phase::Settled;
    const bool landlordWon = winner == landlord_;
    int farmerPlays = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != landlord_) farmerPlays += plays_[seat];
    }
    // Spring means the farmers never played a card; anti-spring means the landlord lost after its
    // opening play alone.
    const bool spring = landlordWon && farmerPlays == 0;
    const bool antiSpring = !landlordWon && plays_[landlord_] == 1;
    const int multiplier = (1 << (bombs_ + rockets_)) * (doubled_ ? 2 : 1) * (spring || antiSpring ? 2 : 1);
    // With 3 points, one rocket and a spring, the multiplier is 4 and the unit 12: the landlord
    // wins 24 and each farmer loses 12, so the changes sum to zero.
    const double unit = kBaseStake * points_ * multiplier;
    out.push_back("26@" + std::to_string(winner) + "#" + (spring ? "1" : "0") + "#" + (antiSpring ? "1" : "0") + "#" +
                  std::to_string(multiplier));
    double change[kSeats];
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool isLandlord = seat == landlord_;
        change[seat] = (isLandlord ? 2 * unit : unit) * (isLandlord == landlordWon ? 1 : -1);
    }
    // Only the player's coins last between games; a robot is shown with 10000 plus this game's
    // change.
    coins_ += change[0];
    std::string left;
    for (int seat = 0; seat < kSeats; ++seat) {
        left += (seat ? ";" : "") + std::to_string(seat) + "#" + amount(seat == 0 ? coins_ : 10000 + change[seat]) + "#" +
                std::to_string(hands_[seat].size()) + "#" + wires(hands_[seat]);
    }
    out.push_back("27@" + left);
    std::string records;
    for (int seat = 0; seat < kSeats; ++seat) {
        records += (seat ? ";" : "") + std::to_string(seat) + "#" + std::to_string(1001 + seat) + "#" +
                   (seat == landlord_ ? "1" : "0") + "#" + (seat == 0 && doubled_ ? "1" : "0") + "#" + amount(change[seat]);
    }
    out.push_back("60@1&" + amount(kBaseStake) + "#" + std::to_string(points_) + "#" + std::to_string(bombs_) + "#" +
                  std::to_string(rockets_) + "#" + (spring ? "1" : "0") + "#" + (antiSpring ? "1" : "0") + "#" +
                  std::to_string(multiplier) + "&" + records);
}

std::vector<std::string> DizhuTable::continueToNextGame() {
    if (phase_ != Phase::Settled) return {};
    return beginGame();
}

// In Away every message but a new sitDown is answered with nothing.
void DizhuTable::leave() { phase_ = Phase::Away; }

}  // namespace demo
}  // namespace runner
