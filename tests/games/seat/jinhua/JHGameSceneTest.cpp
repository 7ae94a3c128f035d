// The jinhua table driven by the fake game server's wire texts: what the nodes show, which sounds
// play and what the action bar sends, with the table's edge cases as tables (deal order and banker
// mark, compare stakes and the kept comparison, lightning times, type pictures, raise options
// before and after looking, auto-follow and the own turn, the continue button, the result sound).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/ui/TextAtlas.h"
#include "lobby/LoadingScene.h"
#include "tests/games/seat/LoadingRunFrames.h"
#include "tests/games/seat/jinhua/JHTableFixture.h"

namespace jhtable {
namespace {

using Btn = JHMainOperatorNode::ButtonEnum;

// The helpers watch cards land, read the type picture and build comparison texts, on top of the
// shared table fixture.
class JHSceneTest : public JHTableTest {
protected:
    // Lands every queued card, noting the order in which (view, card) pairs turn visible.
    std::vector<std::pair<int, int>> landingOrder(float seconds) {
        std::vector<std::pair<int, int>> order;
        // The time is walked frame by frame because one long advance would show all the cards at
        // once and lose their order. Cards landing within the same frame would be noted by view
        // number.
        for (float at = 0; at < seconds; at += 1.0f / 60) {
            frame();
            for (int view = 0; view < 5; ++view) {
                for (int i = 0; i < 3; ++i) {
                    const std::pair<int, int> key{view, i};
                    // A card stays visible after it has landed, so a pair is added only when it is
                    // not in the list yet.
                    if (cardShown(view, i) && std::find(order.begin(), order.end(), key) == order.end())
                        order.push_back(key);
                }
            }
        }
        return order;
    }
    // A hidden picture is given as a text of its own, so the tables can expect "no picture" even
    // when the sprite still holds an old frame.
    std::string paixing() const {
        return visible(table->getPaixingSprite()) ? frameOf(table->getPaixingSprite()) : "<hidden>";
    }
    // A comparison: asking&compared&asking won&cost&out&hand&total out&follow&max&pot.
    static std::string comparison(int asking, int compared, bool won, const std::string& total) {
        // Cost, stake, hand chips, follow amount, highest raise and pot are fixed. comparison(2,
        // 0, true, "50") gives "14@2&0&1&20&20&0&50&10&40&90".
        return "14@" + std::to_string(asking) + "&" + std::to_string(compared) + "&" + (won ? "1" : "0") +
               "&20&20&0&" + total + "&10&40&90";
    }
    void showRaiseOptions() {
        // Rows may run on one table without leaving it, so the options can already be open; the
        // raise button is tapped only when they are not.
        if (!barButton(Btn::Btn_Raise1)->isVisible()) tap(barButton(Btn::Btn_Raise));
    }
};

}  // namespace

TEST_F(JHSceneTest, LoginFillsTheLabelsAndTheSnapshotSeatsThePlayers) {
    ASSERT_NE(enterTable(), nullptr);
    // The mark is set before the login reply, so that the 91 the table sends in answer to it is
    // among the texts read below.
    const size_t from = mark();
    send(kLogin);
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "500.00");
    EXPECT_EQ(stringOf(rootChild("Text_roomname")), "Hall(抽水:10%)");
    EXPECT_EQ(stringOf(rootChild("Text_dizhu")), "10");
    EXPECT_EQ(stringOf(rootChild("Text_dingzhu")), "200");
    EXPECT_EQ(stringOf(rootChild("Text_shangxian")), "1000");
    auto* pot = dynamic_cast<engine::ui::TextAtlas*>(table->getLayoutRoot()->findDescendantByName("Text_caichi"));
    // The cast gives null for a node of another class, and the pot is used again further down, so
    // the test has to stop here instead of going on.
    ASSERT_NE(pot, nullptr) << "the pot is a character-map label";
    EXPECT_EQ(pot->getString(), "0.00");
    // The own name stands at the table from the login alone, before a snapshot has told which seat
    // it is.
    EXPECT_EQ(stringOf(table->getPlayerNode(kMe)->getNameLabel()), "me");
    EXPECT_EQ(sentNow(from), Texts{clientText(91)});

