#include "runner/DemoTexas.h"

#include <algorithm>

#include "games/seat/texas/DZTypes.h"

namespace runner {
namespace demo {

namespace {

const long kStake = 20000;  // 200.00
const long kBottom = 100;   // 1.00: small blind 1, big blind 2
const int kTurnSeconds = 15;
const int kPlayerState = DZ_PlayerState_Dealt;

int betResultOf(Move move) {
    switch (move) {
        case Move::Fold: return DZ_BetResult_Fold;
        case Move::Check: return DZ_BetResult_Check;
        case Move::Call: return DZ_BetResult_Call;
        case Move::Bet: return DZ_BetResult_Bet;
        case Move::Raise: return DZ_BetResult_Raise;
        case Move::AllIn: return DZ_BetResult_AllIn;
    }
    return DZ_BetResult_Fold;
}

int nextSeat(int seat, int steps) { return (seat + steps) % BettingTable::kSeats; }

}  // namespace

// Hole cards of seats 0 to 2, the board, the dealer button, the robots on seats 1 and 2.
const BettingTable::Deal TexasTable::kDeals[] = {
    // The player's heart flush beats Ann's three aces and Max's kings and nines; Ann, the big
    // blind, bets at each street's first turn.
    {{"QH 5H", "AC AD", "KC 9D"}, "AH 7H 2C KH 9S", 2, {Robot::Leads, Robot::Calls}},
    // Both robots fold at their first turn: the hand is won without a show-down.
    {{"JS JD", "8C 3D", "6S 4H"}, "TC 5S 2D QD 8H", 0, {Robot::Folds, Robot::Folds}},
    // Max's straight, eight to queen, beats Ann's three jacks and the player's nines.
    {{"AS 9H", "JC JD", "QC 8S"}, "9C TD 3S JH 2H", 1, {Robot::Calls, Robot::Calls}},
};
const int TexasTable::kDealCount = int(sizeof kDeals / sizeof kDeals[0]);

TexasTable::TexasTable() : BettingTable(kDeals, kDealCount, kStake, kBottom) {}

int TexasTable::settlementId() const { return SessionMsg::MsgTexasGameOver; }

// The own seat 0, the bottom price (5), no dealer or blinds (7 to 9: no hand running), no board
// (10), one record per seat: serial#nickname#hand chips#card state#out chips#hand total#coins
// off the table#location; the two seats left empty.
std::string TexasTable::snapshot() const {
    std::vector<std::string> seats;
    for (int seat = 0; seat < kSeats; ++seat)
        seats.push_back(std::to_string(1001 + seat) + "#" + nameOf(seat) + "#" + centsText(stake_) + "#0#0#0#" +
                        centsText(coinsOf(seat) - stake_) + "#" + addressOf(seat));
    seats.resize(5);
    return wireText(SeatMsg::MsgTableSnapshot, {"0", "0", "0", "0", "0", centsText(bottom_), "0", "-1", "-1", "-1",
                                                "", "0", joinedWith(seats, ';')});
}

// The players, the own cards, the blinds of the two seats after the button and the deal; the
// first turn is the button's (the seat after the big blind at a table of three).
void TexasTable::beginHand(std::vector<std::string>& out) {
    street_ = 0;
    const int banker = deal().banker;
    out.push_back(wireText(SeatMsg::MsgGameBegin, {std::to_string(kSeats), joinedWith({std::to_string(kPlayerState),
                                                   std::to_string(kPlayerState), std::to_string(kPlayerState)}, ',')}));
    out.push_back(wireText(MsgDZOwnCards, {cardList(cardsOfSeat(0))}));
    const int first = nextSeat(banker, 3);
    betting_.beginStreet(first);
    betting_.post(nextSeat(banker, 1), bottom_);
    betting_.post(nextSeat(banker, 2), 2 * bottom_);
    betting_.openTurns(first);
    std::vector<std::string> records;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Betting::Seat& s = betting_.seat(seat);
        records.push_back("1#" + centsText(s.chips) + "#" + centsText(s.hand));
    }
    out.push_back(wireText(MsgDZPreflop, {std::to_string(banker), std::to_string(nextSeat(banker, 1)),
                                          std::to_string(nextSeat(banker, 2)), joinedWith(records, ';')}));
}

// seconds&seat&to call&minimum&hand chips&first bet of the street
std::string TexasTable::prompt(int seat) const {
    const Betting::Seat& s = betting_.seat(seat);
    return wireText(MsgDZBetChoice, {std::to_string(kTurnSeconds), std::to_string(seat),
                                     centsText(betting_.toCall(seat)), centsText(bottom_), centsText(s.chips),
                                     betting_.high() == 0 ? "1" : "0"});
}

// move&seat&put in&street total&hand chips&hand total
std::string TexasTable::result(int seat, Move move, long amount) const {
    const Betting::Seat& s = betting_.seat(seat);
    return wireText(MsgDZBetResult, {std::to_string(betResultOf(move)), std::to_string(seat), centsText(amount),
                                     centsText(s.street), centsText(s.chips), centsText(s.hand)});
}

// The flop, the turn, the river; the first turn after the button.
bool TexasTable::nextStreet(std::vector<std::string>& out) {
    if (street_ == 3) return false;
    ++street_;
    const std::vector<int> board = cardsOf(deal().board);
    if (street_ == 1) out.push_back(wireText(MsgDZFlop, {cardList({board[0], board[1], board[2]})}));
    if (street_ == 2) out.push_back(wireText(MsgDZTurn, {std::to_string(board[3])}));
    if (street_ == 3) out.push_back(wireText(MsgDZRiver, {std::to_string(board[4])}));
    betting_.beginStreet(nextSeat(deal().banker, 1));
    return true;
}

std::vector<int> TexasTable::judgedCards(int seat) const {
    std::vector<int> cards = cardsOfSeat(seat);
    for (int card : cardsOf(deal().board)) cards.push_back(card);
    return cards;
}

// The winner's seat (0), the pot (1), the winning hand's type (2), the number of records (3), the
// board cards of the winning hand (4), then seat#hole cards#which of them make its hand#hand
// type#winner#winnings for every seat still in (5).
void TexasTable::showDownTexts(std::vector<std::string>& out) {
    const std::vector<int> board = cardsOf(deal().board);
    std::vector<std::string> records;
    int winner = -1;
    PokerHand winning;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (betting_.seat(seat).folded) continue;
        const PokerHand hand = bestPokerHand(judgedCards(seat));
        const std::vector<int> hole = cardsOfSeat(seat);
        const auto made = [&hand](int card) {
            return std::count(hand.cards.begin(), hand.cards.end(), card) ? "1" : "0";
        };
        if (won_[seat] > 0 && winner < 0) {
            winner = seat;
            winning = hand;
        }
        records.push_back(std::to_string(seat) + "#" + cardList(hole) + "#" + made(hole[0]) + "," + made(hole[1]) +
                          "#" + std::to_string(hand.type) + "#" + (won_[seat] > 0 ? "1" : "0") + "#" +
                          centsText(won_[seat]));
    }
    std::vector<std::string> flags;
    for (int card : board)
        flags.push_back(std::count(winning.cards.begin(), winning.cards.end(), card) ? "1" : "0");
    out.push_back(wireText(SeatMsg::MsgShowHands,
                           {std::to_string(winner), centsText(betting_.pot()), std::to_string(winning.type),
                            std::to_string(records.size()), joinedWith(flags, ','), joinedWith(records, ';')}));
}

// seat&-&winnings&-&pot&hole cards: the player's own, a robot's kept face down.
void TexasTable::singleWinnerTexts(int seat, std::vector<std::string>& out) {
    out.push_back(wireText(MsgDZSingleWinner, {std::to_string(seat), "0", centsText(won_[seat]), "0",
                                               centsText(betting_.pot()),
                                               seat == 0 ? cardList(cardsOfSeat(0)) : "0,0"}));
}

}  // namespace demo
}  // namespace runner
