// The baccarat table on the manual clock against the fake game server: the room and result
// sequences, the clocks and timers, the clearing of the table, betting and the drawn chips, with
// the audio engine's record of the sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "games/banker/baccarat/BJLRes.h"
#include "tests/games/banker/baccarat/BJLTableFixture.h"

namespace bjltable {
namespace {

// Drives a whole baccarat table with the server's wire texts on a hand-moved clock, then reads
// back labels, picture names, visibility, texts sent and sounds played. Most tests start with
// inRoom, which enters, logs in and sends a room message, or with betting, which opens a round on
// top of that. Time passes only through advance and frame, so an expected count depends on the
// exact seconds given. clearPlays and mark set the point from which sounds and sent texts are
// counted, so they must come right before the action under test.
class BJLGameSceneTest : public BJLTableTest {};

// The room record is sent in full, yet only part of it shows in free time: the own bet label on
// the banker reads 10 while no chip picture is drawn. The chip buttons stay off for the same
// phase, although 1000 coins would cover them.
TEST_F(BJLGameSceneTest, ARoomInFreeTimeShowsTheTableWithoutChips) {
    inRoom(GameBegin);
    EXPECT_EQ(frameOf(table->getTipSprite()), "baccarat/baijia_ts_duanxianchonglian.png") << "tip 2: back in a session";
    EXPECT_EQ(table->getTipSprite()->getOpacity(), 255);
    EXPECT_EQ(chipCount(), 0u) << "no chips in phase 12";
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_zhuangjia")), text("bjl_system_is_banker"));
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_zongfen")), "100000.00");
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_chengji")), "250.5");
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_zhuangkexiafen")), "2.00");
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_xiankexiafen")), "1.00");
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_pingkexiafen")), "3.00");
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_xiazhushijian")), "8");
    EXPECT_EQ(frameOf(table->getBankInfo()->getLayoutRoot()->getChildByName("Sprite_timebg")), "baccarat/baijia_ts_shijian_02.png");
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Zhuang)), "10");
    EXPECT_TRUE(visible(table->getOwnBetLabel(Zhuang)));
    EXPECT_FALSE(visible(table->getOwnBetLabel(Xian)));
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myid")), "me");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "1000.00");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_mychengji")), "5");
    EXPECT_EQ(table->getLuziNode()->getRoad().beadCount(), 2);
    EXPECT_EQ(table->getHistoryNode()->getStrip().results(), (std::vector<Point_Result>{ResultZhuang, ResultXian}));
    EXPECT_EQ(stringOf(table->getBJLBankInfo()->pointLabel(false, 1)), "9");
    EXPECT_EQ(stringOf(table->getBJLBankInfo()->pointLabel(true, 1)), "8");
    EXPECT_FALSE(visible(table->getOutCardNode()));
    EXPECT_FALSE(visible(table->getResultLayer()));
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_FALSE(table->getChipButton(kind)->isEnabled()) << kind;
        EXPECT_EQ(stringOf(table->getChipButton(kind)->getChildByName("TextAtlas_value")), "<not a text>");
    }
    EXPECT_TRUE(table->getApplyButton()->isEnabled()) << "1000 coins reach the queue's need";
}

// Three phases run past the end of their countdown, so the Clock sound is shown to depend on both
// the phase and the seconds left, not on the countdown alone.
TEST_F(BJLGameSceneTest, TheClockTicksWhileBettingAndStopsAtZero) {
    inRoom(GameBegin);
    clearPlays();
    advance(8.5f);
    EXPECT_EQ(playCount(sound("Clock")), 0u) << "no clock in free time";
    send("15@6");
    clearPlays();
    // Six ticks take the count from 6 to 0. The one that reaches 5 is silent and those that reach
    // 4, 3, 2, 1 and 0 sound, which makes five. The further 1.5 s prove that the count stops at 0
    // instead of going negative or sounding again.
    advance(7.5f);
    EXPECT_EQ(playCount(sound("Clock")), 5u) << "4, 3, 2, 1 and 0";
    EXPECT_EQ(table->getCountdown(), 0);
    EXPECT_EQ(stringOf(table->getBankInfo()->label("Text_xiazhushijian")), "0");
    send("17@1,1,1,1,1,1,1&x&");
    // The result phase gets 3 s, so the 4 s advanced below pass through every value that would
    // have sounded during betting.
    send("20@3&a0&63&1,2;3,4;0;0;0;0;1000;5");
    clearPlays();
    advance(4);
    EXPECT_EQ(playCount(sound("Clock")), 0u) << "no clock at the result";
}

