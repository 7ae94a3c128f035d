// Messages a grab table (niuniu, three-card points) cannot use (seats, card codes and hand types
// outside their tables, missing fields, lists that are too long, texts that are no message) are
// dropped or skipped: the nodes keep what they showed, no box opens, and a whole hand is still
// played after them. Run under the sanitizers, this is also the check that nothing from the wire
// indexes past an array.
#include <gtest/gtest.h>

#include "tests/games/seat/GrabTableHostileTexts.h"
#include "tests/games/seat/GrabTables.h"

namespace {

using gctest::repeated;
using namespace grabtest;

template <class Traits>
class GrabTableBadMessagesTest : public GrabTableTest<Traits> {
protected:
    void flood() { GrabTableTest<Traits>::flood(gctest::grabTableHostileTexts<typename Traits::Game>()); }
};

TYPED_TEST_SUITE(GrabTableBadMessagesTest, Tables);

TYPED_TEST(GrabTableBadMessagesTest, BadMessagesLeaveTheTableAsItWasAndAHandIsStillPlayed) {
    this->seatThree();
    auto* table = this->table;
    ASSERT_NO_FATAL_FAILURE(this->flood());
    EXPECT_FALSE(this->leftTheGame());
    EXPECT_FALSE(this->visible(table->getBankerMarker()));
    EXPECT_FALSE(this->visible(table->getGrabPanel()));
    EXPECT_EQ(this->stringOf(this->rootChild("Text_gold")), "100.00");
    for (int view : {kMe, kBob, kZed}) {
        EXPECT_EQ(this->stringOf(table->getStakeLabel(view)), "0") << view;
        EXPECT_FALSE(TypeParam::showsType(*table, view, 3)) << view;
    }

    // The hand that follows, from the grab to the continue.
    this->send(kSnapshot);
    this->send("11@3&1,1,1");
    this->send("12@5&1");
    ASSERT_TRUE(this->visible(table->getGrabPanel()));
    size_t from = this->mark();
    this->press(table->getGrabPanel()->getChildByName("Button_bqz"));
    this->send("13@1&0");
    this->send("13@2&1");
    this->send("14@8&1,2,5,10,20");
    this->press(table->getStakePanel()->getChildByTag(805));
    EXPECT_EQ(this->sentSince(from), (Texts{clientText(12, {"0"}), clientText(15, {"20.00"})}));
    this->send("15@1&20");
    this->send("51@1#0#" + this->shown(1, 3));
    this->send("17@");
    this->advance(0.14f * float(3 * TypeParam::kCards) + 0.1f);
    EXPECT_TRUE(this->cardsShown(kMe));

    ASSERT_NO_FATAL_FAILURE(this->flood());
    const std::string lastCard = "Public/Card/club" + std::to_string(TypeParam::kCards) + ".png";
    EXPECT_EQ(this->stringOf(table->getStakeLabel(kMe)), "20");
    EXPECT_EQ(this->frameOf(table->getHandNode(kMe)->getSpriteCard(TypeParam::kCards - 1)), lastCard);
    EXPECT_TRUE(this->cardsShown(kMe));
    for (int view : {kMe, kBob, kZed}) EXPECT_FALSE(TypeParam::showsType(*table, view, 3)) << view;

    // The flood's MsgGameBegin of nine players left five in play: the show button waits 2.5 s.
    this->send("18@10");
    this->advance(2.4f);
    EXPECT_FALSE(this->visible(table->getShowButton()));
    this->advance(0.2f);
    from = this->mark();
    this->press(table->getShowButton());
    EXPECT_EQ(this->sentSince(from), Texts{clientText(19)});
    const std::string hands = "1#0#" + this->shown(1, 3) + ";0#0#" + this->shown(14, 0) + ";2#0#" + this->shown(27, 11);
    this->send("20@" + hands);
    EXPECT_TRUE(TypeParam::showsType(*table, kMe, 3));
    EXPECT_TRUE(TypeParam::showsType(*table, kBob, 11));
    this->send("22@" + hands);
    this->send("60@1&1#me#0#20#20#3;0#zed#0#2#-2#0;2#bob#1#0#-18#11");
    ASSERT_TRUE(this->visible(table->getResultLayer()));
    from = this->mark();
    this->press(table->getResultLayer()->getContinueButton());
    EXPECT_EQ(this->sentSince(from), Texts{clientText(101)});
}

// The room label is cut to its 128-byte buffer, whatever the length of the server's room name.
TYPED_TEST(GrabTableBadMessagesTest, LongRoomNamesAreCutToTheLabelsBuffer) {
    ASSERT_NE(this->enterTable(), nullptr);
    this->send("1@r&me&k&100&" + repeated("Hall", 200) + "&0.1&2");
    const std::string label = this->stringOf(this->rootChild("Text_roomname"));
    EXPECT_EQ(label.size(), 127u);
    EXPECT_EQ(label.rfind("HallHall", 0), 0u);
    this->send("1@r&me&k&100&Hall&1e30&2");
    EXPECT_EQ(this->stringOf(this->rootChild("Text_roomname")), "Hall(抽水:0%)");
}

}  // namespace