    clearPlays();
    // Own seat 1 has 480 coins and 20 chips in hand, which the gold label shows together as 500.
    // Zed's looked field is 1, the others' is 0, and the status 0 makes this an entry without a
    // restored round.
    send("10@x&y&1&480&0&-1&10&40&30&sz#zed#0#1#0,0,0,-1#0#10#1#Xian;sm#me#20#1#0,0,0,-1#0#10#0#Shanghai;"
         "sb#bob#0#1#0,0,0,-1#0#10#0#Beijing");
    EXPECT_FALSE(visible(table->getWaitingNode()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_EQ(pot->getString(), "30.00");
    // The follow amount of 10 is shown twice over: doubled to 20 for seats that have looked, and
    // plain for those that have not.
    EXPECT_EQ(stringOf(rootChild("Text_mingma")), "20");
    EXPECT_EQ(stringOf(rootChild("Text_anma")), "10");
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "500.00") << "the own coins and the own hand chips";
    const struct {
        int view;
        const char* name;
        const char* stake;
    } seats[] = {{kMe, "me", "10 / 10"}, {kBob, "bob", "10 / 10"}, {kZed, "zed", "20 / 10"}};
    // The label reads current stake / total staked. Zed has looked, so his 10 is doubled to "20 /
    // 10", while the total is taken from the record unchanged.
    for (const auto& s : seats) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(visible(table->getPlayerNode(s.view)));
        EXPECT_EQ(stringOf(table->getPlayerNode(s.view)->getNameLabel()), s.name);
        EXPECT_TRUE(visible(table->getStakeLabel(s.view)));
        EXPECT_TRUE(visible(table->getStakeBed(s.view)));
        EXPECT_EQ(stake(s.view), s.stake) << "a seat that looked stakes twice the follow amount";
    }
    // Three players fill views 0, 1 and 4, so the two views left over must show no stake.
    for (int view : {2, 3}) EXPECT_FALSE(visible(table->getStakeLabel(view))) << view;
    EXPECT_EQ(plays(), Texts{sound("Game_Start")});
    EXPECT_FALSE(visible(table->getContinueButton()));

    // A snapshot in which the own seat is out shows the continue button at once.
    send("10@x&y&1&480&0&-1&10&40&30&sz#zed#0#1#0,0,0,-1#0#10#1#Xian;sm#me#20#2#0,0,0,-1#0#10#0#Shanghai");
    // Card state 2 in the own record means out. Nothing is advanced here, unlike after an own
    // give-up, where the button waits three seconds.
    EXPECT_TRUE(visible(table->getContinueButton()));
}

TEST_F(JHSceneTest, RoomLabelShowsTheWholePercentOfTheCut) {
    ASSERT_NE(enterTable(), nullptr);
    // The fraction is dropped and not rounded: 0.125 is 12.5 percent and shows as 12. The 0.05 row
    // makes sure that dropping it does not turn 5 into 4.
    const struct {
        const char* cut;
        const char* label;
    } cases[] = {{"0.05", "A(抽水:5%)"}, {"0.125", "A(抽水:12%)"}, {"0", "A(抽水:0%)"}};
    for (const auto& c : cases) {
        send(std::string("1@r&me&k&500&A&") + c.cut + "&10&1000&200");
        EXPECT_EQ(stringOf(rootChild("Text_roomname")), c.label) << c.cut;
    }
}