// The apply button and the player list each have a flag that a request lowers and a repeating
// timer raises again. While the flag is down a press sends nothing, which limits how often the
// server is asked.
TEST_F(BJLGameSceneTest, TimersRunAtTheRoomsIntervals) {
    inRoom(BeginBet);
    clearPlays();
    advance(8.1f);
    EXPECT_EQ(playCount(sound("Chear")), 2u);
    EXPECT_TRUE(sync());
    // The apply timer every 3 s: a second press before it shows the text instead of sending.
    size_t from = mark();
    tap(table->getApplyButton());
    EXPECT_FALSE(table->getApplyFlag());
    EXPECT_FALSE(table->getApplyButton()->isEnabled());
    // The first press turned the button off, so it is turned on by hand. Otherwise the second tap
    // would not reach the handler, and the flag's own refusal would go untested.
    table->getApplyButton()->setEnabled(true);
    tap(table->getApplyButton());
    EXPECT_EQ(sentNow(from), Texts{clientText(24)});
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    EXPECT_EQ(textOf(boxes<UIWarning>()[0]), text("bjl_upspeed_apply_banker"));
    tap(boxes<UIWarning>()[0]->getOkButton());
    EXPECT_TRUE(boxes<UIWarning>().empty());
    // Slightly more than one whole 3 s period, so a firing falls inside the wait wherever in its
    // period the timer stood at the press.
    advance(3.05f);
    EXPECT_TRUE(table->getApplyFlag());
    // The player-list timer every 5 s + 1 s: one request a period.
    from = mark();
    tap(table->getTableButton(7005));
    EXPECT_TRUE(visible(table->getPlayerListNode()));
    tap(table->getTableButton(7005));
    EXPECT_FALSE(visible(table->getPlayerListNode()));
    // Open, close, open: the third tap shows the list again but finds the flag still down, so
    // three taps yield a single 93 request.
    tap(table->getTableButton(7005));
    EXPECT_EQ(sentNow(from), Texts{clientText(93)});
    advance(6.05f);
    EXPECT_TRUE(table->getPlayerListFlag());
}

