// The grab tables (niuniu, three-card points) driven by the fake game server's wire texts, phase
// by phase, in what the two tables do alike: what the nodes show, which sounds play and what the
// player's buttons send. Each game's own hands are tested beside its table's fixture.
#include <gtest/gtest.h>

#include "core/ui/UIWarning.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "tests/games/seat/GrabTables.h"

namespace {

using namespace grabtest;

// The empty derived class gives these tests a suite name of their own over the shared fixture. The
// base depends on Traits, so the test bodies have to reach the inherited members through this->.
template <class Traits>
class GrabTableSceneTest : public GrabTableTest<Traits> {};

// Each test below runs once for niuniu's traits and once for the points game's, so an expected
// value that differs between the two must come from TypeParam or from a fixture helper, not from a
// literal.
TYPED_TEST_SUITE(GrabTableSceneTest, Tables);

// The login fills the own name and the labels while the waiting node still runs. The seats and
// their stakes appear only with the snapshot, which also hides the waiting node and starts the
// heartbeat.
TYPED_TEST(GrabTableSceneTest, LoginShowsTheWaitingAnimationAndTheLabelsThenTheSnapshotSeatsThePlayers) {
    ASSERT_NE(this->enterTable(), nullptr);
    auto* table = this->table;
    for (int view = 0; view < 5; ++view) EXPECT_FALSE(this->visible(table->getPlayerNode(view))) << view;
    const size_t from = this->mark();
    this->send(kLogin);
    EXPECT_TRUE(this->visible(table->getWaitingNode()));
    EXPECT_TRUE(table->getWaitingNode()->getNumberOfRunningActions() > 0) << "its timeline loops";
    EXPECT_EQ(this->stringOf(this->rootChild("Text_roomname")), "Hall(抽水:10%)");
    EXPECT_EQ(this->stringOf(this->rootChild("Text_gold")), "100.00");
    EXPECT_EQ(this->stringOf(table->getPlayerNode(kMe)->getNameLabel()), "me");
    // The list is compared whole, so a second request or any other text sent on the login fails
    // here too.
    EXPECT_EQ(this->sentSince(from), Texts{clientText(91)}) << "one marquee request";

    // Dropping the sounds played so far lets the last check of this test demand that the snapshot
    // plays game_start and nothing else.
    this->clearPlays();
    this->send("10@x&y&1&87.5&0&-1&sz#zed#1#0#0#0#0#3#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing");
    EXPECT_FALSE(this->visible(table->getWaitingNode()));
    EXPECT_TRUE(table->isHeartBeatRunning());
    EXPECT_EQ(this->stringOf(this->rootChild("Text_gold")), "87.50");
    // The stake is the field just before the address in each record: zed's record ends in 3#Xian,
    // so his label shows 3, while the other two show 0 and not an empty label.
    const struct {
        int view;
        const char* name;
        const char* address;
        const char* stake;
    } seats[] = {{kMe, "me", "Shanghai", "0"}, {kBob, "bob", "Beijing", "0"}, {kZed, "zed", "Xian", "3"}};
    for (const auto& s : seats) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(this->visible(table->getPlayerNode(s.view)));
        EXPECT_EQ(this->stringOf(table->getPlayerNode(s.view)->getNameLabel()), s.name);
        EXPECT_EQ(this->stringOf(table->getPlayerNode(s.view)->getAddressLabel()), s.address);
        EXPECT_TRUE(this->visible(table->getStakeLabel(s.view)));
        EXPECT_TRUE(this->visible(table->getStakeBed(s.view)));
        EXPECT_EQ(this->stringOf(table->getStakeLabel(s.view)), s.stake);
    }
    // Views count seats from the own one, round a table of five. With the own seat 1, bob in seat
    // 2 takes view 1 and zed in seat 0 takes view 4, which leaves views 2 and 3 empty.
    for (int view : {2, 3}) {
        EXPECT_FALSE(this->visible(table->getPlayerNode(view))) << view;
        EXPECT_FALSE(this->visible(table->getStakeLabel(view))) << view;
    }
    EXPECT_EQ(this->plays(), Texts{this->gameSound("game_start")});
}

