// The demo game server's show hand table (runner/DemoTables.h passes it the texts of a player who
// logged in to a show hand room): the player on seat 0 and two robots, each playing a hand with
// the room's limit of 100.00 after an ante of one base stake (1.00). The hands come from a fixed
// list of deals: a show-down the player's full house wins, a hand the robots fold (won without
// show-down), a show-down a robot's flush wins. The table judges the five cards of each hand, so
// winners and hand types fit the cards whatever the player does.
//
// One hand: the table (10), the players (11), the own cards (51), the ante and the first deal of
// two cards (12), the betting, then the third to fifth streets (13 to 15) with their betting;
// the seat showing the best face-up cards deals first and acts first. After the last street, when
// the player is still in, the table offers the exchange of the hole card (31): an exchange swaps
// the hole card with the fifth card, so the face-down card shows and the fifth is hidden, and the
// hand stays what it was. The robots answer at once (32; Ann exchanges, Max keeps), the player's
// answer (32) brings its own result, the cards on show (33), the show-down (22) and the
// settlement (60); a hand that all but one seat fold ends with that seat's win (24) and the
// settlement. The player's continue (101) begins the next hand.
#pragma once

#include "runner/DemoBetting.h"

namespace runner {
namespace demo {

class ShowhandTable : public BettingTable {
public:
    static constexpr int kExchangeSeconds = 8;

    ShowhandTable();
    static const Deal kDeals[];
    static const int kDealCount;

    // The player's answer to the exchange offer (message 32); answered only while it is open.
    std::vector<std::string> exchange(bool change);

private:
    std::string snapshot() const override;
    void beginHand(std::vector<std::string>& out) override;
    std::string prompt(int seat) const override;
    std::string result(int seat, Move move, long amount) const override;
    bool nextStreet(std::vector<std::string>& out) override;
    std::vector<int> judgedCards(int seat) const override;
    void showDownTexts(std::vector<std::string>& out) override;
    void singleWinnerTexts(int seat, std::vector<std::string>& out) override;
    int settlementId() const override;
    void afterLastStreet(std::vector<std::string>& out) override;

    // The seat still in whose face-up cards are best (the lowest seat of equals).
    int bestShowing() const;
    // A seat's cards as the player sees them: the own all, another's hole card face down.
    std::string shownCards(int seat) const;
    std::string exchangeResult(int seat, bool changed);

    std::vector<int> cards_[kSeats];  // the hands, hole card first, after any exchange
    int dealt_ = 0;                   // cards dealt to each seat
};

}  // namespace demo
}  // namespace runner