// Follows a bet from the chip button through the sent text and the server's answer to the drawn
// chip, then lets the other players' chips arrive and the round end.
TEST_F(BJLGameSceneTest, BettingChipsButtonsAndTheTapRule) {
    betting();
    // Chips below the gold (1000) are on; 500 too, and a chip worth exactly the gold is off.
    for (int kind = 0; kind < 6; ++kind) EXPECT_TRUE(table->getChipButton(kind)->isEnabled()) << kind;
    size_t from = mark();
    touchAt(areaCentre(Xian));
    EXPECT_EQ(sentNow(from), Texts{}) << "no chip selected: nothing sent";
    tap(table->getChipButton(2));
    EXPECT_EQ(table->getSelectedChip(), 2);
    EXPECT_TRUE(visible(table->getSelectedMark()));
    from = mark();
    // A bet text carries the room, the area number and the chip's worth. Chip 2 is worth 10, so
    // the tie gives R1, 2, 10 and the player's area gives R1, 0, 10.
    touchAt(areaCentre(Ping));
    touchAt({5, 600});  // outside every area: swallowed, nothing sent
    touchAt({380, 305});  // the player's and the player pair's rectangles overlap here: the player's
    EXPECT_EQ(sentNow(from), (Texts{clientText(14, {"R1", "2", "10"}), clientText(14, {"R1", "0", "10"})}));

    clearPlays();
    // The answer names area 2 and amount 10. Only now is the chip drawn and the gold lowered, 1000
    // - 10 = 990; the tap itself changes neither.
    send("14@1&2&10");
    EXPECT_EQ(plays(), Texts{sound("Chip")});
    EXPECT_EQ(chipPictures(), Texts{"baccarat/baijia_touchouma_num10.png"});
    EXPECT_EQ(stringOf(table->getOwnBetLabel(Ping)), "10");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "990.00");
    EXPECT_TRUE(table->getChipButton(5)->isEnabled()) << "500 is below the 990 left";
    // Others' chips: the counts now hold the own chip too, which is not drawn twice.
    send("16@1,1,1,1,1,1,1&x&2,0,0,0,0,1;0;0,0,1");
    frame(0.05f);
    EXPECT_EQ(stringOf(table->getTotalLabel(Ping)), "10") << "the drawn total, on the next tick";
    EXPECT_EQ(chipPictures(), (Texts{"baccarat/baijia_touchouma_num10.png", "baccarat/baijia_touchouma_num1.png",
                                     "baccarat/baijia_touchouma_num500.png"}));
    // The first tick drew one 1 and one 500 beside the own 10, three pictures in all. This one
    // adds the second 1 for four, and the third tick finds nothing left. The player's total is
    // then 2 x 1 + 500 = 502.
    frame(0.05f);
    EXPECT_EQ(chipCount(), 4u) << "one chip per kind and area a tick";
    frame(0.05f);
    EXPECT_EQ(chipCount(), 4u);
    EXPECT_EQ(stringOf(table->getTotalLabel(Xian)), "502");
    // Outside betting the chips are off and the selection goes.
    send("17@1,1,1,1,1,1,1&x&");
    // The end of betting by itself leaves the buttons on. It is the result message that turns them
    // off and drops the selection.
    EXPECT_TRUE(table->getChipButton(0)->isEnabled());
    send(std::string("20@9&a0&63&") + kResult);
    EXPECT_FALSE(table->getChipButton(0)->isEnabled());
    // The kinds run from 0 to 5, so 6 stands for no chip selected, and the tap below sends
    // nothing.
    EXPECT_EQ(table->getSelectedChip(), 6);
    from = mark();
    touchAt(areaCentre(Xian));
    EXPECT_EQ(sentNow(from), Texts{});
}

// The chip values come with the round message and need not be the usual ones, so buttons and
// pictures have to follow the values received.
TEST_F(BJLGameSceneTest, AChipWorthTheGoldIsOffAndOddValuesAreDrawnPlainWithTheirValue) {
    inRoom(GameBegin);
    // The kinds are now worth 1, 2.5, 20, 50, 100 and 1000 while the player still holds 1000. Kind
    // 4 is below the gold and can be bet; kind 5 equals it and cannot.
    send("12@9&R2&Hall#0#1#100#5#15#10#1,2.5,20,50,100,1000#1000#5000#2000#10#3000#5000&-9#1#0#0&1");
    send("15@15");
    EXPECT_TRUE(table->getChipButton(4)->isEnabled());
    EXPECT_FALSE(table->getChipButton(5)->isEnabled()) << "a chip of exactly the gold is off";
    // One chip of 2.5 and one of 20 for the player's area. Each gets the plain picture of its kind
    // with the value written on a child text.
    send("16@1&x&0,1,1");
    frame(0.05f);
    ASSERT_EQ(chipCount(), 2u);
    const auto& chips = table->getChipLayer()->getChildren();
    EXPECT_EQ(frameOf(chips[0]), BJLChipPicTable[2]);
    EXPECT_EQ(frameOf(chips[1]), BJLChipPicTable[1]);
    EXPECT_EQ(stringOf(chips[0]->getChildren().at(0)), "20");
    EXPECT_EQ(stringOf(chips[1]->getChildren().at(0)), "2.5");
    EXPECT_EQ(chips[0]->getScale(), 0.7f);
    // The spread: 90 by 25 around the player's flash.
    const engine::Vec2 centre = table->getFlashSprite(Xian)->getPosition();
    for (engine::Node* chip : chips) {
        EXPECT_LE(std::abs(chip->getPositionX() - centre.x), 90);
        EXPECT_LE(std::abs(chip->getPositionY() - centre.y), 25);
    }
}

