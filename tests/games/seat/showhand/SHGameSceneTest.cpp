// The show-hand table driven by the fake game server's wire texts: what the nodes show, which
// sounds play and what the action bar, the raise panel and the peek button send or do, with the
// rules' edge cases as tables (deal orders, presets, press tables, one action per turn, the
// exchange keep, the continue button around the own fold).
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/UIWarning.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/games/seat/showhand/SHTableFixture.h"

namespace shtable {
namespace {

using Touch = engine::ui::Widget::TouchEventType;

// The street messages that bring every hand of the three-player table to 3, 4 or 5 cards (the own
// record keeps its hole card; its face-up cards are 3, 4, 5, 6).
std::string streetTo(int cards) {
    // The message id grows with the hand size, so a table still holding two cards needs 13, 14 and
    // 15 in turn to reach five.
    const int id = 10 + cards;  // 13, 14, 15
    std::string zed = "0#0", me = "1#0", bob = "2#0";
    // The loop starts at 1 because the strings above already hold card 0, sent as 0 for the hole
    // card. For cards = 3 the result is "13@-1&0#0,14,15;1#0,3,4;2#0,27,28", one record per seat
    // with the seat number before the '#'.
    for (int i = 1; i < cards; ++i) {
        zed += "," + std::to_string(13 + i);
        me += "," + std::to_string(2 + i);
        bob += "," + std::to_string(26 + i);
    }
    return std::to_string(id) + "@-1&" + zed + ";" + me + ";" + bob;
}

}  // namespace

// Adds to the table fixture the steps these tests repeat: bringing the hands to a street,
// prompting a seat, and pressing bar or panel buttons by tag. The table-driven tests build a new
// table for each row and end it with leaveGame(), so no row inherits the turn, timers or slides of
// the one before.
class SHSceneTest : public SHTableTest {
protected:
    // Lands every queued card, noting the order in which the views' card turns visible.
    std::vector<int> landingOrder(const std::function<bool(int)>& shown, float seconds) {
        // A view is noted in the first frame its card is visible and the find() keeps it from
        // being noted again. Cards that turn visible in the same frame, or were visible before the
        // call, come out in ascending view order, so an expected order should differ from that to
        // prove anything.
        std::vector<int> order;
        for (float at = 0; at < seconds; at += 1.0f / 60) {
            frame();
            for (int view = 0; view < 5; ++view) {
                if (shown(view) && std::find(order.begin(), order.end(), view) == order.end()) order.push_back(view);
            }
        }
        return order;
    }
    // The seed of the engine's random that makes the first deal draw `r` for three players.
    static unsigned seedDrawing(int r) {
        // Each try seeds anew and looks at the first draw alone. The matching seed is returned
        // with that draw already used up, so the caller has to seed again right before the deal.
        // If no seed matches, the test is marked failed but goes on with 0.
        for (unsigned s = 1; s < 1000; ++s) {
            engine::seed(s);
            if (engine::random(0, 3) == r) return s;
        }
        ADD_FAILURE() << "no seed draws " << r;
        return 0;
    }
    // Sends the streets one after another, since each message stands for one more card: toCards(5)
    // sends 13, 14 and 15. With cards = 2 the loop sends nothing and the hands stay as first
    // dealt. The 3 s afterwards let the dealing settle before a prompt.
    void toCards(int cards) {
        for (int c = 3; c <= cards; ++c) send(streetTo(c));
        advance(3);
    }
    // Builds the turn message, for example "16@15&1&4&0&50&98&1" for seat 1 with a call of 4, a
    // limit of 50 and 98 hand chips. The 0.4 s lets the bar finish its slide, so its position and
    // buttons can be checked at once.
    void prompt(int seat, const std::string& follow, const std::string& max, const std::string& hand = "98") {
        send("16@15&" + std::to_string(seat) + "&" + follow + "&0&" + max + "&" + hand + "&1");
        advance(0.4f);
    }
    // Calls the handler directly instead of tapping, so a button that the current group state
    // hides can be pressed too. Tags 101 to 104 are the bar's buttons 0 to 3. The ASSERT leaves
    // just this helper on failure, not the calling test.
    void barPress(int tag) {
        engine::ui::Button* button = barButton(tag - 101);
        ASSERT_NE(button, nullptr);
        bar()->btnCallback(button, Touch::ENDED);
    }
    void panelPress(int tag) { panel()->btnCallback(panelButton(tag), Touch::ENDED); }
    std::string panelValue() const { return stringOf(panel()->getValueLabel()); }
};

TEST_F(SHSceneTest, LoginFillsTheLabelsAndTheSnapshotSeatsThePlayers) {
    ASSERT_NE(enterTable(), nullptr);
    // Marks the sent texts before the login, so that the client's automatic answer 91 is the one
    // text counted.
    const size_t from = mark();
    send(kLogin);
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "500.00");
    EXPECT_EQ(stringOf(rootChild("Text_roomname")), "Hall(抽水:10%)");
    EXPECT_EQ(stringOf(chipChild("Text_dizhu")), "2");
    EXPECT_EQ(stringOf(chipChild("Text_shangxian")), "200");
    auto* pot = dynamic_cast<engine::ui::TextAtlas*>(chipChild("Text_chipmiss"));
    ASSERT_NE(pot, nullptr) << "the pot is a character-map label";
    EXPECT_EQ(pot->getString(), "0");
    EXPECT_EQ(stringOf(table->getPlayerNode(kMe)->getNameLabel()), "me");
    EXPECT_EQ(sentNow(from), Texts{clientText(91)});

