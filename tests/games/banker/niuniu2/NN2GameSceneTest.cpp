// The banker niuniu table on the manual clock against the fake game server: betting with the
// player's own limit, the room sequence, the deal of five hands and their final form, the win
// grid and the panels, with the audio engine's record of the sounds.
#include <gtest/gtest.h>

#include "core/ui/UIWarning.h"
#include "engine/ui/ListView.h"
#include "games/banker/niuniu2/NN2Res.h"
#include "tests/games/banker/niuniu2/NN2TableFixture.h"

namespace nn2table {
namespace {

// Plays rounds on the real table by sending server texts and moving the manual clock, then reads
// what the nodes show, what the client sent and which sounds played. A result starts a timed
// sequence: 25 cards are dealt within about 3 seconds, the final hands and flashes come at 4, and
// the panel and the grid's new round at 7. Advances add up within a test, so changing one shifts
// every later check. New-round and room messages must cancel a sequence that is still running.
class NN2GameSceneTest : public NN2TableTest {};

TEST_F(NN2GameSceneTest, ChipsBelowTheGoldAndTapsSentBeyondTheCanChipNumber) {
    ASSERT_NE(enterTable(), nullptr);
    send("1@s1&me&x&100&5&50");
    send("5@0&12&5&R1&Hall#0.05#1#100#5#15#10#10,50,100,200,300,500#1000#5000#2000#10#3000#5000&" + std::string(kBanker) +
         "&500&0,0,0,0&&");
    send("15@15");
    EXPECT_TRUE(table->getChipButton(0)->isEnabled());
    EXPECT_TRUE(table->getChipButton(1)->isEnabled());
    EXPECT_FALSE(table->getChipButton(2)->isEnabled()) << "100 is not below the gold of 100";
    // Index 1 is the chip of 50 in this room's list 10, 50, 100, 200, 300, 500.
    tap(table->getChipButton(1));
    const size_t from = mark();
    touchAt(areaCentre(Xuan));
    touchAt(areaCentre(Xuan));  // beyond the can-chip number of 50: sent all the same
    EXPECT_EQ(sentNow(from), (Texts{clientText(14, {"R1", "2", "50"}), clientText(14, {"R1", "2", "50"})}));
    // Only one of the two bets is accepted, which brings the can-chip number to (100 - 2 x 50) / 2
    // = 0. That is the 0 the refusal below quotes.
    send("14@1&2&50");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "100.00") << "bets leave the gold";
    send("14@52");
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    EXPECT_EQ(textOf(boxes<UIWarning>()[0]), text("niuniu2_nomoney") + "0");
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Xuan)), "50") << "the refusal leaves the labels";
}

TEST_F(NN2GameSceneTest, TheApplyButtonTwiceAndTheHiddenPlayerList) {
    inRoom(GameBegin);
    EXPECT_FALSE(visible(table->getTableButton(7005)));
    EXPECT_EQ(table->getTableButton(7003), nullptr) << "no road button";
    table->getApplyButton()->setEnabled(true);
    const size_t from = mark();
    tap(table->getApplyButton());
    EXPECT_FALSE(table->getApplyButton()->isEnabled());
    // The first tap disabled the button, so it is enabled by hand to get a second tap through to
    // the handler. That tap must send nothing and open the warning instead.
    table->getApplyButton()->setEnabled(true);
    tap(table->getApplyButton());
    EXPECT_EQ(sentNow(from), Texts{clientText(24)});
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    EXPECT_EQ(textOf(boxes<UIWarning>()[0]), text("bjl_upspeed_apply_banker"));
    send("93@1&A,x;B,y");
    EXPECT_EQ(table->getPlayerListNode()->getList()->getItems().size(), 2u) << "the list is stored though its button hides";
    EXPECT_EQ(table->getGameDelegate()->getRoomInfo().getPlayerListNickName().size(), 2u);
}

TEST_F(NN2GameSceneTest, RoomMessagesByPhase) {
    inRoom(GameBegin);
    EXPECT_EQ(chipCount(), 0u);
    EXPECT_FALSE(visible(table->getOwnBetLabel(Di))) << "no own-bet label in phase 12";
    EXPECT_EQ(stringOf(table->getNN2BankInfo()->label("Text_kexiafen")), "500.00");
    // The history "03a", oldest first: no area, Xuan and Huang, Tian and Xuan.
    EXPECT_EQ(grid(), (std::vector<std::string>{"LLW-------", "LLL-------", "LWW-------", "LWL-------"}));
    send(roomMessage(BeginBet));
    EXPECT_TRUE(visible(table->getOwnBetLabel(Di)));
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Di)), "30");
    // The counts are 3 and 1 on Tian and Di, none on Xuan and 1 on Huang.
    EXPECT_EQ(chipCount(), 5u) << "every counted chip at once";
    EXPECT_EQ(stringOf(table->getTotalLabel(Tian)), "40.5");
    // A room in the result phase: the hands at once, no deal and no flash.
    clearPlays();
    send(roomMessage(GameResult));
    EXPECT_TRUE(visible(table->getHandNode2(Tian)));
    EXPECT_EQ(frameOf(table->getHandNode2(Tian)->getResultSprite()), "Niuniu2/baibian_niu.png");
    // Xuan has no niu, so its hand stays on the plain node instead of the final one.
    EXPECT_TRUE(visible(table->getHandNode(Xuan)));
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(playCount(sound("outCard")), 0u);
    // In a dealt round the first card lands after 0.12 s, so three silent seconds show that no
    // deal was started.
    advance(3);
    EXPECT_FALSE(visible(table->getFlashSprite(Tian)));
    EXPECT_EQ(playCount(sound("outCard")), 0u);
}