// Three figures are kept apart here: the pictures on the table, the drawn count and value behind
// them, and the total label. The picture cap must limit only the first.
TEST_F(BJLGameSceneTest, RoomMessagesDrawTheCountedChipsOnceAndCapThePictures) {
    inRoom(BeginBet);
    // kCounts: three 10s on the banker, one 500 on the banker pair.
    EXPECT_EQ(chipCount(), 4u);
    // The drawn chips on the banker add up to just 3 x 10 = 30, so 40.5 shows that a room message
    // fills the label from its own record and not from the pictures.
    EXPECT_EQ(stringOf(table->getTotalLabel(Zhuang)), "40.5") << "the total label is the record's";
    send(roomMessage(BeginBet));
    EXPECT_EQ(chipCount(), 4u) << "a second room message draws from empty";
    EXPECT_EQ(frameOf(table->getTipSprite()), "baccarat/baijia_ts_duanxianchonglian.png");
    // 250 chips of one kind: 100 pictures, the count and value whole.
    send("5@0&17&5&R1&" + std::string(kParams) + "&" + kBanker + "&1&0&&&1&250;0&");
    EXPECT_EQ(chipCount(), 100u);
    EXPECT_EQ(table->getDrawnCount(Xian, 0), 250);
    EXPECT_EQ(table->getDrawnValue(Xian), 250);
    // The server now reports 1000 chips, but a tick adds a single chip per kind and area, so the
    // count moves from 250 to 251. The label follows the drawn count, and no picture is added
    // beyond the 100.
    send("16@1&x&1000");
    frame(0.05f);
    EXPECT_EQ(chipCount(), 100u);
    EXPECT_EQ(table->getDrawnCount(Xian, 0), 251);
    EXPECT_EQ(stringOf(table->getTotalLabel(Xian)), "251");
}

// Walks one result through its stages: cards at 0.55 s each, then flashes and voice, then the
// panel 2 s later. The strip, the gold and the point history change only with the panel, so they
// do not give the outcome away during the deal.
TEST_F(BJLGameSceneTest, ResultDealsFlashesThenShowsThePanelAndTheRecords) {
    betting();
    clearPlays();
    // Player 1, 2, 3, banker 14, 15: five cards, 2.75 s.
    send(std::string("20@15&f2&36&") + kResult);
    BJLOutCardNode* deal = table->getOutCardNode();
    EXPECT_TRUE(visible(deal));
    // Writes the six card slots as letters, the player's three first and then the banker's three,
    // with a dash for a hidden one. PP-BB- is two cards on each side.
    auto shown = [&] {
        std::string cards;
        for (bool banker : {false, true}) {
            for (int i = 0; i < 3; ++i) cards += visible(deal->cardSprite(banker, i)) ? (banker ? "B" : "P") : "-";
        }
        return cards;
    };
    // The clock stands just past 0.55 s here, then at 1.11, 2.21 and 2.76 s, so each check falls
    // right after a card has landed. The sides take turns, player first, and the player's third
    // card comes last.
    advance(0.56f);
    EXPECT_EQ(shown(), "P-----");
    advance(0.55f);
    EXPECT_EQ(shown(), "P--B--");
    advance(1.1f);
    EXPECT_EQ(shown(), "PP-BB-");
    advance(0.55f);
    EXPECT_EQ(shown(), "PPPBB-");
    EXPECT_EQ(playCount(sound("Deal_Card")), 5u);
    EXPECT_EQ(stringOf(deal->pointLabel(false)), "3");
    EXPECT_EQ(stringOf(deal->pointLabel(true)), "6");
    EXPECT_EQ(frameOf(deal->cardSprite(true, 1)), "Public/Card/diamond2.png");
    EXPECT_EQ(deal->getFlyingCard(), nullptr) << "the flying card is removed after its run";
    // Flashes: banker, player pair, banker natural; the voice.
    advance(0.05f);
    EXPECT_TRUE(visible(table->getFlashSprite(Zhuang)));
    EXPECT_TRUE(visible(table->getFlashSprite(XianDui)));
    EXPECT_TRUE(visible(table->getFlashSprite(ZhuangTw)));
    EXPECT_FALSE(visible(table->getFlashSprite(Xian)));
    EXPECT_FALSE(visible(table->getFlashSprite(ZhuangDui)));
    EXPECT_EQ(playCount(sound("Banker_Win")), 1u);
    EXPECT_FALSE(visible(table->getResultLayer()));
    EXPECT_EQ(table->getHistoryNode()->getStrip().results().back(), ResultXian) << "not yet";
    advance(2);
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(stringOf(table->getResultLayer()->getPanel()->getChildByName("Text_bankerwin")), "30");
    EXPECT_EQ(stringOf(table->getResultLayer()->getPanel()->getChildByName("Text_myselfserver")), "2");
    // The strip keeps its length when a result is added: banker, player becomes player, banker,
    // with the oldest entry dropped.
    EXPECT_EQ(table->getHistoryNode()->getStrip().results(), (std::vector<Point_Result>{ResultXian, ResultZhuang}));
    EXPECT_EQ(table->getLuziNode()->getRoad().beadCount(), 2);
    EXPECT_EQ(stringOf(table->getBJLBankInfo()->pointLabel(false, 2)), "3");
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "1040.00");
    EXPECT_EQ(playCount(sound("Game_Over")), 1u);
    EXPECT_FALSE(table->isResultPending());
}