// Three passes, each from the banker backwards; the banker mark only for a banker 0 to 4.
TEST_F(JHSceneTest, EachPassDealsBackwardFromTheBankerWhoseMarkShowsOnlyForASeat) {
    seatThree();
    // Seats 0, 1, 2 are views 4, 0, 1.
    const struct {
        // Seats count down from the banker and wrap at the player count, and the result is given
        // in views. Banker 1 deals to seats 1, 0 and 2, which are views 0, 4 and 1.
        const char* banker;
        std::vector<int> views;  // of one pass
        int mark;                // the view marked, -1 none
    } cases[] = {
        {"1", {kMe, kZed, kBob}, kMe},    // seats 1, 0, 2
        {"0", {kZed, kBob, kMe}, kZed},   // seats 0, 2, 1
        {"2", {kBob, kMe, kZed}, kBob},   // seats 2, 1, 0
        {"-1", {kBob, kMe, kZed}, -1},    // no banker: from PlayerCount - 1 down
        {"7", {kBob, kMe, kZed}, -1},     // not a seat: read as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banker);
        // The snapshot clears the cards and the mark of the row before; without it the cards would
        // already be visible and no landing could be seen.
        send(kSnapshot);
        send("11@3&1,1,1");
        send(std::string("12@") + c.banker + "&10&40&30&0#1#0#10;1#1#0#10;2#1#0#10");
        const auto order = landingOrder(2.5f);
        std::vector<std::pair<int, int>> expected;
        // The card index is the outer loop, so each view gets its first card before any gets a
        // second. For banker 1 the list starts (0,0), (4,0), (1,0), (0,1).
        for (int i = 0; i < 3; ++i)
            for (int view : c.views) expected.push_back({view, i});
        // Comparing the whole list also shows that nine cards land and none goes to an empty view.
        EXPECT_EQ(order, expected);
        // All five views are checked, so a mark left behind on another seat fails as well as a
        // missing one.
        for (int view = 0; view < 5; ++view)
            EXPECT_EQ(visible(table->getBankerMark(view)), view == c.mark) << "view " << view;
        EXPECT_TRUE(visible(bar()));
        EXPECT_EQ(stake(kBob), "10 / 10");
    }
}

