// Messages dou dizhu's delegate cannot use (seats outside 0 to 2 or missing, views while the own
// seat is unknown, card numbers outside 0 to 54, lists and counts beyond their bounds, missing
// fields, coins or coin changes that are missing) are dropped, or only their bad entry is skipped, with a log line; the records stay within
// their bounds and a whole game still plays to its settlement after them. Run under the
// sanitizers, this is also the check that nothing from the wire indexes past an array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/HostileTable.h"
#include "tests/games/dizhu/DDZDelegateFixture.h"

namespace ddztest {
namespace {

std::string w(const char* text) { return wire(cards(text)); }

std::string many(int n, const char* item) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::string(item);
    return text;
}

const std::vector<hostile::Flooded>& unseatedTexts() {
    static const std::vector<hostile::Flooded> texts{
        {"15@15&1&1&3", {}},
        {"16@0&1.5", {}},
        {"17@10&1", {}},
        {"18@1&1", {}},
        {"11@3&1,1,1", {}},
        {"12@5&1&1#17;1#17;1#17", {}},
        {"19@1#1,2,3", {}},
        {"22@0&1&1", {}},
        {"23@1,1,1", {}},
        {"24@20&0&1&&0&0&0&0", {}},
        {"25@1&0&-1&0&0&0&0&17&1&2", {}},
        {"26@0#1#0#2", {}},
        {"119@0", {}},
        {"120@0", {}},
        {"27@0#5#1#3;1#5#1#4", {"onOutGameEndV2"}},
        {"60@1&1#2#0#0#0#0#2&0#7#1#0#5;1#8#0#0#-5", {"onGameResult 0"}},
        // snapshots whose own seat is missing, outside the table, or that lack fields
        {"10@SN&R&&5&3&-1&1&2&0.5&&1&4&" + seatRecord("a") + ";" + seatRecord("b") + ";" + seatRecord("c"), {}},
        {"10@SN&R&3&5&3&-1&1&2&0.5&&1&4&" + seatRecord("a"), {}},
        {"10@SN&R&-1&5&3&-1&1&2&0.5&&1&4&" + seatRecord("a"), {}},
        {"10@SN&R&1&5&3&-1&1&2&0.5&&1", {}},
        {"10@", {}},
        // login replies without the coins or the fields read, and a snapshot without the own coins
        {"1@77&me&-", {}, true},
        {"1@77&me&-&&Room A&0.05&0.5&200", {}, true},
        {"1@77&me&-&1000&Room A&0.05&0.5", {}, true},
        {"10@SN&R&1&&3&-1&1&2&0.5&&1&4&" + seatRecord("a") + ";" + seatRecord("me") + ";" + seatRecord("b"), {}, true},
    };
    return texts;
}

const std::vector<hostile::Flooded>& seatedTexts() {
    static const std::vector<hostile::Flooded> texts{
        {"15@15", {}}, {"15@15&3&1&3", {}}, {"15@15&-1&1&3", {}}, {"15@15&&1&3", {}}, {"16@", {}}, {"16@5&1", {}},
        {"17@10", {}}, {"17@10&9", {}}, {"18@", {}}, {"18@3&1", {}}, {"22@7&1&1", {}}, {"22@", {}},
        {"119@", {}}, {"119@3", {}}, {"120@-1", {}}, {"11@", {}}, {"13", {"onReSendCard"}},
        // card numbers are integers 0 to 54, never cut to a byte (256 would read as 0)
        {"12@55&1&1#17;1#17;1#17", {}}, {"12@-1&1&1#17", {}}, {"12@256&1&1#17", {}}, {"12@5&3&1#17", {}},
        {"12@5", {}}, {"12@5&1&2#99;2#-5;2", {"onSendCard"}},
        {"19@5#1,2,3", {}}, {"19@1#1,2,99", {}}, {"19@1#1,2,310", {}}, {"19@#1,2,3", {}}, {"19@", {}},
        {"24@20&1&5&" + w("3") + "&1&1&3&0", {}}, {"24@20&1", {}}, {"24@20&1&2&1,2,300&1&1&3&0", {}},
        {"24@20&4&2&" + w("3") + "&1&1&3&0", {}},
        {"25@1&4&" + w("3") + "&1&1&3&0&16&1&2", {}}, {"25@1&1&1,2,60&2&2&3&0&15&1&2", {}}, {"25@1", {}},
        {"25@1&&" + w("3") + "&1&1&3&0&16&1&2", {}},
        {"26@9#1#0#2", {}}, {"26@", {}}, {"26@#1#0#2", {}},
        {"27@9#5#1#3;1#5#1#99;#5#1#3", {"onOutGameEndV2"}},
        {"51@1&2&1,2,77", {}}, {"51@1&2", {}}, {"51@1&2&-3", {}},
        {"60@1&1#2#300#-4#0#0#2&7#1#1#0#5;1#2#0#0#-5;#3#0#0#1", {"onGameResult 1"}},
        {"60@1&&;;;;;;;", {"onGameResult 0"}},
        // a coin change or coins that are missing are not 0: the record is dropped
        {"60@1&1#2#0#0#0#0#2&1#77#1#1;0#88#0#0#-6;2#99#0#0#", {"onGameResult 1"}},
        {"60@1&1#2#0#0#0#0#2&1#77#1#1;0;2#99", {"onGameResult 0"}},
        {"27@1#;0;2#", {"onOutGameEndV2"}, true},
        {"27@1#900#17;0#;2##1#" + w("T"), {"onOutGameEndV2"}, true},
        {"1@77&me&-&&Room A&0.05&0.5&200", {}, true},
        {"10@SN&R&1&&3&-1&1&2&0.5&&1&4&" + seatRecord("a") + ";" + seatRecord("me") + ";" + seatRecord("b"), {}, true},
        // nor are coins that are no finite number
        {"1@77&me&-&nan&Room A&0.05&0.5&200", {}, true},
        {"27@1#inf#17;0#1e39#1#" + w("T"), {"onOutGameEndV2"}, true},
        {"60@1&1#2#0#0#0#0#2&1#77#1#1#inf;0#88#0#0#-6", {"onGameResult 1"}},
        {"91@", {"onMarquee  0"}},
        // accepted, with the surplus cut or the bad entry skipped
        {"12@5&1&2#17;2#17;2#17;2#17;2#17", {"onSendCard"}},
        {"24@20&1&2&" + many(30, "3") + "&1&30&3&0", {"onOutCard 0 20"}},
        {"24@20&1&2&" + w("3") + "&999&99&-5&4096", {"onOutCard 0 20"}},
        {"10@SN&R&1&5&3&7&1e40&2&0.5&1,2,3,4,5&1&4&x#y#0#0#1,2,99#1#0#2#17#17#a;" + seatRecord("me", "0", 99) +
             ";;;;", {"onUpdatePlayerInfo"}},
        {"15@15&1&nan&3", {"onCallScore 0 15"}}, {"15@15&1&-1e30&3", {"onCallScore 0 15"}},
    };
    return texts;
}

class DDZBadMessagesTest : public DDZDelegateTest {
protected:
    void checkBounds() const {
        for (int v = 0; v < 3; ++v) {
            const int n = delegate.getCardListCount(v);
            EXPECT_TRUE(n >= 0 && n <= 20) << "view " << v << " holds " << n;
        }
        EXPECT_TRUE(table().count >= 0 && table().count <= 20);
        EXPECT_TRUE(table().view >= -1 && table().view <= 2);
        EXPECT_TRUE(room().getDizhuID() >= -1 && room().getDizhuID() <= 2);
        const int pos = room().getFirstDizhuCardPos();
        EXPECT_TRUE(pos == 0xFF || pos <= 2);
        EXPECT_TRUE(delegate.getCurrentOutCardID() >= -1 && delegate.getCurrentOutCardID() <= 2);
        EXPECT_TRUE(room().getUserSeatID() >= -1 && room().getUserSeatID() <= 2);
    }
    // The coins of the three views.
    std::vector<double> coins() const {
        std::vector<double> coins;
        for (int v = 0; v < 3; ++v) coins.push_back(player(v).getPlayerGold());
        return coins;
    }
    void flood(const std::vector<hostile::Flooded>& texts) {
        hostile::flood(*this, texts, &DDZBadMessagesTest::checkBounds, &DDZBadMessagesTest::coins);
    }
    // A whole game from the snapshot to the settlement.
    void playAGame() {
        playWholeGame();
        EXPECT_EQ(delegate.getCardListCount(0), 18);
        EXPECT_TRUE(room().getWin());
    }
};

TEST_F(DDZBadMessagesTest, BeforeTheOwnSeatIsKnownNoViewIsMade) {
    feed(kLogin);
    flood(unseatedTexts());
    feed("9@");
    flood(unseatedTexts());
    EXPECT_EQ(room().getUserSeatID(), -1);
    playAGame();
}

TEST_F(DDZBadMessagesTest, SeatedTheBadMessagesAreDroppedAndAGameStillPlays) {
    deal();
    flood(seatedTexts());
    feed("9@");
    flood(unseatedTexts());
    feed(kLogin);
    playAGame();
    EXPECT_EQ(scene.settlement.ids, (std::vector<unsigned>{77, 88, 99}));
}

TEST_F(DDZBadMessagesTest, BoundsOfTheAcceptedOnes) {
    deal();
    // Bottom cards: at most three; a landlord at 20 cards takes none more.
    feed("10@SN&R&1&5&3&1&1&2&0.5&1,2,3,4,5&1&4&" + seatRecord("a", "0", 20) + ";" + seatRecord("me") + ";" +
         seatRecord("b"));
    EXPECT_EQ(room().getDipaiData(2), DDZ::wireToCard(3));
    EXPECT_EQ(room().getDizhuID(), 0);
    EXPECT_EQ(delegate.getCardListCount(2), 20);
    feed("19@0#" + w("KQ4"));
    EXPECT_EQ(delegate.getCardListCount(2), 20);
    // The truncations stay inside int.
    feed("15@15&1&1e40&3");
    EXPECT_EQ(room().getJiaofen(), 2147483647);
    feed("15@15&1&-1e40&3");
    EXPECT_EQ(room().getJiaofen(), -2147483647 - 1);
    // A count beside its list: the list wins.
    feed("24@20&1&2&" + w("345") + "&0&9&3&0");
    EXPECT_EQ(table().count, 3);
    feed("25@1&2&" + w("6") + "&1&4&6&0&16&1&2");
    EXPECT_EQ(table().count, 1);
    // Shapes and extra bytes outside a byte are kept as 0.
    feed("24@20&1&2&" + w("3") + "&300&1&3&-2");
    EXPECT_EQ(table().shape, 0);
    EXPECT_EQ(table().extra, 0);
    // Settlement figures outside a byte are 0.
    feed("60@1&0.5#3#300#2#0#0#2&1#77#1#1#12");
    EXPECT_EQ(scene.settlement.figures.bombs, 0);
    EXPECT_EQ(scene.settlement.figures.rockets, 2);
    // A sort style other than 0 or 1 is taken as 0.
    delegate.setSortStyle(7);
    EXPECT_EQ(delegate.getSortStyle(), 0);
    EXPECT_EQ(&delegate.getPlayerInfo(3), &delegate.getPlayerInfo(-1)) << "a blank record for a bad view";
    EXPECT_EQ(delegate.getCardListCount(5), 0);
}

}  // namespace
}  // namespace ddztest