// Someone who enters during the result phase has missed the deal, so the cards, points and panel
// must stand there at once, without flight or deal sound.
TEST_F(BJLGameSceneTest, AResultRoomShowsTheCardsAndPanelAtOnce) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    // inRoom is not used because the record of sounds has to be emptied between the login and the
    // room message; what is counted below then belongs to the room alone.
    clearPlays();
    send(roomMessage(GameResult));
    EXPECT_TRUE(visible(table->getOutCardNode()));
    EXPECT_TRUE(visible(table->getOutCardNode()->cardSprite(false, 2)));
    EXPECT_TRUE(visible(table->getOutCardNode()->cardSprite(true, 1)));
    EXPECT_TRUE(visible(table->getResultLayer()));
    EXPECT_EQ(playCount(sound("Deal_Card")), 0u);
    EXPECT_EQ(chipCount(), 4u);
    // The points are the newest of the room's history (98 then 07, newest first).
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(false)), "9");
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(true)), "8");
    // A result on its way when the room comes: the room's points, not the old result's (3 and 6).
    send("15@15");
    send(std::string("20@15&f2&36&") + kResult);
    // One second into a deal of 2.75 s, so cards are still to come when the second room message
    // arrives.
    advance(1);
    send(roomMessage(GameResult));
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(false)), "9");
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(true)), "8");
    // A room without a points history shows no points.
    send(roomMessageWith(GameResult, "", "a0"));
    EXPECT_TRUE(visible(table->getOutCardNode()->cardSprite(false, 2)));
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(false)), "");
    EXPECT_EQ(stringOf(table->getOutCardNode()->pointLabel(true)), "");
}

