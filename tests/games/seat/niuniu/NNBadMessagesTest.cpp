// Messages the table cannot use (seats, card codes and hand types outside their tables, missing
// fields, lists that are too long, texts that are no message) are dropped or skipped: the nodes
// keep what they showed, no box opens, and a whole hand is still played after them. Run under the
// sanitizers, this is also the check that nothing from the wire indexes past an array.
#include <gtest/gtest.h>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "tests/games/seat/GrabTableHostileTexts.h"
#include "tests/games/seat/niuniu/NNTableFixture.h"

namespace nntest {
namespace {

using gctest::repeated;

const Texts kBadTexts = gctest::grabTableHostileTexts<NiuniuGame>();

class NNBadMessagesTest : public NNTableTest {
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

TEST_F(NNBadMessagesTest, BadMessagesLeaveTheTableAsItWasAndAHandIsStillPlayed) {
    seatThree();
    flood();
    EXPECT_FALSE(leftTheGame());
    EXPECT_FALSE(visible(table->getBankerMarker()));
    EXPECT_FALSE(visible(table->getGrabPanel()));
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "100.00");
    for (int view : {kMe, kBob, kZed}) EXPECT_EQ(stringOf(table->getStakeLabel(view)), "0") << view;
    EXPECT_FALSE(visible(table->getHandNode2(kMe)));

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
    send("51@1#0#1,2,3,4,5#3#5");
    send("17@");
    advance(2.2f);
    EXPECT_TRUE(cardsShown(kMe));

    flood();
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "20");
    EXPECT_EQ(frameOf(table->getHandNode(kMe)->getSpriteCard(4)), "Public/Card/club5.png");
    EXPECT_TRUE(cardsShown(kMe));

    send("18@10");
    advance(1.6f);
    from = mark();
    press(table->getShowButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(19)});
    send("20@1#0#1,2,3,4,5#3#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#11#31");
    EXPECT_TRUE(visible(table->getHandNode2(kMe)));
    send("22@1#0#1,2,3,4,5#3#5;0#0#14,15,16,17,18#0#18;2#0#27,28,29,30,31#11#31");
    send("60@1&1#me#0#20#20#3;0#zed#0#2#-2#0;2#bob#1#0#-18#11");
    ASSERT_TRUE(visible(table->getResultLayer()));
    from = mark();
    press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
}

// The room label is cut to its 128-byte buffer, whatever the length of the server's room name.
TEST_F(NNBadMessagesTest, LongRoomNamesAreCutToTheLabelsBuffer) {
    ASSERT_NE(enterTable(), nullptr);
    send("1@r&me&k&100&" + repeated("Hall", 200) + "&0.1&2");
    const std::string label = stringOf(rootChild("Text_roomname"));
    EXPECT_EQ(label.size(), 127u);
    EXPECT_EQ(label.rfind("HallHall", 0), 0u);
    send("1@r&me&k&100&Hall&1e30&2");
    EXPECT_EQ(stringOf(rootChild("Text_roomname")), "Hall(抽水:0%)");
}

}  // namespace
}  // namespace nntest
