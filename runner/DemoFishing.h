// The demo game server's fishing room (runner/DemoTables.h passes it the texts of a player who
// logged in to a fishing room). The client runs the fish world; the room only answers: the login
// reply with 10000.00 coins, the room (MsgEnterRoom: price 1, highest level 10, a shot permit every
// 0.3 s), and a judgement for every hit report by a fixed rule: a fish whose serial is odd is
// caught and pays level x price x its type's multiple (A the shot's cost, B the rest), an even one
// is not. Every fifth report also takes one coin (MsgMemberCoin) and sends a notice.
#pragma once

#include <string>
#include <vector>

namespace runner {
namespace demo {

class FishingRoom {
public:
    static constexpr int kReportsPerDeduction = 5;

    // The login reply and the room, for a login to room `room`.
    std::vector<std::string> sitDown(const std::string& room, const std::string& account);
    // The judgement of a hit report (fields: serial, type, level, price), and every fifth time a
    // deduction and a notice; nothing for a report it cannot read.
    std::vector<std::string> judge(const std::vector<std::string>& fields);
    int reports() const { return reports_; }
    int catches() const { return catches_; }

private:
    int reports_ = 0;
    int catches_ = 0;
};

}  // namespace demo
}  // namespace runner