// A new round can begin before the last result has finished playing. The show is dropped, but its
// outcome is written at once, so neither the strip nor the gold loses the round.
TEST_F(BJLGameSceneTest, ClearingTheTableCancelsAResultOnItsWayAndKeepsItsRound) {
    betting();
    send(std::string("20@15&f2&36&") + kResult);
    advance(1);
    clearPlays();
    send("12@10&R2&" + std::string(kParams) + "&" + kBanker + "&1,1,1,1,1,1,1");
    EXPECT_FALSE(visible(table->getOutCardNode()));
    EXPECT_EQ(table->getHistoryNode()->getStrip().results().back(), ResultZhuang) << "the round reached the strip";
    EXPECT_EQ(stringOf(table->getPlayerLabel("Text_myjinbi")), "1040.00");
    // From the start of the result this reaches 6 s, past the flashes at about 2.8 s and the panel
    // at about 4.8 s. A timed step left uncancelled would have fired by then.
    advance(5);
    for (const char* name : {"Deal_Card", "Banker_Win", "Xian_Win", "HeJu", "Game_Over"}) {
        EXPECT_EQ(playCount(sound(name)), 0u) << name << ": nothing of the old result lands on the new table";
    }
    EXPECT_FALSE(visible(table->getResultLayer()));
    for (int area = 0; area < 7; ++area) EXPECT_FALSE(visible(table->getFlashSprite(area))) << area;
    EXPECT_EQ(table->getHistoryNode()->getStrip().results().size(), 2u);
}

// A room message gives the table afresh: a result panel still showing goes with its shade, so
// the bet taps of the open round reach the table; a deal on its way stops, or shows at once when
// the room is itself in the result phase.
TEST_F(BJLGameSceneTest, ARoomMessageClearsWhatAnEarlierResultStillShows) {
    betting();
    send(std::string("20@15&f2&36&") + kResult);
    // Long enough for the deal and the 2 s before the panel, about 4.8 s together, so the panel is
    // really up when the room message comes.
    advance(5);
    ASSERT_TRUE(visible(table->getResultLayer()));
    send(roomMessage(BeginBet));
    EXPECT_FALSE(visible(table->getResultLayer()));
    EXPECT_FALSE(visible(table->getOutCardNode()));
    tap(table->getChipButton(2));
    size_t from = mark();
    touchAt(areaCentre(Xian));
    EXPECT_EQ(sentNow(from), (Texts{clientText(14, {"R1", "0", "10"})})) << "no shade left over the table";

    // Both passes interrupt a deal after 1 s. In the betting phase the table must end up empty; in
    // the result phase the room's own cards and panel must show.
    for (int phase : {BeginBet, GameResult}) {
        SCOPED_TRACE(phase);
        // Opens a round again, as the second pass would otherwise start from wherever the first
        // one left the table.
        send("15@15");
        send(std::string("20@15&f2&36&") + kResult);
        advance(1);
        send(roomMessage(phase));
        // Emptied after the room message, so a sound counted below can only come from steps that
        // outlived it.
        clearPlays();
        advance(5);
        EXPECT_EQ(playCount(sound("Deal_Card")), 0u) << "the deal stopped";
        EXPECT_EQ(playCount(sound("Banker_Win")), 0u);
        EXPECT_EQ(playCount(sound("Game_Over")), 0u);
        for (int area = 0; area < 7; ++area) EXPECT_FALSE(visible(table->getFlashSprite(area))) << area;
        EXPECT_EQ(visible(table->getOutCardNode()), phase == GameResult);
        EXPECT_EQ(visible(table->getResultLayer()), phase == GameResult);
        EXPECT_EQ(table->getOutCardNode()->getFlyingCard(), nullptr);
    }
    EXPECT_TRUE(visible(table->getOutCardNode()->cardSprite(false, 2))) << "the room's cards at once";
}

