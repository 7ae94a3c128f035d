// The demo game server's reel slot (runner/DemoTables.h passes it the texts of a player who logged
// in to a slot room): a room of base stake 1.00, and fixed lists of what the server decides. The
// spins go round a list of grids: one without a line, one with lines, one with lines again, and one
// with three wilds in a row on a line that grants two bonus draws. The double-up throws from a
// list of dice (big 6 and 5, then big 6 and 6, then small 1 and 2 ...), so a stake on big wins
// first and a stake on small loses next. The bonus draws stop on lamp 8 (a 7: another draw), lamp 3
// (an exit lamp, one draw used) and lamp 9 (an exit lamp, the last draw). The rank list is fixed.
//
// Money as the server keeps it: a spin takes the bet on nine lines and adds the win to the gold; a
// won double-up adds the stake to the held win and the gold, a lost one takes the held win off the
// gold; every bonus draw adds its win.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class ShuihuTable {
public:
    static constexpr double kBaseStake = 1.0;

    // The login reply and the room.
    std::vector<std::string> sitDown(const std::string& roomId, const std::string& roomName);
    // MsgBet: the bet per line.
    std::vector<std::string> spin(int betPerLine);
    // MsgSceneChange: the sub-game named.
    std::vector<std::string> changeScene(const std::string& name);
    // MsgDoubleUp: the stake in gold and the choice 0 small, 1 tie, 2 big.
    std::vector<std::string> doubleUp(double stake, int choice);
    // MsgBonusDraw.
    std::vector<std::string> bonusDraw();
    // MsgSlotRank.
    std::vector<std::string> rank() const;

    double gold() const { return gold_; }
    double held() const { return held_; }
    int drawsLeft() const { return draws_; }

private:
    double gold_ = 10000;
    double held_ = 0;
    int draws_ = 0;
    size_t spins_ = 0;
    size_t throws_ = 0;
    size_t drawsMade_ = 0;
};

}  // namespace demo
}  // namespace runner