TEST_F(NN2GameSceneTest, APlainChipCarriesItsValueAndTheSpreadIsTheSameForAllAreas) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    // The second chip is worth 20 here, and the counts put four of it on Tian and four on Huang,
    // eight in all.
    send("5@0&15&5&R1&Hall#0.05#1#100#5#15#10#1,20,10,50,100,500#1000#5000#2000#10#3000#5000&" + std::string(kBanker) +
         "&500&0,0,0,0&&0,0,0,0&0,4;;;0,4");
    ASSERT_EQ(chipCount(), 8u);
    const auto& chips = table->getChipLayer()->getChildren();
    EXPECT_EQ(frameOf(chips[0]), NN2ChipPicTable[1]);
    EXPECT_EQ(stringOf(chips[0]->getChildren().at(0)), "20");
    for (int area : {Tian, Huang}) {
        // The flash sprite's position serves as the centre of the area. All four chips must lie
        // within 65 across and 35 up or down of it, on both areas alike.
        const engine::Vec2 centre = table->getFlashSprite(area)->getPosition();
        int near = 0;
        for (engine::Node* chip : chips) {
            if (std::abs(chip->getPositionX() - centre.x) <= 65 && std::abs(chip->getPositionY() - centre.y) <= 35) ++near;
        }
        EXPECT_EQ(near, 4) << area;
    }
}

TEST_F(NN2GameSceneTest, TheDealTheFinalHandsTheFlashesThenThePanelAndTheGrid) {
    inRoom(BeginBet);
    send("17@400&x&");
    clearPlays();
    send("20@10&9&" + result());
    NN2UIOutCardLayer* deal = table->getOutCardLayer();
    EXPECT_EQ(deal->getQueueSize(), 0u) << "the queue is empty once the deal started";
    // Card 0 (the banker's first) leaves at 0.02 s and lands at 0.12 s; card 1 is Huang's first.
    advance(0.11f);
    EXPECT_FALSE(visible(table->getHandNode(BankerHand)->getSpriteCard(0)));
    advance(0.02f);
    EXPECT_TRUE(visible(table->getHandNode(BankerHand)->getSpriteCard(0)));
    EXPECT_FALSE(visible(table->getHandNode(Huang)->getSpriteCard(0)));
    // Now 0.25 s. A card lands every 0.12 s, so Huang's first came at 0.24 s and Xuan's is due at
    // 0.36 s.
    advance(0.12f);
    EXPECT_TRUE(visible(table->getHandNode(Huang)->getSpriteCard(0)));
    EXPECT_FALSE(visible(table->getHandNode(Xuan)->getSpriteCard(0)));
    advance(0.36f);  // 0.61 s: card 4, Tian's first, landed at 0.6 s
    EXPECT_TRUE(visible(table->getHandNode(Tian)->getSpriteCard(0)));
    // The banker's second is card 5, due at 0.72 s, after each hand has had one card.
    EXPECT_FALSE(visible(table->getHandNode(BankerHand)->getSpriteCard(1)));
    advance(2.45f);  // 3.06 s: all 25 have landed
    EXPECT_TRUE(visible(table->getHandNode(Tian)->getSpriteCard(4)));
    EXPECT_EQ(playCount(sound("outCard")), 25u);
    EXPECT_EQ(frameOf(table->getHandNode(Di)->getSpriteCard(0)), "Public/Card/club2.png");
    EXPECT_FALSE(visible(table->getHandNode2(Tian)));
    // 4 s: the final hands and the flashes: the banker won 30, WinMask 9 = Tian and Huang.
    advance(1);
    EXPECT_TRUE(visible(table->getHandNode2(Tian)));
    EXPECT_FALSE(visible(table->getHandNode(Tian)->getSpriteCard(0)));
    // The picture follows the hand's type: Di has niu 3.
    EXPECT_EQ(frameOf(table->getHandNode2(Di)->getResultSprite()), "Niuniu2/baibian_niu_03.png");
    EXPECT_FALSE(visible(table->getHandNode2(Xuan))) << "no niu shows on the plain node";
    EXPECT_TRUE(visible(table->getHandNode(Xuan)->getLayoutRoot()->getChildByName("Sprite_result")));
    EXPECT_TRUE(visible(table->getHandNode(Xuan)->getLayoutRoot()->getChildByName("Sprite_1")));
    EXPECT_TRUE(visible(table->getHandNode(Xuan)->getSpriteCard(4)));
    EXPECT_TRUE(visible(table->getFlashSprite(BankerHand)));
    EXPECT_TRUE(visible(table->getFlashSprite(Tian)));
    EXPECT_TRUE(visible(table->getFlashSprite(Huang)));
    EXPECT_FALSE(visible(table->getFlashSprite(Di)));
    EXPECT_FALSE(visible(table->getFlashSprite(Xuan)));
    EXPECT_FALSE(visible(table->getResultLayer()));
    // The round joins the grid only together with the panel, so that the history does not give it
    // away early.
    EXPECT_EQ(table->getHistoryNode()->getHistory(), "03a");
    // 7 s: the panel, the grid's round, the player panel, the game-over sound.
    advance(3);
    EXPECT_TRUE(visible(table->getResultLayer()));
    // The history keeps its length of three: 9 is added at the end and the oldest round, 0, drops
    // out.
    EXPECT_EQ(table->getHistoryNode()->getHistory(), "3a9");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "840.00");
    EXPECT_EQ(playCount(sound("Game_Over")), 1u);
    EXPECT_EQ(table->getResultLayer()->getDimmer()->getOpacity(), 100);
}