// The stake of the asking seat during the show and after; the loser of that comparison marked
// when the show is over; the winner's lightning runs longer.
TEST_F(JHSceneTest, ComparisonShowsItsStakeThenMarksItsOwnLoser) {
    // During the show the stake is the cost of comparing: twice the follow amount of 10, or four
    // times after a look. Afterwards it falls back to 10, or 20 after a look; the total of 50
    // comes from the message.
    const struct {
        bool looked;
        bool askingWon;
        const char* during;
        const char* after;
    } cases[] = {
        {true, true, "40 / 50", "20 / 50"},
        {false, true, "20 / 50", "10 / 50"},
        {false, false, "20 / 50", "10 / 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.looked) + " " + std::to_string(c.askingWon));
        dealt();
        // Bob's look has to arrive before the comparison, because it is what doubles his stake to
        // 40 and 20.
        if (c.looked) send("16@2&10&40&1&1");
        clearPlays();
        send(comparison(2, 0, c.askingWon, "50"));  // bob asks zed
        EXPECT_EQ(stake(kBob), c.during);
        EXPECT_TRUE(visible(table->getCompareShow()));
        // The two hands are hidden while the compare show stands in for them, and must come back
        // at its end.
        EXPECT_FALSE(table->getHandNode(kBob)->isVisible());
        EXPECT_FALSE(table->getHandNode(kZed)->isVisible());
        const int loser = c.askingWon ? kZed : kBob, winner = c.askingWon ? kBob : kZed;
        // The lightnings start at 0.8 s: the winner's eleven frames (1.87 s), the loser's two (0.34 s).
        engine::Sprite* winnerLight = table->getCompareShow()->getLightning(c.askingWon);
        // The argument true picks the asking seat's lightning, so passing askingWon gives the
        // winner's and its opposite the loser's.
        engine::Sprite* loserLight = table->getCompareShow()->getLightning(!c.askingWon);
        // This is 1.19 s into the show: the loser's lightning ended at 1.14 s and the winner's
        // runs until 2.67 s.
        advance(0.8f + 0.34f + 0.05f);
        EXPECT_TRUE(visible(winnerLight));
        EXPECT_FALSE(visible(loserLight));
        // The clock is now at 2.72 s, just past the winner's lightning but before the end of the
        // show.
        advance(1.87f - 0.34f);
        EXPECT_FALSE(visible(winnerLight));
        EXPECT_FALSE(masked(loser)) << "not before the show's end";
        // The steps add up to 3.67 s, the length of the whole show: 1.19 + 1.53 + 0.95. A change
        // to one of the waits above must keep this sum.
        advance(3.67f - 0.8f - 1.87f - 0.05f);
        EXPECT_EQ(stake(kBob), c.after);
        EXPECT_TRUE(table->getHandNode(kBob)->isVisible());
        EXPECT_TRUE(table->getHandNode(kZed)->isVisible());
        EXPECT_TRUE(masked(loser));
        EXPECT_FALSE(masked(winner));
        EXPECT_EQ(card(loser, 1), "Public/Card/poker_shupai.png");
        EXPECT_EQ(playCount(sound("Fight")), 1u);
        // The own seat took no part in this comparison, so it is still in the round and gets no
        // continue button.
        EXPECT_FALSE(visible(table->getContinueButton()));
        leaveGame();
    }
}

// The two shows overlap. The first comparison ends at about 3.67 s and the second, sent at 1 s, at
// about 4.67 s, so an end that asked the room for the latest comparison would mark the wrong seat.
TEST_F(JHSceneTest, EachComparisonEndsWithItsOwnLoserWhateverCameAfterIt) {
    dealt();
    send(comparison(2, 0, true, "50"));  // bob beats zed
    advance(1);
    send(comparison(1, 2, false, "50"));  // the own seat loses to bob
    // At 3.7 s the first show has just ended and the second has about a second to go.
    advance(2.7f);
    EXPECT_TRUE(masked(kZed)) << "the first comparison's loser";
    EXPECT_FALSE(masked(kMe)) << "the second one's is marked at its own end";
    EXPECT_FALSE(masked(kBob));
    // At 4.7 s the second show is over as well. The own seat is now out, which hides the bar and
    // starts the wait for the continue button.
    advance(1);
    EXPECT_TRUE(masked(kMe));
    EXPECT_FALSE(masked(kBob));
    EXPECT_FALSE(visible(bar()));
    EXPECT_TRUE(table->isContinueButtonShowPending());
    // The wait is three seconds from the end of the second show, so it has run out at 7.8 s.
    advance(3.1f);
    EXPECT_TRUE(visible(table->getContinueButton()));
}

// A reset of the table (here by a new snapshot) cancels what the earlier table still had to do.
TEST_F(JHSceneTest, AResetCancelsTheComparisonsEndAndTheContinueButtonsDelayedShow) {
    // The rows stop at three different moments: with the comparison's end still pending, with the
    // button pending after a give-up, and with the button pending after that end has already run.
    const struct {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"own seat loses a comparison", [this] { send(comparison(1, 2, false, "50")); }},
        {"own seat gives up, shown after 3 s",
         [this] {
             send(action(0, 1, "0", "10", "30"));
             EXPECT_TRUE(table->isContinueButtonShowPending());
         }},
        {"own seat out after a comparison's end",
         [this] {
             send(comparison(1, 2, false, "50"));
             // 3.8 s is past the end of the show at 3.67 s but well within the three seconds that
             // follow it.
             advance(3.8f);
             EXPECT_TRUE(table->isContinueButtonShowPending());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dealt();
        c.before();
        send(kSnapshot);
        EXPECT_FALSE(table->isCompareEndPending());
        EXPECT_FALSE(table->isContinueButtonShowPending());
        // Five seconds outlast both waits, so anything that was merely left pending would have
        // fired by now and marked a seat or shown the button.
        advance(5);
        EXPECT_FALSE(visible(table->getContinueButton()));
        for (int view : {kMe, kBob, kZed}) {
            EXPECT_FALSE(masked(view)) << view;
            // A plain card back shows that the lost and given-up pictures are gone too, and not
            // just the mask over them.
            EXPECT_EQ(card(view, 0), "Public/Card/poker.png") << view;
        }
        leaveGame();
    }
}

TEST_F(JHSceneTest, TheOwnGiveUpShowsTheContinueButtonThreeSecondsLaterUnlessTheHandsShowFirst) {
    const struct {
        bool showHandsFirst;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showHandsFirst);
        ownPrompt();
        const size_t from = mark();
        tap(barButton(Btn::Btn_GiveUp));
        // Giving up has no message of its own: it goes out as a chip-in with the amount -1.00.
        EXPECT_EQ(sentNow(from), Texts{chipIn("-1.00")});
        // The plays are cleared between the tap and the server's report, so the sound checked next
        // comes from the report and not from the press.
        clearPlays();
        send(action(0, 1, "0", "10", "30"));
        EXPECT_EQ(plays(), Texts{sound("Give_Up")});
        EXPECT_FALSE(visible(bar()));
        EXPECT_EQ(card(kMe, 0), "Public/Card/poker_qipai.png");
        advance(2);
        EXPECT_FALSE(visible(table->getContinueButton()));
        // The hands arrive at 2 s, while the button is still pending. Reaching 3.1 s afterwards
        // shows that the delayed show was cancelled.
        if (c.showHandsFirst) send("22@2#30#7,20,33,2;0#0#1,2,4,0;1#0#3,16,29,1");
        advance(1.1f);
        EXPECT_EQ(visible(table->getContinueButton()), c.shown);
        leaveGame();
    }
}

TEST_F(JHSceneTest, TheShowOfHandsGivesTheWinnersTypePicture) {
    // The picture numbers do not follow the type numbers: type 2 uses picture 4 and type 3 uses
    // picture 10. Types without a slot, such as 6 and 98, show nothing.
    const struct {
        const char* type;
        const char* picture;
    } cases[] = {
        {"0", "Public/gy_ResultType_0.png"},  {"1", "Public/gy_ResultType_1.png"},
        {"2", "Public/gy_ResultType_4.png"},  {"3", "Public/gy_ResultType_10.png"},
        {"4", "Public/gy_ResultType_11.png"}, {"5", "Public/gy_ResultType_12.png"},
        {"99", "Public/gy_ResultType_13.png"}, {"6", "<hidden>"}, {"98", "<hidden>"},
    };
    // The hand is dealt once for all the rows, so each show of hands has to replace the one
    // before. Type 6 comes after 99 and must take that picture down.
    dealt();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Bob at seat 2 is the one with winnings, so his type decides the picture; the types of
        // the other two stay the same throughout.
        send(std::string("22@2#30#7,20,33,") + c.type + ";0#0#1,2,4,0;1#0#3,16,29,1");
        EXPECT_EQ(paixing(), c.picture);
        EXPECT_TRUE(visible(table->getHandNode(kBob)->getWinSprite()));
        EXPECT_EQ(card(kBob, 0), cardPicture(7));
        EXPECT_EQ(card(kMe, 2), cardPicture(29));
        EXPECT_TRUE(cardShown(kZed, 0));
    }
}

