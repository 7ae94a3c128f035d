// Texts banker niuniu's table cannot use: areas, counts, hands and history characters outside
// their tables, short results, missing fields. Each is dropped or skipped with a log line; the
// table shows nothing it cannot index, opens no box, and a round still plays after them. Run under
// the sanitizers, this is also the check that nothing from the wire reads or writes past an array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "tests/games/banker/niuniu2/NN2TableFixture.h"

namespace nn2table {
namespace {

std::string repeated(const std::string& record, int times, const char* separator) {
    std::string text;
    for (int i = 0; i < times; ++i) text += (i ? separator : "") + record;
    return text;
}

const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {
        "14@1&4&10", "14@1&-1&10", "14@1&9", "14@1", "14@1&0&nan", "14@1&0&-5", "14@1&0&inf",
        "16@1&x&" + repeated("1,1,1,1,1,1,1,1", 6, ";"), "16@1&x&100001;-3", "16@1&x", "17@1", "16@nan&x&0",
        "20@1&f&1;2;3;4;5;6;7;8;9;10", "20@1", "20@1&f",
        "20@1&f&1,2,3;1,2,3,4,99,1,0,1;1,2,3,4,5,11,0,1;1,2,3,4,5,-1,0,1;x;nan;inf;1e300;-1;nan;inf",
        "20@1&ZZ&" + result(), "20@1&&" + result(), "92@zz!?", "92@" + repeated("f", 900, ""),
        // Results without their money parts, in message 20 and in a room of the result phase.
        "20@1&f&" + result().substr(0, result().rfind(';')), "20@1&f&" + repeated(result().substr(0, 20), 5, ";"),
        roomMessage(GameResult).substr(0, roomMessage(GameResult).size() - result().size()) + "1;2;3",
        "29@1&A;B;C", "1@s1&me&x&5000&5",
        // Money there in count but empty or no number: the login's, a bet's, a result's, a queue
        // record's, a banker record's.
        "1@s1&me&x&&5&300", "1@s1&me&x&5000&5&", "1@s1&me&x&5000&nan&300", "14@1&0&", "20@1&f&" + result(""),
        "29@1&A,;B,inf", "12@5&R&" + std::string(kParams) + "&-9##3#1&500",
        "5@0&15&1&R&x&y&1&0", "5@0&20&1&R&" + std::string(kParams) + "&" + kBanker + "&1&0&&0&0", "5",
        "5@0&17&1e40&R&a#b&c&nan&nan,inf&Q&nan&" + repeated("1", 30, ";"),
        "29@1&;;,;A", "29@0&A", "93@1&;A;,", "94@1", "0@", "77@1&2&3",
    };
    return texts;
}

class NN2BadMessagesTest : public NN2TableTest {
protected:
    void flood() {
        for (const std::string& text : hostileTexts()) {
            SCOPED_TRACE(text.substr(0, 60));
            send(text);
            advance(0.1f);
            ASSERT_TRUE(boxes<UIWarning>().empty());
            ASSERT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
        }
    }
};

TEST_F(NN2BadMessagesTest, BadMessagesLeaveTheTablePlayableAndARoundStillPlays) {
    inRoom(BeginBet);
    flood();
    advance(8);  // whatever was started runs out
    EXPECT_FALSE(leftTheGame());

    // A round after them: a new round, betting, a bet accepted, the result with its hands.
    send("12@5&R9&" + std::string(kParams) + "&" + kBanker + "&500");
    send("15@10");
    tap(table->getChipButton(2));
    const size_t from = mark();
    touchAt(areaCentre(Tian));
    EXPECT_EQ(sentNow(from), Texts{clientText(14, {"R9", "0", "10"})});
    send("14@1&0&10");
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Tian)), "10");
    flood();
    send("15@10");
    send("14@1&0&10");
    send("17@400&x&");
    send("20@10&8&" + result());
    advance(7.1f);
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_TRUE(visible(table->getHandNode2(Tian)));
    EXPECT_EQ(table->getHistoryNode()->getHistory().back(), '8');
}

}  // namespace
}  // namespace nn2table