TEST_F(NN2GameSceneTest, ABankerLossFlashesNoBankerHandAndBadMasksFlashNothing) {
    struct Case {
        const char* mask;
        const char* bankerWin;
        std::vector<int> flashed;
    };
    inRoom(BeginBet);
    // The banker flashes only on a win above 0, so neither -10 nor 0 lights it. The capital A is
    // not read as a mask, so no area flashes, but the banker's win of 5 still does.
    for (const Case& c : {Case{"f", "-10", {Tian, Di, Xuan, Huang}}, Case{"0", "0", {}}, Case{"A", "5", {BankerHand}},
                          Case{"", "5", {BankerHand}}}) {
        SCOPED_TRACE(c.mask);
        send("15@5");
        send(std::string("20@10&") + c.mask + "&" + result(c.bankerWin));
        advance(4.05f);
        for (int area = 0; area < 5; ++area) {
            const bool expected = std::find(c.flashed.begin(), c.flashed.end(), area) != c.flashed.end();
            EXPECT_EQ(visible(table->getFlashSprite(area)), expected) << area;
        }
        // Brings the round to 7.05 s, past the moment its mask joins the history, before the next
        // case begins.
        advance(3);
    }
    // From "03a" the rounds give "3af", "af0" and "f0A", one old round dropping out each time.
    EXPECT_EQ(table->getHistoryNode()->getHistory(), "f0A") << "an empty mask adds no round";
}

TEST_F(NN2GameSceneTest, ClearingCancelsTheDealAndTheResultAndTheGridGetsTheRound) {
    inRoom(BeginBet);
    send("20@10&f&" + result());
    advance(1);
    // Forgets the cards already heard in the first second, so the zero counts below cover only
    // what follows the new round's message.
    clearPlays();
    send("12@5&R2&" + std::string(kParams) + "&" + kBanker + "&500");
    // The round enters the history at once when the table is cleared, not at 7 s. The same check
    // at the end shows that the cancelled sequence did not add it again.
    EXPECT_EQ(table->getHistoryNode()->getHistory(), "3af");
    advance(7);
    EXPECT_EQ(playCount(sound("outCard")), 0u);
    EXPECT_EQ(playCount(sound("Game_Over")), 0u);
    for (int hand = 0; hand < 5; ++hand) {
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(visible(table->getHandNode(hand)->getSpriteCard(i))) << hand << i;
        EXPECT_FALSE(visible(table->getHandNode2(hand)));
    }
    EXPECT_FALSE(visible(table->getResultLayer()));
    EXPECT_EQ(table->getHistoryNode()->getHistory(), "3af");
}