TEST_F(JHSceneTest, ASettlementWithTwoWinnersShowsTheTypeOfTheOneListedLast) {
    dealt();
    // Bob holds type 3 and zed type 5, and both have winnings of 30, so the picture depends on
    // which of them is handled last.
    send("22@2#30#7,20,33,3;0#30#1,2,4,5;1#0#3,16,29,1");
    clearPlays();
    // Ordered by amount: bob (20) then zed (10), after the own entry.
    send("60@0#1001#1#10;1#1002#0#-30;2#1003#1#20");
    EXPECT_EQ(paixing(), "Public/gy_ResultType_12.png") << "zed's type 5, listed last";
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_FALSE(table->isHeartBeatRunning());
    EXPECT_EQ(plays(), Texts{sound("Lose")});
}

TEST_F(JHSceneTest, TheResultSoundFollowsTheOwnEntryOfThatSettlementOnly) {
    const struct {
        std::vector<std::string> settlements;
        Texts sounds;  // of the last one
    } cases[] = {
        {{"60@1#1002#1#30;0#1001#0#-15;2#1003#0#-15"}, {sound("Win")}},
        {{"60@1#1002#0#-30;0#1001#1#30"}, {sound("Lose")}},
        {{"60@1#1002#0#0;0#1001#1#30"}, {}},
        {{"60@1#1002#1#30;0#1001#0#-30", "60@0#1001#1#30;2#1003#0#-30"}, {}},  // no own entry: none
        {{"60@1#1002#1#30", "60@0#0#1#30;1#1002#0#-30"}, {}},  // the id 0 ends the list first
    };
    // The last two rows settle twice. The first settlement is an own win, and its result must not
    // be played again by a second list that has no own entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settlements.back());
        dealt();
        for (const std::string& s : c.settlements) {
            // Clearing before each settlement leaves only the sounds of the last one to compare.
            clearPlays();
            send(s);
        }
        EXPECT_EQ(plays(), c.sounds);
        leaveGame();
    }
}

