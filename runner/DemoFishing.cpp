/*
 * Answers a fishing client with ready-made wire texts: sitDown clears the counters and describes
 * the room, then judge rules on each hit report by its serial and counts it.
 */
#include "runner/DemoFishing.h"

#include <cstdlib>

#include "games/fishing/FISHTypes.h"
#include "runner/DemoCards.h"

namespace runner {
namespace demo {

namespace {

const int kMsgLogin = 1;
const int kMsgEnterRoom = 5;
const int kMsgMarquee = 91;
const char* const kGold = "10000.00";
const char* const kNotice = "The demo sea pays on every odd fish#1";

}  // namespace

std::vector<std::string> FishingRoom::sitDown(const std::string& room, const std::string& account) {
    reports_ = 0;
    catches_ = 0;
    const std::string name = "Demo room " + room;
    // login reply: -, gold, nickname, -, room name, commission; the room: id, name, price, level, fire time
    return {wireText(kMsgLogin, {room, kGold, account, "0", name, "0.05"}),
            wireText(kMsgEnterRoom, {room, name, "1", "10", "0.3"})};
}

std::vector<std::string> FishingRoom::judge(const std::vector<std::string>& fields) {
    if (fields.size() < 4) return {};
    const int serial = std::atoi(fields[0].c_str());
    const int type = std::atoi(fields[1].c_str());
    const int level = std::atoi(fields[2].c_str());
    const double price = std::atof(fields[3].c_str());
    // The type is checked before it indexes kFishMultiple. A refused report returns before the
    // count, so it does not bring the next deduction closer.
    if (!FishingGame::isFishType(type) || level < 1 || !(price > 0)) return {};
    ++reports_;
    std::vector<std::string> out;
    const double cost = level * price;
    if (serial % 2 == 1) {
        ++catches_;
        // The cost is paid back separately, so the rest is one multiple short: level 2, price 1
        // and multiple 5 give 2 and 8, together 10.
        const double rest = cost * (FishingGame::kFishMultiple[type] - 1);
        out.push_back(wireText(FishingGame::MsgFishHit, {"1", fields[0], moneyText(cost), moneyText(rest), "0"}));
    } else {
        out.push_back(wireText(FishingGame::MsgFishHit, {"1", fields[0], moneyText(cost), "0", "0"}));
    }
    // Caught or not, the fifth, tenth and later fifth reports add these texts after the judgement.
    if (reports_ % kReportsPerDeduction == 0) {
        out.push_back(wireText(FishingGame::MsgMemberCoin, {"0", "1"}));
        out.push_back(wireText(kMsgMarquee, {kNotice}));
    }
    return out;
}

}  // namespace demo
}  // namespace runner
