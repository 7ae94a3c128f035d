#include "runner/DemoShowhand.h"

#include <utility>

#include "games/seat/SeatMessages.h"
#include "games/seat/showhand/SHTypes.h"

namespace runner {
namespace demo {

namespace {

const long kStake = 10000;  // 100.00, the room's limit
const long kBottom = 100;   // 1.00: the ante and the step of a bet
const int kTurnSeconds = 15;
const int kLastCard = 4;

int betResultOf(Move move, bool lastStreet) {
    switch (move) {
        case Move::Fold: return SH_BetResult_Fold;
        case Move::Check: return lastStreet ? SH_BetResult_Open : SH_BetResult_Check;
        case Move::Call: return SH_BetResult_Call;
        case Move::Bet: return SH_BetResult_Bet;
        case Move::Raise: return SH_BetResult_Raise;
        case Move::AllIn: return SH_BetResult_ShowHand;
    }
    return SH_BetResult_Fold;
}

}  // namespace

// The five cards of seats 0 to 2, hole card first; the robots on seats 1 and 2.
const BettingTable::Deal ShowhandTable::kDeals[] = {
    // The player's kings full of fours beat Max's three eights and Ann's queens and nines; Ann
    // bets at each street's first turn.
    {{"KS KH 4D KD 4C", "QC QD 9S 9H 2C", "AC 8D 8S 3H 8C"}, "", 0, {Robot::Leads, Robot::Calls}},
    // Both robots fold at their first turn: the hand is won without a show-down.
    {{"AD JH 7C 5S 2D", "TC 6H 3S 9D 4S", "KC 2S 5H QH 7S"}, "", 0, {Robot::Folds, Robot::Folds}},
    // Max's heart flush beats Ann's aces and tens and the player's queen high.
    {{"QS JS TH 7D 3C", "AS AH TD TS 6C", "2H 5H 9H JH KH"}, "", 0, {Robot::Calls, Robot::Calls}},
};
const int ShowhandTable::kDealCount = int(sizeof kDeals / sizeof kDeals[0]);

ShowhandTable::ShowhandTable() : BettingTable(kDeals, kDealCount, kStake, kBottom) {}

int ShowhandTable::settlementId() const { return SeatMsg::MsgGameOver; }

// The own seat 0, the own coins off the table (3), no round in progress (4: 10), one record per
// seat: serial#nickname#hand chips#card state#cards#street chips#round chips#location.
std::string ShowhandTable::snapshot() const {
    std::vector<std::string> seats;
    for (int seat = 0; seat < kSeats; ++seat)
        seats.push_back(std::to_string(2001 + seat) + "#" + nameOf(seat) + "#" + centsText(stake_) + "#0##0#0#" +
                        addressOf(seat));
    seats.resize(5);
    return wireText(SeatMsg::MsgTableSnapshot,
                    {"0", "0", "0", centsText(coinsOf(0) - stake_), "10", joinedWith(seats, ';')});
}

std::string ShowhandTable::shownCards(int seat) const {
    std::vector<int> shown(cards_[seat].begin(), cards_[seat].begin() + dealt_);
    if (seat != 0) shown[0] = 0;
    return cardList(shown);
}

int ShowhandTable::bestShowing() const {
    int best = -1;
    PokerHand bestHand;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (betting_.seat(seat).folded) continue;
        const PokerHand hand = bestPokerHand({cards_[seat].begin() + 1, cards_[seat].begin() + dealt_});
        if (best < 0 || comparePoker(hand, bestHand) > 0) {
            best = seat;
            bestHand = hand;
        }
    }
    return best;
}

// The players, the own two cards, the ante of every seat and the first deal:
// card state#cards#hand chips#round chips for each seat.
void ShowhandTable::beginHand(std::vector<std::string>& out) {
    for (int seat = 0; seat < kSeats; ++seat) cards_[seat] = cardsOfSeat(seat);
    dealt_ = 2;
    out.push_back(wireText(SeatMsg::MsgGameBegin, {std::to_string(kSeats), "1,1,1"}));
    out.push_back(wireText(SeatMsg::MsgOwnCards, {shownCards(0)}));
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat) {
        betting_.post(seat, bottom_);
        const Betting::Seat& s = betting_.seat(seat);
        records.push_back("1#0," + std::to_string(cards_[seat][1]) + "#" + centsText(s.chips) + "#" +
                          centsText(s.hand));
    }
    out.push_back(wireText(MsgSHFirstDeal, {joinedWith(records, ';')}));
    betting_.beginStreet(bestShowing());
}