TEST_F(NN2GameSceneTest, ARoomMessageClearsWhatAnEarlierResultStillShows) {
    inRoom(BeginBet);
    send("20@10&9&" + result());
    advance(7.1f);
    ASSERT_TRUE(visible(table->getResultLayer()));
    send(roomMessage(BeginBet));
    EXPECT_FALSE(visible(table->getResultLayer())) << "no panel nor shade over the open round";
    for (int hand = 0; hand < 5; ++hand) EXPECT_FALSE(visible(table->getHandNode2(hand))) << hand;
    // A room message during a deal stops it: no card lands, no flash, no panel.
    send("15@5");
    send("20@10&f&" + result());
    advance(1);
    send(roomMessage(BeginBet));
    clearPlays();
    // Together with the second before the room message this makes 8 s, past the times of the
    // flashes at 4 s and the panel at 7 s.
    advance(7);
    EXPECT_EQ(playCount(sound("outCard")), 0u);
    EXPECT_EQ(playCount(sound("Game_Over")), 0u);
    for (int area = 0; area < 5; ++area) EXPECT_FALSE(visible(table->getFlashSprite(area))) << area;
    for (int hand = 0; hand < 5; ++hand) {
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(visible(table->getHandNode(hand)->getSpriteCard(i))) << hand << i;
        EXPECT_FALSE(visible(table->getHandNode2(hand)));
    }
    EXPECT_FALSE(visible(table->getResultLayer()));
}

TEST_F(NN2GameSceneTest, TheGridPagesTenRoundsAndHidesWhatIsNoRound) {
    inRoom(GameBegin);
    NN2HistoryCircleNode* g = table->getHistoryNode();
    // One winning area per round, in the order Tian, Di, Xuan, Huang, so the wins run down the
    // diagonal.
    g->setHistoryList("8421");
    EXPECT_EQ(grid(), (std::vector<std::string>{"WLLL------", "LWLL------", "LLWL------", "LLLW------"}));
    std::string rounds;
    for (int i = 0; i < 25; ++i) rounds += "0123456789abcdef"[i % 16];
    g->setHistoryList(rounds);
    // With 25 rounds the newest page starts at 25 - 10 = 15. Paging moves by ten and stops at the
    // ends: 5 - 10 becomes 0, and 10 + 10 becomes 15, so the page stays full.
    EXPECT_EQ(g->getPager().first(), 15);
    g->pageOlder();
    EXPECT_EQ(g->getPager().first(), 5);
    g->pageOlder();
    EXPECT_EQ(g->getPager().first(), 0);
    g->pageOlder();
    EXPECT_EQ(g->getPager().first(), 0);
    g->pageNewer();
    EXPECT_EQ(g->getPager().first(), 10);
    g->pageNewer();
    EXPECT_EQ(g->getPager().first(), 15);
    g->setHistoryList("8888888");
    g->pageOlder();
    // Seven rounds fit on one page, so there is nothing older to go to, and the end is 6, the
    // index of the last round.
    EXPECT_EQ(g->getPager().end(), 6);
    g->setHistoryList("000000000000");
    g->addHistoryList('f');
    // A filled list keeps its length, so the oldest 0 makes room for f, which shows in the last
    // column.
    EXPECT_EQ(g->getHistory().size(), 12u);
    EXPECT_EQ(grid()[0].back(), 'W');
    EXPECT_EQ(grid()[3].back(), 'W');
    g->setHistoryList("");
    // A history that was empty must still take its first round, although keeping the old length
    // would leave no place for it.
    g->addHistoryList('8');
    EXPECT_EQ(g->getHistory(), "8");
    g->setHistoryList("8Z1");
    EXPECT_EQ(grid(), (std::vector<std::string>{"W-L-------", "L-L-------", "L-L-------", "L-W-------"}))
        << "a character of no round hides its column";

    table->getBankInfo()->setTimeBG(17);
    EXPECT_EQ(frameOf(table->getBankInfo()->getLayoutRoot()->getChildByName("Sprite_timebg")),
              "Niuniu2/baibian_ts_shijian_01.png");
    send("29@1&A,1234.5");
    EXPECT_EQ(stringOf(table->getBankInfo()->getQueue()->getItems().at(0)), "A               1234.50");
}

// The type tables are indexed by the niu number, so 9 and 10 must keep their places. The chip
// tables are indexed from 0 while the picture names count from 1, so index 5 has the picture with
// 6.
TEST(NN2ResTest, TheTypeAndChipTables) {
    EXPECT_EQ(NN2CardTypePicTable[10], "Niuniu2/baibian_niu.png");
    EXPECT_EQ(NN2CardTypePicTable[9], "Niuniu2/baibian_niu_09.png");
    EXPECT_EQ(NN2CardTypePicTable[0], "");
    // The value pictures and the chip pictures are told apart by a part of their names, so
    // exchanging the two tables would fail here.
    for (const std::string& name : NN2ChipValuePicTable) EXPECT_NE(name.find("xiao"), std::string::npos) << name;
    for (const std::string& name : NN2ChipPicTable) EXPECT_NE(name.find("touchouma"), std::string::npos) << name;
    EXPECT_EQ(NN2ChipButtonPicTable[5], "Niuniu2/baibian_btn_jia6_01.png");
}

}  // namespace
}  // namespace nn2table