// Follow amount F = 10, raise step U = 10, both doubled after the own look.
TEST_F(JHSceneTest, TheBarSendsItsAmountsBeforeAndAfterTheOwnLook) {
    // A follow sends F and option n sends F + n * U: 10, then 20, 30 and 40. After the look both
    // are doubled, so the same buttons send 20, 40, 60 and 80.
    const struct {
        bool looked;
        int button;
        const char* sent;
    } cases[] = {
        {false, Btn::Btn_Follow, "10.00"}, {false, Btn::Btn_Raise1, "20.00"}, {false, Btn::Btn_Raise2, "30.00"},
        {false, Btn::Btn_Raise3, "40.00"}, {true, Btn::Btn_Follow, "20.00"},  {true, Btn::Btn_Raise1, "40.00"},
        {true, Btn::Btn_Raise2, "60.00"},  {true, Btn::Btn_Raise3, "80.00"},  {false, Btn::Btn_GiveUp, "-1.00"},
    };
    dealt();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.looked) + " button " + std::to_string(c.button));
        // The hand is built anew for each row, because the row before has used up its turn and may
        // have looked.
        send(kSnapshot);
        send("11@3&1,1,1");
        send(kDeal);
        advance(3);
        send(prompt(1));
        if (c.looked) {
            const size_t from = mark();
            tap(barButton(Btn::Btn_Look));
            EXPECT_EQ(sentNow(from), Texts{clientText(15)});
            // The press only asks. It is this reply from the server that marks the own seat as
            // having looked, removes the button and doubles the stake.
            send("16@1&10&40&1&1");
            EXPECT_FALSE(barButton(Btn::Btn_Look)->isVisible()) << "no second look";
            EXPECT_EQ(stake(kMe), "20 / 10");
        }
        // The second row has the doubled steps, so its number is twice that of the first: option 3
        // goes from jia3 to jia6. `looked` serves as the row index.
        const char* const stems[2][3] = {{"jia1", "jia2", "jia3"}, {"jia2", "jia4", "jia6"}};
        for (int j = 0; j < 3; ++j) {
            // Adding j to the first option works because the three raise buttons have consecutive
            // values in the enum.
            EXPECT_TRUE(barButton(Btn::Btn_Raise1 + j)->isEnabled()) << j;
            EXPECT_EQ(barButton(Btn::Btn_Raise1 + j)->getNormalPicture().getName(),
                      std::string("Jinhua/jinhua_btn_") + stems[c.looked][j] + "_01.png");
        }
        if (c.button >= Btn::Btn_Raise1) showRaiseOptions();
        const size_t from = mark();
        tap(barButton(c.button));
        EXPECT_EQ(sentNow(from), Texts{chipIn(c.sent)});
        // One action per turn: a second press sends nothing.
        const size_t again = mark();
        // No report of the action has arrived yet, so it is the bar itself that closes the turn
        // after its first send.
        press(barButton(Btn::Btn_Follow));
        EXPECT_EQ(sentNow(again), Texts{});
    }
}