// The grab: the prompted seat's ring runs (with the clock in its last seconds), the own prompt
// opens the grab panel, and every answer for the own seat closes it.
TYPED_TEST(GrabTableSceneTest, GrabPromptsRunTheRingAndOnlyTheOwnPromptOpensThePanel) {
    this->seatThree();
    auto* table = this->table;
    // The prompt text carries the seconds first and the seat second: 10 seconds for seat 2, which
    // is bob.
    this->send("11@3&1,1,1");
    this->send("12@10&2");
    auto* bob = table->getPlayerNode(kBob);
    EXPECT_TRUE(this->visible(bob->getRing()));
    EXPECT_FALSE(this->visible(table->getGrabPanel()));
    this->clearPlays();
    // After 1.51 of the 10 seconds, 8.49 are left, the 84.9 % at which the ring's colour is
    // checked.
    this->advance(1.51f);
    EXPECT_EQ(bob->getRing()->getColor(), engine::Color3B(180, 255, 0)) << "84.9 % left";
    // The total is now 10.51 s, just past the prompt's 10 s, so the ring has to vanish without any
    // answer from the server.
    this->advance(9);
    EXPECT_FALSE(this->visible(bob->getRing()));
    EXPECT_EQ(this->playCount(this->gameSound("clock")), 6u);

    this->send("12@10&1");
    EXPECT_TRUE(this->visible(table->getGrabPanel()));
    EXPECT_TRUE(this->visible(table->getPlayerNode(kMe)->getRing()));
    // Seat 1 answers 0, no grab. The player pressed nothing, so the server's answer alone has to
    // close the panel and stop the ring.
    this->send("13@1&0");
    EXPECT_FALSE(this->visible(table->getGrabPanel())) << "closed though no button was pressed";
    EXPECT_FALSE(this->visible(table->getPlayerNode(kMe)->getRing()));
}

