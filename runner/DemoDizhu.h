// The demo game server's dou dizhu table (runner/DemoTables.h passes it the texts of a player who
// logged in to a dou dizhu room). Three seats: the player on seat 0 and two robots. Every game
// deals the same fixed deal: the player holds the high cards and is asked to call first; the
// robots call only when the player does not (the first robot then takes the landlord's place with
// 1 point). The player decides the doubling (the robots never double), the landlord takes the
// three bottom cards and leads. The robots play what the rules library's hint search finds (else
// a pass); the player's plays are judged with CanOutCard (a bad one gets 25 with o0 0). The
// emptied hand ends the game: end of play with the spring flags, the hands left, the settlement;
// the player's continue begins the next game. Nothing waits on a clock: the robots' moves go out
// with the table's next texts. In trustee mode the table plays for the player as for a robot (no
// call, no doubling, the hint search's play or a pass) until the player turns it off or the game
// ends; every game begins with it off.
#pragma once

#include <string>
#include <vector>

#include "games/dizhu/logic/DDZGameLogic.h"

namespace runner {
namespace demo {

class DizhuTable {
public:
    static constexpr int kSeats = 3;
    static constexpr float kBaseStake = 1;

    // The player sits down after the login reply: the table, then the first game begins.
    std::vector<std::string> sitDown(const std::string& account);
    std::vector<std::string> callScore(double amount);      // message 15
    std::vector<std::string> addDouble(bool doubled);       // message 17
    std::vector<std::string> trustee(bool on);              // message 21: 22, then the moves made for the player
    std::vector<std::string> outCard(const std::string& field);  // message 24
    std::vector<std::string> continueToNextGame();          // message 101
    void leave();                                           // message 102

    int gamesDealt() const { return games_; }
    int landlord() const { return landlord_; }
    bool trusteeOn() const { return trustee_; }
    const std::vector<DDZ::BYTE>& hand(int seat) const { return hands_[size_t(seat)]; }

private:
    enum class Phase { Away, Call, Double, Play, Settled };

    std::vector<std::string> beginGame();
    std::vector<std::string> landlordFound(int seat, int points);
    // The turns from `seat` on: robots (and the player in trustee mode) play until the player's
    // turn or the end of the game.
    std::vector<std::string> turnsFrom(int seat);
    // The hint search's play for `seat` on the table (a pass when it finds nothing).
    void playByHint(int seat, std::vector<std::string>& out);
    // One play (cards empty: a pass) of `seat`, with its result text, and the end when it empties
    // the hand.
    void play(int seat, const std::vector<DDZ::BYTE>& cards, std::vector<std::string>& out);
    void settle(int winner, std::vector<std::string>& out);
    std::string turnText(int seat) const;
    bool leads(int seat) const { return table_.empty() || tableSeat_ == seat; }

    Phase phase_ = Phase::Away;
    std::string account_;
    double coins_ = 10000;
    int games_ = 0;
    std::vector<DDZ::BYTE> hands_[kSeats];
    std::vector<DDZ::BYTE> bottom_;
    std::vector<DDZ::BYTE> table_;  // the cards to beat
    int tableSeat_ = -1;
    int landlord_ = -1;
    int points_ = 0;
    bool doubled_ = false;
    bool trustee_ = false;
    int bombs_ = 0;
    int rockets_ = 0;
    int plays_[kSeats] = {};
};

}  // namespace demo
}  // namespace runner