TEST_F(JHSceneTest, RaiseOptionsFollowTheRoomsRangeAndABottomPriceNotAboveZeroEnablesNone) {
    // The number of options is (max - follow) / bottom, rounded and at most three: (40 - 10) / 10
    // is 3 and (20 - 10) / 10 is 1. A bottom price of 0 or below gives no usable step, so no
    // option is offered.
    const struct {
        const char* bottom;
        const char* follow;
        const char* max;
        bool raise;
        int options;
    } cases[] = {
        {"10", "10", "40", true, 3}, {"10", "10", "10", false, 0}, {"10", "10", "25", true, 2},  // 1.5 rounds up
        {"10", "10", "20", true, 1}, {"0", "10", "40", true, 0},   {"-5", "10", "40", true, 0},
    };
    ASSERT_NE(enterTable(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bottom) + " " + c.follow + " " + c.max);
        // The bottom price reaches the bar through the login reply, so each row logs in again
        // before its snapshot.
        send(std::string("1@r&me&k&500&Hall&0.1&") + c.bottom + "&1000&200");
        send(kSnapshot);
        send("11@3&1,1,1");
        send(kDeal);
        send(prompt(1, c.follow, c.max));
        // The raise button depends on the range alone: it is on whenever the highest raise is
        // above the follow amount, even in the rows where no option can be used.
        EXPECT_EQ(barButton(Btn::Btn_Raise)->isEnabled(), c.raise);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(barButton(Btn::Btn_Raise1 + j)->isEnabled(), j < c.options) << j;
    }
}

// With auto-follow on, the own prompt follows 2 s later unless the turn ends first.
TEST_F(JHSceneTest, AutoFollowSendsTwoSecondsAfterTheOwnPromptOnlyWhileTheTurnIsOpen) {
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        Texts sent;
    } cases[] = {
        {"nothing", [] {}, {chipIn("10.00")}},
        {"the server reports the own follow", [this] { send(action(1, 1, "10", "20", "40")); }, {}},
        {"a prompt for another seat", [this] { send(prompt(2)); }, {}},
        {"auto-follow switched off", [this] { tap(barButton(Btn::Btn_AutoOff)); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dealt();
        // Another seat's prompt comes first, so auto-follow is switched on outside the own turn
        // and acts on the prompt that comes next.
        send(prompt(2));
        tap(barButton(Btn::Btn_AutoOn));
        EXPECT_TRUE(bar()->isAutoFollow());
        EXPECT_TRUE(barButton(Btn::Btn_AutoOff)->isVisible());
        const size_t from = mark();
        send(prompt(1));
        EXPECT_FALSE(barButton(Btn::Btn_Follow)->isEnabled()) << "auto-follow leaves the buttons disabled";
        // One second in, the follow is still pending, which gives the row's event time to stop it.
        // The later 1.1 s carries the clock past two seconds.
        advance(1);
        c.meanwhile();
        advance(1.1f);
        EXPECT_EQ(sentNow(from), c.sent);
        leaveGame();
    }
}

// The server may act for the own seat (a time-out) or move on: the bar then sends nothing.
TEST_F(JHSceneTest, AfterTheServerEndsTheOwnTurnTheBarSendsNothing) {
    // All three texts end the own turn without a press on the bar. In the last, bob at seat 2 asks
    // the own seat and wins.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"the own action reported", action(1, 1, "10", "20", "40")},
        {"a prompt for another seat", prompt(2)},
        {"a comparison the own seat lost", comparison(2, 1, true, "50")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ownPrompt();
        send(c.text);
        // No time is advanced after the text, so the turn has to close as the message arrives and
        // not at the end of the compare show.
        const size_t from = mark();
        for (int button : {Btn::Btn_Follow, Btn::Btn_GiveUp}) press(barButton(button));
        EXPECT_EQ(sentNow(from), Texts{});
        leaveGame();
    }
}

TEST_F(JHSceneTest, TheComparePanelOffersTheSeatsStillInAndSendsTheServerSeat) {
    ownPrompt();
    send(action(0, 0, "0", "10", "30"));  // zed gives up
    // Zed's report must come before this prompt, so that the panel opened below knows he is out.
    send(prompt(1));
    tap(barButton(Btn::Btn_Compare));
    ASSERT_TRUE(visible(bar()->getComparePanel()));
    EXPECT_TRUE(visible(bar()->compareButton(kBob)));
    EXPECT_FALSE(visible(bar()->compareButton(kZed))) << "a seat that gave up";
    for (int view : {2, 3}) EXPECT_FALSE(visible(bar()->compareButton(view)));
    const size_t from = mark();
    tap(bar()->compareButton(kBob));
    // The button is chosen by view, where bob is 1, but the message must name his seat at the
    // server, which is 2.
    EXPECT_EQ(sentNow(from), Texts{compareWith(2)});
}

TEST_F(JHSceneTest, ASnapshotOfARoundInProgressRestoresTheCardsAndMarks) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    // Status 11 restores the round with banker 2. Zed's card state is 2, so he is out; the own
    // seat and bob have looked, but the own record alone carries real cards.
    send("10@x&y&1&500&11&2&10&40&30&sz#zed#0#2#0,0,0,-1#0#10#0#Xian;sm#me#0#1#3,16,29,-1#0#10#1#Shanghai;"
         "sb#bob#0#1#0,0,0,-1#0#10#1#Beijing");
    EXPECT_TRUE(visible(table->getBankerMark(kBob)));
    EXPECT_EQ(card(kMe, 0), cardPicture(3));
    EXPECT_EQ(card(kBob, 0), "Public/Card/jinhua_xs_kanpai.png") << "bob has looked";
    EXPECT_EQ(card(kZed, 0), "Public/Card/poker_qipai.png") << "zed is out";
    // The last card of each hand is up without an advance, so a restored round sets its cards in
    // place and does not deal them again.
    for (int view : {kMe, kBob, kZed}) EXPECT_TRUE(cardShown(view, 2)) << view;
}