// The prompt is sent anew for each button, because the press before it closed the panel. No answer
// text follows the press, so it is the button itself that closes the panel and not the server's
// reply.
TYPED_TEST(GrabTableSceneTest, GrabButtonsSendTheAnswerAndCloseThePanel) {
    this->seatThree();
    auto* table = this->table;
    const struct {
        const char* button;
        std::string sent;
    } cases[] = {{"Button_qz", clientText(12, {"1"})}, {"Button_bqz", clientText(12, {"0"})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        this->send("12@10&1");
        ASSERT_TRUE(this->visible(table->getGrabPanel()));
        // The mark is taken after the prompt, so the comparison below covers just what the press
        // sends.
        const size_t from = this->mark();
        this->clearPlays();
        this->press(table->getGrabPanel()->getChildByName(c.button));
        EXPECT_EQ(this->sentSince(from), Texts{c.sent});
        EXPECT_FALSE(this->visible(table->getGrabPanel()));
        EXPECT_EQ(this->plays(), Texts{this->gameSound("btn_click")});
    }
}

// A refusal changes only the tip. A grab also puts the banker marker on the seat's stake bed and
// hides that bed and its label, since the banker has no stake to show there.
TYPED_TEST(GrabTableSceneTest, GrabAnswersShowTheirTipAndTheGrabberGetsTheBankerMarker) {
    this->seatThree();
    auto* table = this->table;
    this->clearPlays();
    this->send("13@0&0");
    auto* zed = table->getPlayerNode(kZed);
    EXPECT_EQ(this->frameOf(zed->getTip()), TypeParam::kTipNoGrab);
    EXPECT_TRUE(this->visible(zed->getTip()));
    EXPECT_FALSE(this->visible(table->getBankerMarker()));
    EXPECT_TRUE(this->visible(table->getStakeLabel(kZed))) << "a seat that does not grab keeps its stake label";

    this->send("13@2&1");
    EXPECT_EQ(this->frameOf(table->getPlayerNode(kBob)->getTip()), TypeParam::kTipGrab);
    EXPECT_TRUE(this->visible(table->getBankerMarker()));
    EXPECT_EQ(table->getBankerMarker()->getPosition(), table->getStakeBed(kBob)->getPosition());
    EXPECT_FALSE(this->visible(table->getStakeLabel(kBob)));
    EXPECT_FALSE(this->visible(table->getStakeBed(kBob)));
    // The order counts: zed's refusal sounds first, then bob's grab. Both seats need the sex that
    // selects the _femal sounds.
    EXPECT_EQ(this->plays(), (Texts{this->gameSound("buqiang_femal"), this->gameSound("qiangzhuang_femal")}));
}

// The stakes: the seats that may stake get a ring, the own seat the panel with the server's values;
// the banker stakes nothing, and an own banker gets no panel.
TYPED_TEST(GrabTableSceneTest, StakePromptOpensThePanelWithTheValuesAndTimesTheSeatsThatMayStake) {
    this->bobIsBanker();
    auto* table = this->table;
    // Eight seconds, then the five values. One of them is 2.5, which shows that the labels take
    // the server's text as it stands and do not round it to a whole number.
    this->send("14@8&1,2.5,5,10,20");
    EXPECT_TRUE(this->visible(table->getStakePanel()));
    const char* values[] = {"1", "2.5", "5", "10", "20"};
    for (int i = 0; i < 5; ++i) {
        // The labels are named from AtlasLabel_1 to AtlasLabel_5, hence i + 1. The word template
        // is required because the type of table depends on the test's parameter.
        auto* atlas = table->getStakePanel()->template getChildByName<engine::ui::TextAtlas*>("AtlasLabel_" +
                                                                                              std::to_string(i + 1));
        ASSERT_NE(atlas, nullptr) << i;
        EXPECT_EQ(atlas->getString(), values[i]);
    }
    EXPECT_TRUE(this->visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(this->visible(table->getPlayerNode(kZed)->getRing()));
    EXPECT_FALSE(this->visible(table->getPlayerNode(kBob)->getRing())) << "the banker";
    EXPECT_TRUE(this->visible(table->getStakeTip()));
    EXPECT_FALSE(this->visible(table->getShowTip()));
    // The second half needs a table without a banker, so this one is left. The table pointer is
    // then read again from the fixture, as the old one belongs to the table just left.
    this->leaveGame();

    this->seatThree();
    table = this->table;
    this->send("13@1&1");  // the own seat is the banker
    this->send("14@8&1,2,5,10,20");
    EXPECT_FALSE(this->visible(table->getStakePanel()));
    EXPECT_FALSE(this->visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(this->visible(table->getPlayerNode(kBob)->getRing()));
    EXPECT_TRUE(this->visible(table->getPlayerNode(kZed)->getRing()));
}

// The press sends the value and closes the panel, but the stake label and the coins are checked
// only after the server's own text 15 has come back.
TYPED_TEST(GrabTableSceneTest, StakeButtonsSendTheirValueAndTheStakesFillTheLabels) {
    this->bobIsBanker();
    auto* table = this->table;
    this->send("14@8&1,2,5,10,20");
    const size_t from = this->mark();
    // The button with tag 803 sends 5, the third of the five values, and the wire text carries it
    // with two decimals.
    this->press(table->getStakePanel()->getChildByTag(803));
    EXPECT_EQ(this->sentSince(from), Texts{clientText(15, {"5.00"})});
    EXPECT_FALSE(this->visible(table->getStakePanel()));

    // The press closed the panel, so a second prompt opens it again. Only then can the check after
    // the server's answer show that the answer closes it as well.
    this->send("14@8&1,2,5,10,20");
    this->clearPlays();
    // The flying chip is a temporary child of the own player node, so the number of children
    // before the stake is the base for seeing it come and go.
    const size_t panelChildren = table->getPlayerNode(kMe)->getChildrenCount();
    this->send("15@1&5");
    EXPECT_EQ(this->stringOf(table->getStakeLabel(kMe)), "5");
    EXPECT_EQ(this->stringOf(this->rootChild("Text_gold")), "95.00");
    EXPECT_FALSE(this->visible(table->getStakePanel()));
    EXPECT_FALSE(this->visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_EQ(table->getPlayerNode(kMe)->getChildrenCount(), panelChildren + 1) << "a chip flies";
    this->advance(0.25f);
    EXPECT_EQ(table->getPlayerNode(kMe)->getChildrenCount(), panelChildren) << "and is gone";

    // Another seat's stake arrives as message 16 with # between seat and value, where the own one
    // came as message 15 with &. It fills that seat's label and stops its ring.
    this->send("16@0#2.5");
    EXPECT_EQ(this->stringOf(table->getStakeLabel(kZed)), "2.5");
    EXPECT_FALSE(this->visible(table->getPlayerNode(kZed)->getRing()));
    EXPECT_EQ(this->stringOf(this->rootChild("Text_gold")), "95.00") << "another seat's stake leaves the own coins";
    EXPECT_EQ(this->plays(), (Texts{this->gameSound("chip"), this->gameSound("chip")}));
}

// The deal goes backward from the banker, one card to every seat per pass; each real card shows
// when its flying copy lands, (k + 1) x 0.14 s after the deal.
TYPED_TEST(GrabTableSceneTest, DealGoesBackwardFromTheBankerOneCardEachPass) {
    // A view is the seat minus the own seat, modulo 5. With own seat 1, banker 2 and three
    // players, the pass visits seats 2, 1, 0, which are views 1, 0, 4. With banker -1 the pass
    // starts at the last seat, so four players give 3, 2, 1, 0.
    const struct {
        int own;
        int banker;
        int count;
        std::vector<int> views;  // of one pass
    } cases[] = {
        {2, 4, 5, {2, 1, 0, 4, 3}},
        {1, 2, 3, {1, 0, 4}},
        {0, -1, 4, {3, 2, 1, 0}},
        {0, 2, 5, {2, 1, 0, 4, 3}},
        {0, 0, 3, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("own " + std::to_string(c.own) + ", banker " + std::to_string(c.banker));
        ASSERT_NE(this->enterTable(), nullptr);
        auto* table = this->table;
        this->send(kLogin);
        std::string records;
        for (int seat = 0; seat < c.count; ++seat) {
            records += (seat ? ";s" : "s") + std::to_string(seat) + "#p" + std::to_string(seat) + "#1#0#0#0#0#0#";
        }
        this->send("10@x&y&" + std::to_string(c.own) + "&100&0&" + std::to_string(c.banker) + "&" + records);
        // The own cards must be known before the deal starts, otherwise view 0 would have no faces
        // to turn up when its copies land.
        this->send("51@" + std::to_string(c.own) + "#0#" + this->shown(14, 0));
        this->clearPlays();
        this->send("17@");
        EXPECT_FALSE(this->cardsShown(0));
        // This half step shifts all the later checks away from the landings. After the first 0.14
        // s step the time is 0.21 s, between the landing at 0.14 s and the next at 0.28 s, so
        // small timing errors cannot flip a check.
        this->advance(0.07f);
        const size_t cards = size_t(TypeParam::kCards) * c.views.size();
        for (size_t k = 0; k < cards; ++k) {
            this->advance(0.14f);  // halfway between card k's landing and the next one's
            // Every card is checked after every landing, so a card that shows too early fails as
            // well as one that is late. Card j of the deal goes to view j % n as its card j / n:
            // with views 1, 0, 4, j = 4 is the second card of view 0.
            for (size_t j = 0; j < cards; ++j) {
                const int view = c.views[j % c.views.size()];
                const int card = int(j / c.views.size());
                EXPECT_EQ(this->visible(table->getHandNode(view)->getSpriteCard(card)), j <= k)
                    << "card " << card << " of view " << view << " after " << k + 1 << " landings";
            }
        }
        // One sound goes with each dealt card, so five seats with three cards each make 15.
        EXPECT_EQ(this->playCount(this->gameSound("outCard")), cards);
        EXPECT_EQ(this->frameOf(table->getHandNode(0)->getSpriteCard(0)), "Public/Card/diamond1.png") << "own cards face up";
        // The back is checked on a view other than the own one. The pass 0, 2, 1 starts with the
        // own view, so there the second entry, view 2, is taken.
        const int other = c.views[0] != 0 ? c.views[0] : c.views[1];
        EXPECT_EQ(this->frameOf(table->getHandNode(other)->getSpriteCard(0)), "Public/Card/poker.png");
        this->leaveGame();
    }
}

TYPED_TEST(GrabTableSceneTest, ShowButtonAndShowTipWaitHalfASecondPerPlayer) {
    ASSERT_NE(this->enterTable(), nullptr);
    auto* table = this->table;
    this->send(kLogin);
    // Four players; seat 3 showed its hand before.
    this->send("10@x&y&0&100&0&0&s0#a#1#0#0#0#0#0#;s1#b#1#0#0#0#0#0#;s2#c#1#0#0#0#0#0#;s3#d#1#1#0#0#0#0#");
    // Four players at half a second each make a delay of 2 s. The seat that has already shown
    // still counts: with three, the button would be out after 1.5 s and the check at 1.95 s would
    // fail.
    this->send("18@10");
    // The own seat is 0 here, so seat numbers and views are the same.
    for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(this->visible(table->getPlayerNode(seat)->getRing())) << seat;
    EXPECT_FALSE(this->visible(table->getPlayerNode(3)->getRing())) << "a seat that showed gets no ring";
    this->advance(1.95f);
    EXPECT_FALSE(this->visible(table->getShowButton()));
    EXPECT_FALSE(this->visible(table->getShowTip()));
    // This brings the time to 2.05 s, just past the delay.
    this->advance(0.1f);
    EXPECT_TRUE(this->visible(table->getShowButton()));
    EXPECT_TRUE(this->visible(table->getShowTip()));
    EXPECT_FALSE(this->visible(table->getStakeTip()));

    const size_t from = this->mark();
    this->press(table->getShowButton());
    EXPECT_EQ(this->sentSince(from), Texts{clientText(19)});
    EXPECT_FALSE(this->visible(table->getShowButton()));
}

// Three players make a delay of 1.5 s. The own hand is shown after 0.5 s and the check comes at
// 2.5 s, when the button would be out had the delayed show not been stopped. Bob has not shown, so
// his ring runs on within its 10 s.
TYPED_TEST(GrabTableSceneTest, OwnHandShownBeforeTheDelayKeepsTheShowButtonHidden) {
    this->dealt();
    auto* table = this->table;
    this->send("18@10");
    this->advance(0.5f);
    this->send("19@1#" + this->shown(1, 3));
    this->advance(2);
    EXPECT_FALSE(this->visible(table->getShowButton()));
    EXPECT_FALSE(this->visible(table->getPlayerNode(kMe)->getRing()));
    EXPECT_TRUE(this->visible(table->getPlayerNode(kBob)->getRing()));
}

// The show button and the show tip come from two delayed shows, one on the button and one on the
// table. Whatever ends the showing before the delay is up stops both, so neither comes back later
// (over the result list, over a table reset for the next round).
TYPED_TEST(GrabTableSceneTest, WhatEndsTheShowingBeforeTheDelayStopsTheButtonAndTheTip) {
    // One record for each of the three seats, parted by semicolons, used by both show-down cases
    // so that they differ only in the settlement that follows.
    const std::string hands =
        "1#0#" + this->shown(1, 3) + ";0#0#" + this->shown(14, 0) + ";2#0#" + this->shown(27, 11);
    const struct {
        const char* what;
        std::vector<std::string> texts;
    } cases[] = {
        {"the own hand shown", {"19@1#" + this->shown(1, 3)}},
        {"the show-down", {"22@" + hands}},
        {"the show-down and the settlement", {"22@" + hands, "60@1&1#me#0#5#5#3;0#zed#0#2#-2#0;2#bob#1#0#-3#11"}},
        {"a settlement without a list (the continue step)", {"60@0"}},
        {"a new login", {kLogin}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        this->dealt();
        auto* table = this->table;
        this->send("18@10");
        // The ending text arrives 0.5 s into the 1.5 s delay, and the 2 s after it carry the test
        // past the moment at which both shows would have fired.
        this->advance(0.5f);
        for (const std::string& text : c.texts) this->send(text);
        this->advance(2);
        EXPECT_FALSE(this->visible(table->getShowTip()));
        EXPECT_FALSE(this->visible(table->getShowButton()));
        this->leaveGame();
    }
}

// The continue step resets the table, and the result list empties 0.3 s later. A reconnect at the
// end of a hand brings the login, the snapshot and the settlement within that time: the new
// settlement is shown, and stays, without the rows of the one before.
TYPED_TEST(GrabTableSceneTest, ASettlementRightAfterAResetStaysOnTheResultList) {
    this->dealt();
    auto* table = this->table;
    // The names are read from the rows of the result list itself, so rows left over and rows
    // emptied too late both change the answer. The captured table pointer holds because this test
    // stays on one table.
    const auto names = [this, table] {
        Texts shown;
        for (auto* row : table->getResultLayer()->getColumn(SeatHandResultLayer::NICKNAME)->getItems())
            shown.push_back(this->stringOf(row));
        return shown;
    };
    this->send("60@1&1#me#0#5#-10#3;2#bob#1#0#10#11");
    this->advance(1);
    ASSERT_EQ(names(), (Texts{"me", "bob"}));
    // No time is advanced from this press until the second settlement is in, so the emptying that
    // the reset planned for 0.3 s later is still due when the new rows arrive.
    this->press(table->getResultLayer()->getContinueButton());
    EXPECT_FALSE(this->visible(table->getResultLayer()));

    this->send(kLogin);
    this->send(kSnapshot);
    this->send("60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0");
    // One second goes past those 0.3 s. Had the planned emptying survived, the new rows would be
    // gone by now, and had the old rows not been cleared, me and bob would come before bob and
    // zed.
    this->advance(1);
    EXPECT_TRUE(this->visible(table->getResultLayer()));
    EXPECT_EQ(names(), (Texts{"bob", "zed"}));
    EXPECT_TRUE(table->getResultLayer()->getColumn(SeatHandResultLayer::NICKNAME)->isVisible());
}

// The result sound is the own entry's of that settlement: a lost own entry plays the lose sound,
// a settlement without one plays neither, even after a hand the own seat won.
TYPED_TEST(GrabTableSceneTest, TheResultSoundComesFromTheOwnEntryOnly) {
    this->dealt();
    auto* table = this->table;
    this->clearPlays();
    // The own entry has the amount -10 while bob gains 10, so the sound has to follow the own seat
    // and not the first winner in the list.
    this->send("60@1&1#me#0#5#-10#3;2#bob#1#0#10#11");
    EXPECT_EQ(this->plays(), Texts{this->gameSound("lose")});
    EXPECT_TRUE(this->visible(table->getResultLayer()));

    this->clearPlays();
    this->send("60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0");
    EXPECT_EQ(this->plays(), Texts{});
    EXPECT_TRUE(this->visible(table->getResultLayer()));

    this->clearPlays();
    // The own entry is second in this list, so it has to be found by its seat and not by its
    // place.
    this->send("60@1&0#zed#0#2#-2#0;1#me#0#5#10#3;2#bob#1#0#-8#11");
    EXPECT_EQ(this->plays(), Texts{this->gameSound("win")});
    this->clearPlays();
    this->send("60@1&2#bob#1#0#8#11;0#zed#0#2#-2#0");
    EXPECT_EQ(this->plays(), Texts{}) << "no own entry: the earlier win does not sound again";
}

// The flag 0 means that no list follows. The table then acts as if continue had been pressed: it
// asks for the next round with text 101, hides the cards and returns to the waiting node.
TYPED_TEST(GrabTableSceneTest, SettlementWithoutAListRunsTheContinueStep) {
    this->dealt();
    auto* table = this->table;
    const size_t from = this->mark();
    this->send("60@0");
    EXPECT_EQ(this->sentSince(from), Texts{clientText(101)});
    EXPECT_FALSE(this->visible(table->getResultLayer()));
    EXPECT_TRUE(this->visible(table->getWaitingNode()));
    EXPECT_FALSE(this->cardsShown(kMe));
    EXPECT_TRUE(table->isHeartBeatRunning()) << "no settlement: the heartbeat goes on";
}

// The disconnected tip takes the place of the name: while one is visible the other is hidden, and
// the return of the player swaps them back.
TYPED_TEST(GrabTableSceneTest, PlayersWhoDropAndComeBackAreMarked) {
    this->seatThree();
    auto* bob = this->table->getPlayerNode(kBob);
    this->send("119@2");
    EXPECT_TRUE(this->visible(bob->getTip()));
    EXPECT_EQ(this->frameOf(bob->getTip()), TypeParam::kTipDisconnected);
    EXPECT_FALSE(this->visible(bob->getNameLabel()));
    this->send("120@2");
    EXPECT_FALSE(this->visible(bob->getTip()));
    EXPECT_TRUE(this->visible(bob->getNameLabel()));
}

// Both texts open the same kind of box, but they differ in what OK does. After 254 the player
// stays at the table, and after 255 the press leaves the game.
TYPED_TEST(GrabTableSceneTest, ServerWarningsShowTheirBoxesOnTheTable) {
    this->seatThree();
    this->send("254@mind the stakes");
    auto warnings = this->template boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(this->textOf(warnings[0]), "mind the stakes");
    this->press(warnings[0]->getOkButton());
    this->frame(0);
    EXPECT_FALSE(this->leftTheGame());

    this->send("255@the table closes");
    warnings = this->template boxes<UIWarning>();
    // A count of one also shows that the first box was removed after its OK.
    ASSERT_EQ(warnings.size(), 1u);
    const size_t from = this->mark();
    this->press(warnings[0]->getOkButton());
    this->frame(0);
    // The press has left the table, so the fixture's pointers are cleared before the pump runs
    // further frames and nothing can follow them to objects that are gone.
    this->session = nullptr;
    this->table = nullptr;
    ASSERT_TRUE(this->server.waitForDisconnect(this->kWaitMs, this->pump()));
    // The texts are read only after the disconnect, when everything the client sent has arrived.
    // The order is part of the check: 8 first, then 102.
    const auto all = this->server.received();
    EXPECT_EQ(Texts(all.begin() + long(from), all.end()), (Texts{clientText(8), clientText(102)}));
    EXPECT_TRUE(this->leftTheGame());
}

}  // namespace
