// The demo game server's wheel tables (runner/DemoTables.h passes it the texts of a player who
// logged in to a car-logo, birds-and-beasts or roulette room): the login reply with the player's balance,
// the room (six chips, the limits, a history of 20 and a result time of 3 s), and for each MsgBet
// the next of a fixed list of outcomes, paid at the area's multiple against the stakes sent, with
// the balance kept.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class WheelTable {
public:
    // game: GAME_DDCHE, GAME_FFNIAO, GAME_UUPAN or GAME_SSGOO.
    explicit WheelTable(int game);

    // The login reply and the room.
    std::vector<std::string> sitDown(const std::string& room, const std::string& account);
    // The reply to one MsgBet whose field is the stakes, joined by ",".
    std::vector<std::string> bet(const std::string& stakes);
    // The fruit machine's guess (MsgGuess): the stake doubled, the draw 7.
    std::vector<std::string> guess(const std::string& stake);
    double balance() const { return balance_; }

private:
    std::vector<std::string> carOrRing(const std::vector<double>& stakes, double total);
    std::vector<std::string> roulette(const std::vector<double>& stakes, double total);
    std::vector<std::string> fruit(const std::vector<double>& stakes, double total);

    int game_;
    double balance_;
    double pending_ = 0;  // the fruit machine's win that is not collected yet
    int round_ = 0;
};

}  // namespace demo
}  // namespace runner