TEST_F(BJLGameSceneTest, TheRoadPopupListensOnlyWhileShownAndIsDragged) {
    inRoom(GameBegin);
    BJLLuziNode* road = table->getLuziNode();
    EXPECT_FALSE(road->isListening());
    tap(table->getTableButton(7003));
    EXPECT_TRUE(visible(road));
    EXPECT_TRUE(road->isListening());
    // Showing a popup that is already shown must leave it listening, and the single close further
    // down must still end the listening.
    road->setIsShow(true);
    EXPECT_TRUE(road->isListening());
    const engine::Vec2 start = road->getPosition();
    // The touch starts 100 right of and 40 above the popup's position. The popup has to move by
    // the finger's path of 30 and -20 and not jump to the finger.
    const engine::Vec2 inside = start + engine::Vec2(100, 40);
    view()->touchAtDesignPoint(engine::EventTouch::EventCode::BEGAN, 0, inside);
    view()->touchAtDesignPoint(engine::EventTouch::EventCode::MOVED, 0, inside + engine::Vec2(30, -20));
    view()->touchAtDesignPoint(engine::EventTouch::EventCode::ENDED, 0, inside + engine::Vec2(30, -20));
    EXPECT_EQ(road->getPosition(), start + engine::Vec2(30, -20));
    tap(road->getLayoutRoot()->getChildByName("Button_close"));
    EXPECT_FALSE(visible(road));
    EXPECT_FALSE(road->isListening());
    // The room's road has one banker and one player win, hence half each.
    EXPECT_EQ(stringOf(road->statistic("Text_zhuangpercent")), "50.0%");
    EXPECT_EQ(stringOf(road->statistic("Text_zhuangtw")), "0");
    EXPECT_EQ(stringOf(road->statistic("Text_xiantw")), "1");
}

TEST_F(BJLGameSceneTest, PopupsQueueAndPlayerListShowTheirTexts) {
    inRoom(BeginBet);
    // The two numbers after the chip values are the limits that the room info shows. They are
    // written in short number form, so 1000000 reads 1e+06 and 2.5 stays 2.5.
    send("12@9&R2&Hall#0#1#100#5#15#10#1,5,10,50,100,500#1000000#2.5#2000#10#3000#5000&-9#1#0#0&1");
    tap(table->getTableButton(7004));
    EXPECT_TRUE(visible(table->getRoomInfoNode()));
    EXPECT_EQ(stringOf(table->getRoomInfoNode()->getLayoutRoot()->getChildByName("Text_bankerlimit")), "1e+06");
    EXPECT_EQ(stringOf(table->getRoomInfoNode()->getLayoutRoot()->getChildByName("Text_playerlimit")), "2.5");
    tap(table->getTableButton(7004));
    EXPECT_FALSE(visible(table->getRoomInfoNode()));
    EXPECT_FALSE(table->getRoomInfoNode()->isListening());

    send("93@1&A,x;B,y");
    const auto& rows = table->getPlayerListNode()->getList()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(stringOf(rows[0]), "A  x");
    EXPECT_EQ(stringOf(rows[1]), "B  y");
    // The amount 1234.5 is shown with two decimals, whereas the x in the next message is shown as
    // it came.
    send("29@1&A,1234.5");
    ASSERT_EQ(table->getBankInfo()->getQueue()->getItems().size(), 1u);
    EXPECT_EQ(stringOf(table->getBankInfo()->getQueue()->getItems()[0]), "A             1234.50");
    send("29@2&A,x");
    EXPECT_EQ(stringOf(table->getBankInfo()->getQueue()->getItems()[0]), "A             x");
    // Being in the queue keeps the apply button as it was; being the banker turns it off.
    send("24@1");
    // Turned on by hand so that the check after the round message can tell whether that message
    // switched it off.
    table->getApplyButton()->setEnabled(true);
    send("12@9&R3&" + std::string(kParams) + "&me#1#0#0&1");
    EXPECT_TRUE(table->getApplyButton()->isEnabled()) << "in the queue";
    // An empty queue. The same round message, naming me as banker, left the button alone before
    // this and turns it off after it, so the queue is looked at before the banker's name.
    send("29@1&");
    send("12@9&R4&" + std::string(kParams) + "&me#1#0#0&1");
    EXPECT_FALSE(table->getApplyButton()->isEnabled()) << "the banker";
}

}  // namespace
}  // namespace bjltable