// Every frame that the table's layouts name, and every frame its code looks up, is in a sheet of
// jinhua's loading run.
TEST_F(JHSceneTest, EveryFrameOfTheTableIsInASheetTheLoadingScreenLoads) {
    auto* frames = seattable::framesOfLoadingRun(GAME_JINHUA);
    std::set<std::string> names;
    seattable::addLayoutFrames(names, {"JinhuaGameScene.csb", "jinhuaMainOperatorNode.csb", "JinhuaBipaiOperatorNode.csb",
                                       "JinhuaBipaiShowNode.csb", "JinhuaHandCardNode.csb", "JinhuaPlayerNode.csb",
                                       "JinhuaResultNode.csb", "Action/public/ts_fenzuzhong.csb"});
    // Names that the layouts do not hold, because code picks them at run time, have to be added by
    // hand. A new picture table in the scene needs a line here to be covered.
    for (const std::string& name : JHResultTypePicTable) names.insert(name);
    for (const std::string& name : JHTipPicTable) names.insert(name);
    for (const char* name : {kJHLookedBackPicture, kJHLostCardPicture, kJHGaveUpCardPicture}) names.insert(name);
    for (int code = 0; code < kCardCodeCount; ++code) names.insert(cardPicture(code));
    // These five stems are the raise options 1, 2, 3 before the look and 2, 4, 6 after it, with
    // jia2 shared. Each has three button pictures, _01 to _03.
    for (const char* stem : {"jia1", "jia2", "jia3", "jia4", "jia6"})
        for (int state = 1; state <= 3; ++state)
            names.insert(std::string("Jinhua/jinhua_btn_") + stem + "_0" + std::to_string(state) + ".png");
    // If the layouts could not be read, the set would be small and the loop below would pass with
    // little checked; the lower bound catches that.
    EXPECT_GT(names.size(), 100u);
    for (const std::string& name : names) EXPECT_NE(frames->getSpriteFrameByName(name), nullptr) << name;
}

}  // namespace jhtable