// seconds&seat&to call&minimum&most to put in&hand chips&first bet of the street. Every seat
// plays with the same stake, so a seat may put in all its chips.
std::string ShowhandTable::prompt(int seat) const {
    const Betting::Seat& s = betting_.seat(seat);
    return wireText(MsgSHChipIn, {std::to_string(kTurnSeconds), std::to_string(seat), centsText(betting_.toCall(seat)),
                                  centsText(bottom_), centsText(s.chips), centsText(s.chips),
                                  betting_.high() == 0 ? "1" : "0"});
}

// A fold: 0&seat&round chips. Any other move: move&seat&put in&street chips&hand chips&round chips.
std::string ShowhandTable::result(int seat, Move move, long amount) const {
    const Betting::Seat& s = betting_.seat(seat);
    if (move == Move::Fold) return wireText(MsgSHBetResult, {"0", std::to_string(seat), centsText(s.hand)});
    return wireText(MsgSHBetResult, {std::to_string(betResultOf(move, dealt_ == 5)), std::to_string(seat),
                                     centsText(amount), centsText(s.street), centsText(s.chips), centsText(s.hand)});
}

// The next card to every seat still in, from the seat that then shows best, which acts first:
// start seat&seat#cards;...
bool ShowhandTable::nextStreet(std::vector<std::string>& out) {
    if (dealt_ == 5) return false;
    ++dealt_;
    const int first = bestShowing();
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat)
        if (!betting_.seat(seat).folded) records.push_back(std::to_string(seat) + "#" + shownCards(seat));
    out.push_back(wireText(MsgSHThirdStreet + dealt_ - 3, {std::to_string(first), joinedWith(records, ';')}));
    betting_.beginStreet(first);
    return true;
}

std::vector<int> ShowhandTable::judgedCards(int seat) const { return cards_[seat]; }

void ShowhandTable::afterLastStreet(std::vector<std::string>& out) {
    if (betting_.seat(0).folded) {
        showDown(out);
        return;
    }
    phase_ = Phase::Exchange;
    out.push_back(wireText(MsgSHExchangeOffer, {std::to_string(kExchangeSeconds)}));
    for (int seat = 1; seat < kSeats; ++seat)
        if (!betting_.seat(seat).folded) out.push_back(exchangeResult(seat, seat == 1));
}

// seat&exchanged&the seat's cards as shown
std::string ShowhandTable::exchangeResult(int seat, bool changed) {
    if (changed) std::swap(cards_[seat][0], cards_[seat][kLastCard]);
    return wireText(MsgSHExchange, {std::to_string(seat), changed ? "1" : "0", shownCards(seat)});
}

std::vector<std::string> ShowhandTable::exchange(bool change) {
    if (phase_ != Phase::Exchange) return {};
    phase_ = Phase::Betting;
    std::vector<std::string> out;
    const std::string own = exchangeResult(0, change);
    if (change) out.push_back(wireText(SeatMsg::MsgOwnCards, {shownCards(0)}));
    out.push_back(own);
    std::vector<std::string> shown;
    for (int seat = 0; seat < kSeats; ++seat) shown.push_back(shownCards(seat));
    out.push_back(wireText(MsgSHPlayersCards, {joinedWith(shown, ';')}));
    showDown(out);
    return out;
}

// -&the winning hand's type&seat#cards#hand type#winner#winnings for every seat still in.
void ShowhandTable::showDownTexts(std::vector<std::string>& out) {
    std::vector<std::string> records;
    int winningType = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (betting_.seat(seat).folded) continue;
        const PokerHand hand = bestPokerHand(cards_[seat]);
        if (won_[seat] > 0 && winningType < 0) winningType = hand.type;
        records.push_back(std::to_string(seat) + "#" + cardList(cards_[seat]) + "#" + std::to_string(hand.type) + "#" +
                          (won_[seat] > 0 ? "1" : "0") + "#" + centsText(won_[seat]));
    }
    out.push_back(wireText(SeatMsg::MsgShowHands, {"0", std::to_string(winningType), joinedWith(records, ';')}));
}

// winner&winnings&-&seat#cards as shown for every seat.
void ShowhandTable::singleWinnerTexts(int seat, std::vector<std::string>& out) {
    std::vector<std::string> records;
    for (int s = 0; s < kSeats; ++s) records.push_back(std::to_string(s) + "#" + shownCards(s));
    out.push_back(wireText(MsgSHWonWithoutShowDown,
                           {std::to_string(seat), centsText(won_[seat]), "0", joinedWith(records, ';')}));
}

}  // namespace demo
}  // namespace runner
