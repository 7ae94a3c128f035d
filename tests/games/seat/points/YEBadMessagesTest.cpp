// Messages the points table cannot use (seats, card codes and hand types outside their tables,
// missing fields, lists that are too long, texts that are no message) are dropped or skipped: the
// nodes keep what they showed, no box opens, and a whole hand is still played after them. Run
// under the sanitizers, this is also the check that nothing from the wire indexes past an array.
#include <gtest/gtest.h>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "tests/games/seat/GrabTableHostileTexts.h"
#include "tests/games/seat/points/YETableFixture.h"

namespace yetest {
namespace {

const Texts kBadTexts = gctest::grabTableHostileTexts<PointsGame>();

class YEBadMessagesTest : public YETableTest {
protected:
    void flood() {
        for (const std::string& text : kBadTexts) {
            SCOPED_TRACE(text.substr(0, 40));
            send(text);
            ASSERT_TRUE(boxes<UIWarning>().empty());
            ASSERT_EQ(SocketServer::sharedDelegate()->getSocketStatus(), SocketStatusConnected);
        }
    }
};

TEST_F(YEBadMessagesTest, BadMessagesLeaveTheTableAsItWasAndAHandIsStillPlayed) {
    seatThree();
    flood();
    EXPECT_FALSE(leftTheGame());
    EXPECT_FALSE(visible(table->getBankerMarker()));
    EXPECT_FALSE(visible(table->getGrabPanel()));
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "100.00");
    for (int view : {kMe, kBob, kZed}) {
        EXPECT_EQ(stringOf(table->getStakeLabel(view)), "0") << view;
        EXPECT_EQ(badges(view), (std::array<bool, 3>{false, false, false})) << view;
    }

    // The hand that follows, from the grab to the continue.
    send(kSnapshot);
    send("11@3&1,1,1");
    send("12@5&1");
    ASSERT_TRUE(visible(table->getGrabPanel()));
    size_t from = mark();
    press(table->getGrabPanel()->getChildByName("Button_bqz"));
    send("13@1&0");
    send("13@2&1");
    send("14@8&1,2,5,10,20");
    press(table->getStakePanel()->getChildByTag(805));
    EXPECT_EQ(sentSince(from), (Texts{clientText(12, {"0"}), clientText(15, {"20.00"})}));
    send("15@1&20");
    send("51@1#0#1,2,3#6#3");
    send("17@");
    advance(1.4f);
    EXPECT_TRUE(cardsShown(kMe));

    flood();
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "20");
    EXPECT_EQ(frameOf(table->getHandNode(kMe)->getSpriteCard(2)), "Public/Card/club3.png");
    EXPECT_TRUE(cardsShown(kMe));
    for (int view : {kMe, kBob, kZed}) EXPECT_EQ(badges(view), (std::array<bool, 3>{false, false, false})) << view;

    send("18@10");
    advance(1.6f);
    from = mark();
    press(table->getShowButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(19)});
    send("20@1#0#1,2,3#6#3;0#0#14,15,16#0#16;2#0#27,28,29#12#29");
    EXPECT_EQ(badges(kMe), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(badges(kBob), (std::array<bool, 3>{false, false, true}));
    send("22@1#0#1,2,3#6#3;0#0#14,15,16#0#16;2#0#27,28,29#12#29");
    send("60@1&1#me#0#20#-20#6;0#zed#0#2#-2#0;2#bob#1#0#22#12");
    ASSERT_TRUE(visible(table->getResultLayer()));
    from = mark();
    press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
}

}  // namespace
}  // namespace yetest