    clearPlays();
    // Zed's record carries 1.5 as the stake of this street and 3 as the total, which become the
    // label "1.5 / 3". The others hold 0, so the pot also has to read 3.
    send("10@x&y&1&500&0&sz#zed#100#1#0#1.5#3#Xian;sm#me#100#1#0#0#0#Shanghai;sb#bob#100#1#0#0#0#Beijing");
    EXPECT_FALSE(visible(table->getWaitingNode()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_EQ(pot->getString(), "3");
    const struct {
        int view;
        const char* name;
        const char* bet;
    } seats[] = {{kMe, "me", "0 / 0"}, {kBob, "bob", "0 / 0"}, {kZed, "zed", "1.5 / 3"}};
    for (const auto& s : seats) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(visible(table->getPlayerNode(s.view)));
        EXPECT_EQ(stringOf(table->getPlayerNode(s.view)->getNameLabel()), s.name);
        EXPECT_TRUE(visible(table->getStakeLabel(s.view)));
        EXPECT_TRUE(visible(table->getStakeBed(s.view)));
        EXPECT_EQ(stringOf(table->getStakeLabel(s.view)), s.bet);
    }
    // Three players fill views 0, 1 and 4. The two views without a player must not show a stake
    // label.
    for (int view : {2, 3}) EXPECT_FALSE(visible(table->getStakeLabel(view))) << view;
    EXPECT_EQ(table->getHandNode(kBob)->getSeatid(), 2);
    EXPECT_EQ(table->getHandNode(kZed)->getSeatid(), 0);
    EXPECT_EQ(plays(), Texts{sound("game_start")});
    EXPECT_FALSE(visible(table->getContinueButton()));
}

// The first deal runs backward through the seats. A draw of 1 starts at seat 1 and goes on to 0
// and 2, which are views 0, 4 and 1. Draws of 0 and 3 both start at seat 2 and go on to 1 and 0,
// so the two ends of the random range give the same order.
TEST_F(SHSceneTest, FirstDealVisitsTheSeatsFromTheRandomDrawInBothPasses) {
    // Seats 0, 1, 2 are views 4, 0, 1.
    const struct {
        int r;
        std::vector<int> views;
    } cases[] = {{1, {kMe, kZed, kBob}}, {0, {kBob, kMe, kZed}}, {3, {kBob, kMe, kZed}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        seatThree();
        const unsigned s = seedDrawing(c.r);
        // Seeded again because the search has already used the wanted draw. It must stay directly
        // before the send, as any draw in between would change the starting seat.
        engine::seed(s);
        send(kFirstDeal);
        const std::vector<int> holes = landingOrder([this](int v) { return cardShown(v, 0); }, 0.7f);
        EXPECT_EQ(holes, c.views) << "first pass, the hole cards";
        // The second pass is watched from where the first window ended. Had these cards landed
        // before or in one frame, the order would read 0, 1, 4, which matches none of the expected
        // rows.
        const std::vector<int> ups = landingOrder([this](int v) { return cardShown(v, 1); }, 0.8f);
        EXPECT_EQ(ups, c.views) << "second pass";
        EXPECT_EQ(card(kMe, 0), "Public/Card/poker.png") << "the own hole card lies face down";
        EXPECT_TRUE(visible(table->getPeekButton()));
        EXPECT_TRUE(table->getHandNode(kMe)->isTipsEnabled());
        leaveGame();
    }
}

TEST_F(SHSceneTest, AStreetIsDealtForwardFromItsStartSkippingFoldedSeatsWhoseLabelsStillRefresh) {
    dealt();
    send("17@0&0&2");  // zed folds
    // The stake label takes the street's stake from the first number after the seat (4) and the
    // total from the last one (6). The 6 is the 2 already paid plus this 4.
    send("17@3&2&4&6&94&6");
    EXPECT_EQ(stringOf(table->getStakeLabel(kBob)), "4 / 6");
    // The start is seat 2, and a street goes forward, unlike the first deal: 2, then 0, then 1.
    // Seat 0 has folded and gets no card, although the message still lists cards for it.
    send("13@2&0#0,14,15;1#0,3,4;2#0,27,28");
    EXPECT_EQ(stringOf(table->getStakeLabel(kBob)), "0 / 6") << "a new street starts the street's stake at 0";
    EXPECT_EQ(stringOf(table->getStakeLabel(kZed)), "0 / 2");
    const std::vector<int> order = landingOrder([this](int v) { return cardShown(v, 2); }, 1.0f);
    EXPECT_EQ(order, (std::vector<int>{kBob, kMe})) << "from seat 2 forward; zed is out";
    EXPECT_EQ(card(kMe, 2), cardPicture(4));
}

// Before the last street the preset is the call plus 2, cut to the limit: 0 gives 2, 4 gives 6,
// and 9 gives 11, cut to 10. With five cards it is 40 whatever the call, again cut to the limit,
// hence 30 and 20 in the rows with those limits.
TEST_F(SHSceneTest, OwnTurnPresetsTheRaisePanelAndChoosesTheBarsGroupState) {
    const struct {
        int cards;
        const char* follow;
        const char* max;
        const char* value;
        int state;
        std::vector<bool> shown;  // left, mid, right, add
    } cases[] = {
        {3, "0", "10", "2.00", 5, {true, true, true, false}},
        {3, "9", "10", "10.00", 3, {true, true, false, false}},
        {2, "4", "50", "6.00", 4, {true, true, true, false}},
        {5, "0", "100", "40.00", 6, {true, true, true, true}},
        {5, "30", "30", "30.00", 2, {true, true, false, false}},
        {5, "30", "50", "40.00", 7, {true, true, true, false}},
        {5, "30", "20", "20.00", 2, {true, true, false, false}},  // the limit below the call: all in or fold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, call " + c.follow + ", limit " + c.max);
        dealt();
        // The row with two cards sends no street, so the prompt meets the hands just as first
        // dealt.
        toCards(c.cards);
        // Checked before the prompt so that the visible bar below can be put down to the prompt
        // itself.
        EXPECT_FALSE(visible(bar()));
        prompt(1, c.follow, c.max);
        EXPECT_TRUE(visible(bar()));
        // This is the resting place at the end of the slide in. A hidden bar rests at y = -140, so
        // a prompt checked too early would find it in between.
        EXPECT_EQ(bar()->getPosition(), engine::Vec2(460, 40));
        EXPECT_TRUE(visible(table->getPlayerNode(kMe)->getRing())) << "time left "
                                                                             << table->getPlayerNode(kMe)->getRemainingTime();
        EXPECT_EQ(panelValue(), c.value);
        EXPECT_EQ(bar()->getGroupState(), c.state);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(visible(barButton(i)), c.shown[size_t(i)]) << "button " << i;
        EXPECT_FALSE(visible(panel())) << "the panel waits for the raise button";
        leaveGame();
    }
}

// The same tag means different things in different states. Tag 102 sends the call amount in most
// rows, but when call and limit are both 30 on the last street it sends all 98 hand chips. Tag 103
// opens the raise panel, or sends the 98 when the call is 30 and the limit 50. Tag 101 folds by
// sending -1.00.
TEST_F(SHSceneTest, BarPressesFollowTheGroupState) {
    const struct {
        int cards;
        const char* follow;
        const char* max;
        const char* hand;
        int tag;
        Texts sent;
        bool panelOpens;
    } cases[] = {
        {3, "0", "10", "98", 101, {chipIn("-1.00")}, false},
        {3, "0", "10", "98", 102, {chipIn("0.00")}, false},   // check
        {3, "0", "10", "98", 103, {}, true},                  // the raise panel
        {3, "0", "10", "98", 104, {}, false},
        {3, "4", "50", "98", 102, {chipIn("4.00")}, false},  // call
        {3, "50", "100", "30", 102, {}, false},              // the call is above the hand chips
        {3, "9", "10", "98", 103, {}, false},                // state 3 has no raise
        {5, "0", "100", "98", 102, {chipIn("0.00")}, false},  // open
        {5, "0", "100", "98", 103, {}, true},
        {5, "0", "100", "98", 104, {chipIn("98.00")}, false},  // show hand
        {5, "30", "30", "98", 102, {chipIn("98.00")}, false},
        {5, "30", "30", "98", 103, {}, false},
        {5, "30", "50", "98", 102, {chipIn("30.00")}, false},
        {5, "30", "50", "98", 103, {chipIn("98.00")}, false},
        {5, "30", "50", "98", 104, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, call " + c.follow + ", limit " + c.max + ", tag " +
                     std::to_string(c.tag));
        dealt();
        toCards(c.cards);
        prompt(1, c.follow, c.max, c.hand);
        clearPlays();
        const size_t from = mark();
        // Some rows press a button their state hides, such as 103 in state 3, which a press
        // through barPress still delivers. The handler itself must refuse it, not just the
        // button's visibility.
        barPress(c.tag);
        advance(0.3f);
        EXPECT_EQ(sentNow(from), c.sent);
        EXPECT_EQ(visible(panel()), c.panelOpens);
        // The click sounds for each press, also for those that send nothing, so the sound is no
        // sign that an action went out.
        EXPECT_EQ(playCount(sound("btn_click")), 1u);
        EXPECT_TRUE(visible(bar())) << "the bar stays until the server reports the action";
        leaveGame();
    }
}

// Clear goes back to the call plus 2, and kTagBet2 adds 4. In the first row, 8 goes to 10 and
// stays there at the limit, clear gives 4 + 2 = 6, and 6 + 4 is 10 again. In the second, clear
// gives 2 and the next press 6. On the last street each press leaves the 40 as it is.
TEST_F(SHSceneTest, RaisePanelStepsWithinTheLimitAndOnTheLastStreetOnlyConfirms) {
    using P = SHChipOperatorNode;
    const struct {
        int cards;
        const char* follow;
        const char* max;
        float start;
        std::vector<std::pair<int, const char*>> steps;  // press, value after it
        const char* sent;  // by the confirm at the end; nullptr: nothing
    } cases[] = {
        {3, "4", "10", 8, {{P::kTagBet1, "10.00"}, {P::kTagBet2, "10.00"}, {P::kTagClear, "6.00"}, {P::kTagBet2, "10.00"}}, "10.00"},
        {3, "0", "50", 8, {{P::kTagBet3, "50.00"}, {P::kTagClear, "2.00"}, {P::kTagBet2, "6.00"}}, "6.00"},
        {5, "0", "100", 40, {{P::kTagBet1, "40.00"}, {P::kTagBet3, "40.00"}, {P::kTagClear, "40.00"}}, "40.00"},
        {3, "4", "10", 150, {}, nullptr},  // above the limit: never sent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, limit " + c.max);
        dealt();
        toCards(c.cards);
        prompt(1, c.follow, c.max);
        tap(barButton(2));
        advance(0.3f);
        ASSERT_TRUE(visible(panel()));
        EXPECT_EQ(panel()->getPosition(), engine::Vec2(930, 180));
        // Sets the value directly, past the limit check of the step buttons. This is how the last
        // row gets 150 into the panel with a limit of 10, where the confirm has to send nothing.
        panel()->updateText(c.start);
        for (const auto& [tag, value] : c.steps) {
            tap(panelButton(tag));
            EXPECT_EQ(panelValue(), value) << "after " << tag;
        }
        const size_t from = mark();
        tap(panelButton(P::kTagConfirm));
        // The mark was taken after the steps, so this covers the confirm alone.
        EXPECT_EQ(sentNow(from), c.sent ? Texts{chipIn(c.sent)} : Texts{});
        EXPECT_TRUE(visible(panel())) << "the panel hides with the bar, not by itself";
        leaveGame();
    }
}

TEST_F(SHSceneTest, OneActionPerOwnTurnUntilTheNextOwnPromptOrExchangeOffer) {
    ownPrompt("4", "50");
    size_t from = mark();
    tap(barButton(0));
    tap(barButton(0));
    tap(barButton(1));
    EXPECT_EQ(sentNow(from), Texts{chipIn("-1.00")}) << "a double tap sends once";

    // The panel shares the turn: nothing after the bar sent.
    tap(barButton(2));
    advance(0.3f);
    from = mark();
    tap(panelButton(SHChipOperatorNode::kTagConfirm));
    EXPECT_EQ(sentNow(from), Texts{});

    // A refused call keeps the turn; another seat's prompt ends it.
    prompt(1, "50", "100", "30");
    from = mark();
    tap(barButton(1));
    EXPECT_EQ(sentNow(from), Texts{});
    // The refused call sent nothing and left the own turn open. Without that, the silent fold
    // below would say nothing about bob's prompt ending it.
    prompt(2, "4", "50");
    tap(barButton(0));
    EXPECT_EQ(sentNow(from), Texts{}) << "bob's turn ended the own one";
    prompt(1, "4", "50");
    tap(barButton(1));
    EXPECT_EQ(sentNow(from), Texts{chipIn("4.00")});
}

TEST_F(SHSceneTest, TheOwnResultSlidesTheBarOutAndClosesThePanelEvenDuringASlide) {
    ownPrompt("4", "50");
    tap(barButton(2));
    advance(0.3f);
    ASSERT_TRUE(visible(panel()));
    tap(barButton(1));
    // The bar leaves on the server's report of the own action, not on the tap above. The panel has
    // to close along with it because its confirm does not hide it.
    send("17@2&1&4&4&94&6");
    advance(0.4f);
    EXPECT_FALSE(visible(bar()));
    EXPECT_EQ(bar()->getPosition(), engine::Vec2(460, -140));
    EXPECT_FALSE(visible(panel()));
    EXPECT_EQ(stringOf(table->getStakeLabel(kMe)), "4 / 6");

    // The own prompt and the own result within one slide: the bar ends hidden.
    prompt(1, "0", "50");
    // The bar is already in place from the first prompt, so this second one starts a new slide,
    // and the single frame puts the result in the middle of it. The 0.7 s leaves room for that
    // slide to end and for the hide that follows.
    send("16@15&1&0&0&50&94&1");
    frame();
    send("17@1&1&0&0&94&6");
    advance(0.7f);
    EXPECT_FALSE(visible(bar())) << "the hide made during the slide is repeated after it";
}

// The first number of the message picks the sound, from 0 for the fold up to 6. Actions 2 to 5 put
// chips on the table and play the chip sound as well; the fold, the check and action 6 must not.
// Each result also stops the ring of the seat that acted.
TEST_F(SHSceneTest, ActionResultsPlayTheirSoundsAndMoveChips) {
    const struct {
        const char* text;
        int view;
        const char* sound;
        bool chips;
    } cases[] = {
        {"17@0&2&2", kBob, "giveup", false},     {"17@1&2&0&0&98&2", kBob, "pass_btn", false},
        {"17@2&2&4&4&94&6", kBob, "genzhu", true}, {"17@3&0&4&4&94&6", kZed, "chipin", true},
        {"17@4&0&8&8&90&10", kZed, "add_btn", true}, {"17@5&2&98&98&0&100", kBob, "sh_btn", true},
        {"17@6&0&0&0&98&2", kZed, "opencard", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dealt();
        clearPlays();
        send(c.text);
        EXPECT_EQ(playCount(sound(c.sound)), 1u);
        EXPECT_EQ(playCount(sound("chip")), c.chips ? 1u : 0u);
        EXPECT_FALSE(visible(table->getPlayerNode(c.view)->getRing()));
        leaveGame();
    }
}

// The closing answer goes out one second before the offered time ends and no earlier than at once:
// 8 gives 7, 3 gives 2, and 0.5 gives 0. A press sends its own answer first and does not cancel
// the closing one. A folded seat gets no bar but still sends the closing answer.
TEST_F(SHSceneTest, AnExchangeOfferIsKeptOneSecondBeforeItEndsWhateverWasPressed) {
    const struct {
        const char* offer;
        bool press;  // the exchange button first
        bool out;    // the own seat folded before the offer
        float keepAfter;
    } cases[] = {
        {"31@8", true, false, 7}, {"31@8", false, false, 7}, {"31@3", false, true, 2}, {"31@0.5", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + (c.press ? " pressed" : "") + (c.out ? " out" : ""));
        dealt();
        if (c.out) send("17@0&1&2");
        advance(0.4f);
        // Marked before the offer because the 0.5 s offer is answered within the wait that
        // follows.
        const size_t from = mark();
        send(c.offer);
        advance(0.4f);
        EXPECT_EQ(visible(bar()), !c.out) << "the keep hides the buttons, not the bar";
        Texts expected;
        if (c.press && !c.out) {
            EXPECT_EQ(bar()->getGroupState(), 1);
            tap(barButton(0));
            // The second button is tapped after the first to show that an offer, like a turn,
            // takes one answer: just the exchange(true) is expected.
            tap(barButton(1));
            expected.push_back(exchange(true));
        }
        if (c.keepAfter > 0) {
            // With the 0.4 s already waited, this stops 0.1 s short of the moment and the next
            // wait passes it by 0.1 s. For a keep of 7 the checks fall at 6.9 s and 7.1 s.
            advance(c.keepAfter - 0.5f);
            EXPECT_EQ(sentNow(from), expected) << "not yet";
            advance(0.2f);
        }
        expected.push_back(exchange(false));
        EXPECT_EQ(sentNow(from), expected);
        // State 0 shows no buttons, so nothing can be pressed after the closing answer while the
        // bar itself may still be in view.
        EXPECT_EQ(bar()->getGroupState(), 0);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(visible(barButton(i))) << i;
        leaveGame();
    }
}

TEST_F(SHSceneTest, AnExchangeResultSwapsTheHoleCardAndTheOwnResultSlidesTheBarOut) {
    dealt();
    toCards(3);
    send("31@8");
    advance(0.4f);
    clearPlays();
    // Bob held 0, 27, 28 after the street, so 44 replaces his third card. His answer must not take
    // the own bar away.
    send("32@2&1&0,27,44");
    EXPECT_EQ(playCount(sound("change")), 1u);
    EXPECT_TRUE(table->getHandNode(kBob)->getm_bIsPlayAction());
    EXPECT_TRUE(visible(bar())) << "another seat's answer";
    advance(0.5f);
    EXPECT_EQ(card(kBob, 2), cardPicture(44));

    // The own result below carries no cards, so the new hole card 41 arrives in this message,
    // ahead of it. The card still lies face down after the swap and its value shows through the
    // peek alone.
    send("51@41,3,4");
    send("32@1&1");
    advance(0.5f);
    EXPECT_FALSE(visible(bar()));
    EXPECT_EQ(table->getHandNode(kMe)->getHoleCard(), 41);
    EXPECT_EQ(card(kMe, 0), "Public/Card/poker.png");
    table->ButtentouchEvent(table->getPeekButton(), Touch::BEGAN);
    EXPECT_EQ(card(kMe, 0), cardPicture(41)) << "the peek shows the new hole card";
    table->ButtentouchEvent(table->getPeekButton(), Touch::ENDED);
    EXPECT_EQ(card(kMe, 0), "Public/Card/poker.png");
}

// The card follows the touch: moving a held finger must not turn it down, and a cancelled touch
// must turn it down just like a release, or the card would stay face up.
TEST_F(SHSceneTest, PeekButtonShowsTheHoleCardWhileHeld) {
    dealt();
    const struct {
        Touch type;
        bool up;
    } steps[] = {{Touch::BEGAN, true}, {Touch::MOVED, true}, {Touch::ENDED, false}, {Touch::BEGAN, true}, {Touch::CANCELED, false}};
    for (const auto& s : steps) {
        table->ButtentouchEvent(table->getPeekButton(), s.type);
        EXPECT_EQ(card(kMe, 0), s.up ? cardPicture(40) : "Public/Card/poker.png") << int(s.type);
    }
}

// The peek goes at once, but the continue button waits 2 s. Any of the three round-end messages
// arriving in that time has to call the waiting button off.
TEST_F(SHSceneTest, OwnFoldHidesThePeekAtOnceAndShowsContinueLaterUnlessTheRoundEnds) {
    const struct {
        const char* end;  // nullptr: nothing within the 2 s
        bool shown;
    } cases[] = {
        {nullptr, true},
        {"22@x&3&0#0,14,15#1#1#0;2#0,27,28#3#1#12", false},
        {"24@2&12&x&2#0,27,28;0#0,14,15", false},
        {"60@2#1003#12;1#1002#-6;0#1001#-6", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end ? c.end : "nothing");
        dealt();
        send("17@0&1&2");
        EXPECT_FALSE(visible(table->getPeekButton()));
        EXPECT_FALSE(table->getHandNode(kMe)->isTipsEnabled());
        EXPECT_EQ(card(kMe, 0), "Public/Card/poker_qipai.png");
        EXPECT_TRUE(table->isContinueButtonShowPending());
        advance(1);
        EXPECT_FALSE(visible(table->getContinueButton()));
        if (c.end) send(c.end);
        // Together with the first second this makes 2.2 s, just past the delay, so a button that
        // was not called off would be visible now.
        advance(1.2f);
        EXPECT_EQ(visible(table->getContinueButton()), c.shown);
        leaveGame();
    }
}

TEST_F(SHSceneTest, ContinueButtonContinuesAndAResetHidesItWithBarAndPanel) {
    dealt();
    send("17@0&1&2");
    advance(2.1f);
    ASSERT_TRUE(visible(table->getContinueButton()));
    clearPlays();
    const size_t from = mark();
    tap(table->getContinueButton());
    EXPECT_EQ(sentNow(from), Texts{clientText(101)});
    EXPECT_EQ(playCount(sound("btn_click")), 1u);
    EXPECT_FALSE(visible(table->getContinueButton()));
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_FALSE(visible(bar()));
    EXPECT_FALSE(visible(panel()));

    // Entering a round in progress while out of it shows the button at once.
    send("10@x&y&1&500&11&sz#zed#100#1#0#0#2#Xian;sm#me#100#2#0#0#2#Shanghai;sb#bob#100#1#0#0#2#Beijing");
    EXPECT_TRUE(visible(table->getContinueButton()));
    EXPECT_FALSE(visible(table->getPeekButton())) << "the own seat is out";
}

TEST_F(SHSceneTest, AResetDuringASlideLeavesBarPanelAndContinueButtonHidden) {
    ownPrompt("4", "50");
    tap(barButton(2));
    send("17@0&1&2");  // the own fold: bar out, continue in 2 s
    frame();
    send("1@r&me&k&500&Hall&0.1&2&200");  // a new login resets the table
    // Longer than the 2 s of the continue button, so that a wait or slide surviving the reset
    // would show up in the checks below.
    advance(2.5f);
    EXPECT_FALSE(visible(bar()));
    EXPECT_FALSE(visible(panel()));
    EXPECT_FALSE(visible(table->getContinueButton()));
}

TEST_F(SHSceneTest, ShowDownShowsEveryHandInPlayTheTypeAndTheWinnersFrame) {
    dealt();
    toCards(5);
    send("17@0&0&2");
    // Each record gives seat, cards and type, with the winnings last. Seat 1 has type 3 and wins
    // 30, seat 2 has type 2 and wins 0, so the type picture must be the winner's 3. Zed has folded
    // and is not listed.
    send("22@x&3&1#40,3,4,5,6#3#1#30;2#0,27,28,29,30#2#1#0");
    EXPECT_FALSE(visible(table->getPeekButton()));
    EXPECT_TRUE(visible(table->getMaxTypeSprite()));
    EXPECT_EQ(frameOf(table->getMaxTypeSprite()), "Public/gy_ResultType_3.png");
    EXPECT_FLOAT_EQ(table->getMaxTypeSprite()->getScale(), 0.7f);
    EXPECT_EQ(card(kMe, 0), cardPicture(40)) << "the own hole card turns up at the show-down";
    EXPECT_EQ(card(kBob, 4), cardPicture(30));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(cardShown(kBob, i)) << i;
    EXPECT_TRUE(visible(table->getHandNode(kMe)->getFrameSprite()));
    EXPECT_TRUE(visible(table->getHandNode(kMe)->getWinSprite()));
    EXPECT_FALSE(visible(table->getHandNode(kBob)->getFrameSprite()));
    EXPECT_EQ(card(kZed, 0), "Public/Card/poker_qipai.png") << "a folded hand stays folded";
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "628.00") << "500 and the 100 hand chips, - 2 ante + 30";
}

// The own amount alone decides the sound: 12 plays the win, -12 the fail, and 0 or no own entry
// plays neither, whatever the others got. The own entry 1002 moves to the top although the message
// lists 1003 first; without it the message's order stands.
TEST_F(SHSceneTest, SettlementOpensTheListWithTheOwnEntryFirstAndItsOwnSound) {
    const struct {
        const char* list;
        const char* sound;  // nullptr: none
        const char* first;
    } cases[] = {
        {"60@2#1003#-12;1#1002#12;0#1001#0", "win", "1002"},
        {"60@2#1003#12;1#1002#-12;0#1001#0", "fail", "1002"},
        {"60@2#1003#12;1#1002#0;0#1001#-12", nullptr, "1002"},
        {"60@2#1003#12;0#1001#-12", nullptr, "1003"},  // no own entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        dealt();
        send("24@1&12&x&1#40,3;0#0,14;2#0,27");  // the own win before: WinOrLost must not leak in
        clearPlays();
        send(c.list);
        EXPECT_FALSE(table->isHeartBeatRunning());
        EXPECT_TRUE(visible(table->getResultLayer()));
        EXPECT_EQ(playCount(sound("win")), c.sound && std::string(c.sound) == "win" ? 1u : 0u);
        EXPECT_EQ(playCount(sound("fail")), c.sound && std::string(c.sound) == "fail" ? 1u : 0u);
        // The entries are read after a wait, as the layer being visible does not yet mean that its
        // columns are filled.
        advance(1.5f);
        auto* ids = table->getResultLayer()->getColumn(SHUIResultLayer::NICKNAME);
        ASSERT_NE(ids, nullptr);
        ASSERT_FALSE(ids->getItems().empty());
        EXPECT_EQ(stringOf(ids->getItem(0)), c.first);
        leaveGame();
    }
}

TEST_F(SHSceneTest, ResumeRestoresTheHandsWithTheOwnHoleCardDown) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    send("10@x&y&1&500&11&sz#zed#100#1#0#0#2#Xian;sm#me#100#1#0#0#2#Shanghai;sb#bob#100#2#0#0#2#Beijing");
    // These records have no seat number and go by position, seat 0 first. The own one holds just
    // 1s in place of cards; the next message brings the real ones, so they must win over it.
    send("33@0,14,15;1,1,1;0,27,28");
    send("51@40,3,4");
    // The same snapshot comes a second time after the cards. It must leave the restored hands
    // alone, which is what the checks below look at.
    send("10@x&y&1&500&11&sz#zed#100#1#0#0#2#Xian;sm#me#100#1#0#0#2#Shanghai;sb#bob#100#2#0#0#2#Beijing");
    EXPECT_EQ(card(kZed, 2), cardPicture(15));
    EXPECT_TRUE(cardShown(kZed, 2));
    EXPECT_EQ(card(kMe, 0), "Public/Card/poker.png");
    EXPECT_EQ(card(kMe, 2), cardPicture(4));
    EXPECT_TRUE(table->getHandNode(kMe)->isTipsEnabled());
    EXPECT_TRUE(visible(table->getPeekButton()));
    EXPECT_FALSE(visible(table->getContinueButton()));
}

TEST_F(SHSceneTest, WarningsLinksAndBonus) {
    dealt();
    send("254@careful");
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    EXPECT_FALSE(leftTheGame());
    send("17@2&2&4&4&94&6");
    EXPECT_EQ(stringOf(table->getStakeLabel(kBob)), "4 / 6") << "the table keeps running";
    send("119@2");
    EXPECT_EQ(frameOf(table->getPlayerNode(kBob)->getTip()), SHTipPicTable[7]);
    send("120@2");
    send("19@1&x&12.5");
    // 500 plus the 98 hand chips left after the ante, plus the bonus of 12.5. Bob's call above
    // does not touch the own gold.
    EXPECT_EQ(stringOf(rootChild("Text_gold")), "610.50");
}

TEST_F(SHSceneTest, BackKeyAsksAndItsOkLeavesWithCancelThenExit) {
    dealt();
    EXPECT_EQ(leaveByTheBackKey(), (Texts{clientText(8), clientText(102)}));
    // Leaving takes some frames after the texts are sent, so the test runs frames until it has
    // happened.
    EXPECT_TRUE(framesUntil([this] { return leftTheGame(); }));
}

// Texts the delegate drops or takes with odd values, through the whole table: nothing is indexed
// out of range (the sanitized build checks it) and a hand still plays after them.
TEST_F(SHSceneTest, HostileTextsLeaveTheTableAbleToPlayAHand) {
    seatThree();
    for (const char* text : {
             "11@9&1,1,1,1,1,1,1,1,1",           // more seats than the table has
             "12@1#0,14#98#2;1#0,0#98#2;1#0,27#98#2;1#0,40#98#2;1#0,41#98#2;1#0,42#98#2",
             "13@7&0#0,14,15;1#0,3,4;2#0,27,28",  // a deal start outside the table, taken as 0
             "13@-1&9#0,14,15;2#0,27,60",          // a seat and a card outside their tables
             "14@-1&0#;1#;2#",                     // empty card lists
             "16@0&1&0&0&10&98&1",                 // no time for the turn
             "16@15&7&0&0&10&98&1",                // a seat outside the table
             "17@9&1&0&0&98&2", "17@1&9&0&0&98&2",
             "31@-5", "31@nan", "31@1e30",
             "32@9&1&0,1", "32@1&7",
             "33@0,14,99;1,1,1;0,27,28,29,30,31,32", "51@", "51@1,2,3,4,5,6,7",
             "22@x&12&1#1,2,3,4,5#2#1#1", "22@x&3&1#1,2,3,4,5#11#1#1;2#0,27,28#3#1#-4",
             "24@9&12&x&2#0,27", "24@2&nan&x&2#0,27;7#1,2",
             "60@9#1001#5;1#1002#nan;2#0#4", "60@", "119@9", "120@-1", "19@7&x&5",
         }) {
        SCOPED_TRACE(text);
        send(text);
        // Gives each text time to start its sounds, slides or deals, so the next one meets a table
        // in motion and not an idle one.
        advance(0.2f);
    }
    advance(2);

    // A hand after them.
    const size_t from = mark();
    // The login resets the table, so the hand starts clean of whatever the texts above left
    // behind. It also draws the answer 91, which is why that comes before the call in the expected
    // texts.
    send("1@r&me&k&500&Hall&0.1&2&200");
    send(kSnapshot);
    send("11@3&1,1,1");
    send(kFirstDeal);
    send(kOwnCards);
    advance(2);
    prompt(1, "4", "50");
    ASSERT_TRUE(visible(bar()));
    tap(barButton(1));
    EXPECT_EQ(sentNow(from), (Texts{clientText(91), chipIn("4.00")}));
    EXPECT_EQ(card(kBob, 1), cardPicture(27));
}

}  // namespace shtable