namespace bjltable {
namespace {

TEST_F(BJLGameSceneTest, TheBankerPanelShowsTheNewestElevenPointsAndThePhasePictures) {
    inRoom(GameBegin);
    BJLBankInfoNode* panel = table->getBJLBankInfo();
    // The banker's points go in first and the player's second, while pointLabel takes true for the
    // banker. Three entries fill the first labels from the left with nothing skipped.
    panel->setHistoryPos({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(stringOf(panel->pointLabel(false, 0)), "4");
    EXPECT_EQ(stringOf(panel->pointLabel(false, 2)), "6");
    EXPECT_EQ(stringOf(panel->pointLabel(true, 2)), "3");
    std::vector<int> banker, player;
    for (int i = 0; i < 20; ++i) {
        banker.push_back(i % 10);
        player.push_back((i + 5) % 10);
    }
    // Twenty entries on eleven labels: the oldest nine are left out. Label 0 shows entry 9, banker
    // 9 and player (9 + 5) % 10 = 4, and label 10 shows entry 19, banker 9 again.
    panel->setHistoryPos(banker, player);
    EXPECT_EQ(stringOf(panel->pointLabel(true, 0)), "9") << "entries 9 to 19 on tags 6001 to 6011";
    EXPECT_EQ(stringOf(panel->pointLabel(true, 10)), "9");
    EXPECT_EQ(stringOf(panel->pointLabel(false, 0)), "4");
    panel->setTimeBG(17);
    EXPECT_EQ(frameOf(panel->getLayoutRoot()->getChildByName("Sprite_timebg")), "baccarat/baijia_ts_shijian_01.png");
    panel->setTimeBG(20);
    EXPECT_EQ(frameOf(panel->getLayoutRoot()->getChildByName("Sprite_timebg")), "baccarat/baijia_ts_shijian_03.png");
    // A phase without a picture of its own; the panel still reads as it did for phase 20.
    panel->setTimeBG(99);
    EXPECT_EQ(frameOf(panel->getLayoutRoot()->getChildByName("Sprite_timebg")), "baccarat/baijia_ts_shijian_03.png");
    EXPECT_EQ(BJLChipValuePicTable[5], "baccarat/baijia_touchouma_num500.png");
    EXPECT_EQ(BJLChipPicTable[0], "baccarat/baijia_touchouma_01.png");
    EXPECT_EQ(BJLChipButtonPicTable[2], "baccarat/baijia_btn_jia3_01.png");
}

TEST_F(BJLGameSceneTest, IntervalsOfNoTimeRunEveryFiftiethOfASecondAndARequestNotSentKeepsItsButton) {
    ASSERT_NE(enterTable(), nullptr);
    send(kLogin);
    // The last two numbers of the parameters are the apply and list intervals in milliseconds. The
    // list timer adds 1 s to its own, so 0 would still give a second; -5000 + 1000 = -4000 is what
    // takes it below zero.
    send("5@0&15&9&R1&Hall#0#1#100#5#15#10#1,5,10,50,100,500#1000#5000#2000#10#0#-5000&" + std::string(kBanker) +
         "&1&0&&&0&;");
    tap(table->getApplyButton());
    EXPECT_FALSE(table->getApplyFlag());
    advance(0.06f);
    EXPECT_TRUE(table->getApplyFlag()) << "an apply interval of 0 ms runs every 0.05 s";
    table->btnCallback(table->getTableButton(7005));
    EXPECT_FALSE(table->getPlayerListFlag());
    advance(0.06f);
    EXPECT_TRUE(table->getPlayerListFlag()) << "a list interval below 0 runs every 0.05 s";
    table->btnCallback(table->getTableButton(7005));  // hides the list

    // Without the link nothing goes out, and the button and flags stay as they were.
    SocketServer::sharedDelegate()->setDelegate(nullptr);
    SocketServer::sharedDelegate()->close();
    table->getApplyButton()->setEnabled(true);
    table->btnCallback(table->getApplyButton());
    EXPECT_TRUE(table->getApplyButton()->isEnabled());
    EXPECT_TRUE(table->getApplyFlag());
    // The list was hidden above, so this press opens it. The flag stays up because no request
    // left, and a later press may try again at once.
    table->btnCallback(table->getTableButton(7005));
    EXPECT_TRUE(table->getPlayerListFlag());
    EXPECT_TRUE(visible(table->getPlayerListNode())) << "the stored list shows";
}

}  // namespace
}  // namespace bjltable
