// The dou dizhu table on the real connection against the fake game server on 127.0.0.1: the
// delegate's reports as node changes, sounds and z-orders, the player's input rules, trustee mode,
// and a whole game to the settlement's continue; and hostile texts after which the table still
// plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UIMainMenu.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "games/dizhu/DDZGameScene.h"
#include "tests/games/dizhu/DDZCardText.h"
#include "tests/games/dizhu/DDZTableFixture.h"

namespace ddztest {
namespace {

using gcfake::clientText;
using engine::Vec2;
using seattable::Texts;

// Follows the order in which the server speaks: login, snapshot, start of the game, deal, own
// cards. The player sits at seat 1, so a seat is drawn at view (seat - 1 + 3) % 3: seat 2 at view
// 1 and seat 0 at view 2. The later tests count on this mapping. The waiting picture is checked on
// both sides of the snapshot because the snapshot, not the login, takes it down.
TEST_F(DDZTableTest, LoginSnapshotAndTheDeal) {
    enterTable();
    send(kLogin);
    EXPECT_TRUE(visible(table->getWaitingNode()));
    EXPECT_EQ(labelOf("Text_difen"), "0.5");
    EXPECT_EQ(labelOf("Text_gold"), "1000.5");
    EXPECT_EQ(labelOf("Text_roomname"), "Room A(抽水:5%)");
    EXPECT_EQ(table->getMainMenu()->getLocalZOrder(), 2000);
    EXPECT_EQ(table->getAutoNode()->getLocalZOrder(), 102);
    EXPECT_EQ(table->getAutoButton()->getLocalZOrder(), 101);
    EXPECT_EQ(table->getSortButton()->getTag(), 101);

    send(tableSnapshot());
    EXPECT_FALSE(visible(table->getWaitingNode()));
    EXPECT_EQ(labelOf("Text_jiaofen"), "0");
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(visible(table->getPlayerNode(v))) << v;
    EXPECT_EQ(stringOf(table->getPlayerNode(1)->getNameLabel()), "bob") << "seat 2 is the left view";
    EXPECT_TRUE(visible(table->getAutoButton())) << "trustee allowed";

    clearPlays();
    send("11@3&1,1,1");
    send("12@" + w("5") + "&1&1#17;1#17;1#17");
    EXPECT_EQ(plays(), (Texts{"dizhu/gamestart.mp3", "dizhu/fapai.mp3"}));
    // The fifth card is due at 1.0 s and the sixth at 1.2 s; the extra 0.05 s keeps the check
    // clear of both.
    advance(0.2f * 5 + 0.05f);
    EXPECT_EQ(table->getHand(1)->getCards().size(), 5u) << "one card every 0.2 s";
    // Sent while the deal is still running (17 cards at 0.2 s take 3.4 s), so a full hand here
    // shows that the own cards do not wait for the deal to finish.
    send("51@1&17&" + w(kOwn));
    EXPECT_EQ(handShown(), sorted(cards(kOwn))) << "redrawn at once, sorted";
    advance(4);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(visible(table->getDipaiNode()->getCard(i))) << "face down after 4 s";
    // Value 0 is the byte of no card. The bottom cards lie on the table before their faces are
    // known; message 19 brings those.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table->getDipaiNode()->getCard(i)->getCardValue(), 0) << i;
}

// Two rules of the deal: the first caller's card is a passing child of the scene, and a hand
// message reaches the delegate's records even when the scene must not redraw. The child count is
// taken before the deal so that both the card's arrival and its removal show as a difference of
// one.
TEST_F(DDZTableTest, FirstCallersCardAndNoRedrawWhileTheSceneIs10) {
    enterTable();
    send(kLogin);
    send(tableSnapshot());
    const size_t before = table->getChildrenCount();
    send("12@" + w("9/2") + "&2&1#17;1#17;1#17");
    ASSERT_EQ(table->getChildrenCount(), before + 1) << "the first caller's card";
    auto* card = dynamic_cast<DDZ::DDZPokerCard*>(table->getChildren().back());
    ASSERT_NE(card, nullptr);
    // Nine of suit 2 is wire number 2 * 13 + 9 = 35, which is byte 0x28: the high half is the
    // suit, and the low half is one below the weight 9.
    EXPECT_EQ(card->getCardValue(), 0x28);
    EXPECT_FLOAT_EQ(card->getScale(), 0.6f);
    EXPECT_EQ(card->getPosition(), table->getAnchor("Node_firstcard1")->getPosition()) << "seat 2 is view 1";
    advance(2.05f);
    EXPECT_EQ(table->getChildrenCount(), before) << "removed after 2 s";

    // A snapshot whose scene is 10: the own cards update the records, not the hand.
    send("10@SN1&R9&1&990.5&10&-1&0&1&0.5&&1&4&" + tableSeat("ann") + ";" + tableSeat("me") + ";" + tableSeat("bob"));
    // Emptied first, or cards drawn earlier would hide whether the next message drew anything.
    table->getHand(0)->clear();
    send("51@1&17&" + w(kOwn));
    EXPECT_TRUE(table->getHand(0)->getCards().empty());
    EXPECT_EQ(table->getGameDelegate()->getCardListCount(0), 17);
}

// Walks one auction in message order: prompt, result, own prompt, own call, doubling, landlord.
// Amounts travel in money and are shown in points, so each number on the wire is the points times
// the base stake of 0.5. Prompts for the own seat open the button panel, while a prompt for
// another seat shows the tip and that player's clock.
TEST_F(DDZTableTest, CallsDoublingAndTheLandlord) {
    dealt();
    send("15@15&2&0&3");
    EXPECT_TRUE(visible(table->getChildByTag(DDZ::DDZGameScene::kTipTag))) << "another player calls: the tip";
    EXPECT_TRUE(visible(table->getClock(1)));
    clearPlays();
    send("16@2&1");
    EXPECT_EQ(plays(), Texts{"dizhu/2fen.mp3"}) << "an amount of 1 at a base stake of 0.5";
    EXPECT_EQ(labelOf("Text_jiaofen"), "2") << "points of the amount over the base stake";
    EXPECT_FALSE(visible(table->getClock(1)));

    // The highest amount so far is 1, which is 1 / 0.5 = 2 points. The buttons for 1 and 2 points
    // must be off, and 3 points stays open.
    send("15@15&1&1&3");
    EXPECT_EQ(table->getOperatorNode()->getGroupState(), DDZ::GROUP_CALL);
    EXPECT_FALSE(table->getOperatorNode()->getButtonByTag(101)->isEnabled()) << "2 points already called";
    EXPECT_FALSE(table->getOperatorNode()->getButtonByTag(102)->isEnabled());
    EXPECT_TRUE(table->getOperatorNode()->getButtonByTag(103)->isEnabled());
    EXPECT_EQ(table->getChildByTag(DDZ::DDZGameScene::kTipTag), nullptr);
    // The panel needs this time to slide in; a press before that would test the slide and not the
    // button.
    advance(0.35f);
    const size_t from = mark();
    press(table->getOperatorNode()->getButtonByTag(103));
    press(table->getOperatorNode()->getButtonByTag(103));
    EXPECT_EQ(sentSince(from), Texts{clientText(15, {"1.5"})}) << "3 points at 0.5, once per prompt";
    send("16@1&1.5");
    EXPECT_EQ(labelOf("Text_jiaofen"), "3");

    send("17@10&1");
    // Twice the slide time: the call result has to slide the old panel out before the doubling
    // panel slides in.
    advance(0.7f);
    const size_t from2 = mark();
    press(table->getOperatorNode()->getButtonByTag(105));
    EXPECT_EQ(sentSince(from2), Texts{clientText(17, {"1"})});
    send("18@1&1");
    EXPECT_TRUE(visible(table->getPlayerNode(0)->getDoubleMark()));

    // Sets the grouped style on purpose, so that the return to style 0 with the landlord message
    // is a visible change.
    table->getGameDelegate()->sortCardList(0, 1);
    send("19@1#" + w("K/1 Q/1 4/1"));
    EXPECT_EQ(handShown().size(), 20u);
    EXPECT_EQ(handShown(), sorted(cards("3456789TJQKA2xX33 K/1 Q/1 4/1"))) << "back to style 0";
    EXPECT_EQ(table->getGameDelegate()->getSortStyle(), 0);
    // Kept in message order and not sorted, since the three places show the bottom cards as they
    // were sent. The same cards also join the hand: 17 + 3 = 20.
    const Cards bottom = cards("K/1 Q/1 4/1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(visible(table->getDipaiNode()->getCard(i))) << i;
        EXPECT_EQ(table->getDipaiNode()->getCard(i)->getCardValue(), bottom[size_t(i)]) << "face up, in order: " << i;
    }
    EXPECT_TRUE(table->getPlayerNode(0)->getIcon()->isVisible());
    EXPECT_EQ(table->getPlayerNode(0)->getIcon()->getDisplayName(), "Dizhu/dizhu_xs_dizhutouxiang.png");
    EXPECT_EQ(table->getPlayerNode(1)->getIcon()->getDisplayName(), "Dizhu/dizhu_xs_nongmingtouxiang.png");
}

// Calls, doubling decisions and passes show a picture of their own at the table's result place of
// the view ("Node_result<view>"): it stays 1 s, fades out in 0.5 s and is removed, while the seat
// panel's own result picture stays hidden and its nickname shown; the panel's picture is the
// disconnection's.
TEST_F(DDZTableTest, CallDoublingAndPassPicturesStandAtTheTablesResultPlaces) {
    landlord();
    advance(1.6f);  // the own call's picture is gone
    // The first number after the @ is the seat for messages 16 and 18, while message 25 puts a
    // success flag before it. Call amounts are divided by the stake of 0.5 to choose the picture:
    // 0 is no call, 1 gives 2 points and 1.5 gives 3. A play whose cards are -1 is a pass.
    const struct {
        const char* wire;
        int view;
        const char* picture;
        const char* sound;
    } results[] = {
        {"16@2&0", 1, "Dizhu/dizhu_ts_bujiao.png", "dizhu/bujiao.mp3"},
        {"16@0&1", 2, "Dizhu/dizhu_ts_2fen.png", "dizhu/2fen.mp3"},
        {"16@1&1.5", 0, "Dizhu/dizhu_ts_3fen.png", "dizhu/3fen.mp3"},
        {"18@1&1", 0, "Dizhu/dizhu_ts_jiabei.png", "dizhu/jiabei.mp3"},
        {"18@2&0", 1, "Dizhu/dizhu_ts_bujiabei.png", "dizhu/bujiabei.mp3"},
        {"25@1&0&-1&0&0&0&0&17&1&2", 2, "Dizhu/dizhu_ts_buyao.png", "dizhu/pass.mp3"},
    };
    for (const auto& r : results) {
        SCOPED_TRACE(r.wire);
        clearPlays();
        const size_t before = table->getChildrenCount();
        send(r.wire);
        ASSERT_EQ(table->getChildrenCount(), before + 1);
        auto* sprite = dynamic_cast<engine::Sprite*>(table->getChildren().back());
        ASSERT_NE(sprite, nullptr);
        // The scene drops its reference when the picture is removed. This extra one keeps the
        // sprite alive so that its missing parent can still be read; the release at the end of the
        // round pairs with it.
        sprite->retain();
        EXPECT_EQ(sprite->getDisplayName(), r.picture);
        EXPECT_EQ(sprite->getPosition(), table->getAnchor("Node_result" + std::to_string(r.view))->getPosition());
        EXPECT_EQ(plays(), Texts{r.sound});
        DDZ::DDZPlayerNode* panel = table->getPlayerNode(r.view);
        // The three checks stand at 0.95 s, 1.25 s and 1.55 s: just before the fade starts at 1 s,
        // inside it, and just after it ends at 1.5 s.
        advance(0.95f);
        EXPECT_EQ(sprite->getOpacity(), 255) << "it waits 1 s";
        EXPECT_FALSE(visible(panel->getTip())) << "the panel's own picture is not used";
        EXPECT_TRUE(visible(panel->getNameLabel())) << "the nickname stays";
        advance(0.3f);
        EXPECT_LT(sprite->getOpacity(), 255) << "then fades";
        EXPECT_NE(sprite->getParent(), nullptr);
        advance(0.3f);
        EXPECT_EQ(sprite->getParent(), nullptr) << "removed after its fade of 0.5 s";
        sprite->release();
    }
    // A disconnection shows on the seat panel itself.
    const size_t before = table->getChildrenCount();
    send("119@2");
    frame();
    // An unchanged count shows that nothing was added to the table for a disconnection, unlike the
    // results above.
    EXPECT_EQ(table->getChildrenCount(), before);
    EXPECT_EQ(frameOf(table->getPlayerNode(1)->getTip()), "Public/gy_ts_diaoxian.png");
    EXPECT_FALSE(visible(table->getPlayerNode(1)->getNameLabel()));
}

// Takes the play button through its refusals in turn: sliding panel, nothing raised, invalid
// shape, already sent, out of turn. Turn messages carry the time, the seat to act, the seat of the
// last play, then its cards, shape, count and weight. A player leads when both seats are the same,
// as with 1 and 1 here.
TEST_F(DDZTableTest, PlayInputRules) {
    landlord();
    DDZ::DDZOperatorNode* op = table->getOperatorNode();
    send("24@20&1&1&&0&0&0&0");
    EXPECT_EQ(op->getGroupState(), DDZ::GROUP_PLAY);
    EXPECT_FALSE(op->getButtonByTag(108)->isEnabled()) << "leading: no pass";
    EXPECT_TRUE(visible(table->getSortButton()));
    // Not marked again until the turn has passed on, so the later check for exactly one text also
    // proves that none of the refused clicks sent anything.
    size_t from = mark();
    table->getHand(0)->upCards(cards("3"));
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from), Texts{}) << "nothing while the panel slides";
    advance(0.35f);
    // Lowers the card left raised by the refused click; the next click must find an empty
    // selection, which is ignored without a tip.
    table->getHand(0)->downCards();
    advance(0.3f);
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from), Texts{}) << "nothing raised";
    EXPECT_EQ(table->getChildByTag(DDZ::DDZGameScene::kTipTag), nullptr);
    table->getHand(0)->upCards(cards("34"));
    table->onUIOutcardBtnClick();
    EXPECT_EQ(frameOf(table->getChildByTag(DDZ::DDZGameScene::kTipTag)), "Dizhu/dizhu_ts_feifachupai.png");
    press(op->getButtonByTag(109));  // the hint while leading: the lowest group
    // Three and four together have shape 0 and only bring the tip. The hint then replaces that
    // selection: the lowest weight in the hand is 3, and all three cards of it are raised.
    EXPECT_EQ(ranks(table->getHand(0)->getUpCards()), "333");
    press(op->getButtonByTag(107));
    press(op->getButtonByTag(107));
    EXPECT_EQ(sentSince(from), Texts{clientText(24, {w("3/2 3/1 3/0")})}) << "once until the next turn message";
    send("25@1&1&" + w("3/2 3/1 3/0") + "&7&3&3&0&17&1&2");
    advance(0.35f);  // the panel slides out
    EXPECT_EQ(table->getOutList(0)->getCards().size(), 3u);
    // The hand held 20 cards as landlord, and the confirmed play took three: 20 - 3 = 17.
    EXPECT_EQ(handShown().size(), 17u);
    send("24@20&2&1&" + w("3/2 3/1 3/0") + "&7&3&3&0");
    from = mark();
    table->getHand(0)->upCards(cards("99"));
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from), Texts{}) << "out of turn";
    send("25@1&2&-1&0&0&0&0&17&1&2");
    EXPECT_NE(resultPicture("Dizhu/dizhu_ts_buyao.png"), nullptr) << "the pass";
    // Completes the round so that the player is asked again with somebody else's pair on the
    // table. The last play is now from seat 0 and not the player's own, so passing becomes
    // possible.
    send("24@20&0&1&" + w("3/2 3/1 3/0") + "&7&3&3&0");
    send("25@1&0&" + w("KK") + "&2&2&13&0&15&1&2");
    send("24@20&1&0&" + w("KK") + "&2&2&13&0");
    advance(0.35f);
    EXPECT_TRUE(op->getButtonByTag(108)->isEnabled());
    // A rejected play: the box with the text of ours, nothing else changes.
    table->getHand(0)->upCards(cards("xX"));
    from = mark();
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from).size(), 1u);
    send("25@0&3");
    auto warnings = boxes<UIWarning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(sessiontest::SessionTest::textOf(warnings[0]), "out card error");
    // The right mouse button plays.
    send("24@20&1&0&" + w("KK") + "&2&2&13&0");
    advance(0.35f);
    table->getHand(0)->upCards(cards("xX"));
    from = mark();
    // Sent through the Director's dispatcher as a button release, so the scene's own listener has
    // to pick it up; calling the click handler directly would leave that path untested.
    engine::EventMouse up(engine::EventMouse::MouseEventType::MOUSE_UP);
    up.setMouseButton(engine::EventMouse::MouseButton::BUTTON_RIGHT);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&up);
    EXPECT_EQ(sentSince(from).size(), 1u);
}

// One play or pass goes out per own turn, whichever of the play button, the pass button, the hint
// (passing when nothing beats the table) or the right mouse button sends it; the next own turn
// message opens the next.
TEST_F(DDZTableTest, OnePlayOrPassPerOwnTurnWhicheverButtonSendsIt) {
    landlord();
    DDZ::DDZOperatorNode* op = table->getOperatorNode();
    // A pass uses the same message number as a play, with -1 in place of the cards. Comparing
    // whole lists therefore catches a second pass and a stray play alike.
    const Texts pass{clientText(24, {"-1"})};
    // The right robot's rocket: the hint finds nothing and passes, once.
    send("24@20&1&0&53,54&41&2&17&0");
    advance(0.35f);
    size_t from = mark();
    press(op->getButtonByTag(109));
    press(op->getButtonByTag(109));
    press(op->getButtonByTag(108));
    EXPECT_EQ(sentSince(from), pass) << "the hint's pass ends the turn";

    // The pass button, then a play in the same turn.
    const std::string single = "24@20&1&0&" + w("3/3") + "&1&1&3&0";
    send(single);
    advance(0.35f);
    from = mark();
    press(op->getButtonByTag(108));
    // A four has weight 4 and beats the three on the table, so only the spent turn can hold this
    // play back.
    table->getHand(0)->upCards(cards("4"));
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from), pass) << "no play after the pass";
    EXPECT_EQ(table->getChildByTag(DDZ::DDZGameScene::kTipTag), nullptr);

    // The next turn message opens the next turn: a play, then neither a pass nor the hint's pass.
    send(single);
    advance(0.35f);
    from = mark();
    table->getHand(0)->upCards(cards("4"));
    table->onUIOutcardBtnClick();
    press(op->getButtonByTag(108));
    press(op->getButtonByTag(109));
    EXPECT_EQ(sentSince(from), Texts{clientText(24, {w("4")})}) << "one play, nothing after it";

    // A play the server refuses gives the turn back: the player may pass, once.
    send("25@0&3");
    ASSERT_EQ(boxes<UIWarning>().size(), 1u);
    press(boxes<UIWarning>()[0]->getOkButton());
    frame();
    // No new turn message has been sent since the refusal, so the pass below can only go out
    // because the refusal itself reopened the turn.
    from = mark();
    press(op->getButtonByTag(108));
    press(op->getButtonByTag(108));
    table->getHand(0)->upCards(cards("5"));
    table->onUIOutcardBtnClick();
    EXPECT_EQ(sentSince(from), pass);
}

// The trustee state follows the server's message 22 and not the click: pressing either button only
// sends a request. The turn stays with the player throughout, so the panel has to leave when the
// mode starts and come back when it ends.
TEST_F(DDZTableTest, TrusteeOnAndOffAndTheSortButton) {
    landlord();
    send("24@20&1&1&&0&0&0&0");
    advance(0.35f);
    size_t from = mark();
    press(table->getAutoButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(21, {"1"})});
    send("22@1&1&1");
    EXPECT_TRUE(visible(table->getAutoNode()));
    advance(0.35f);
    EXPECT_FALSE(visible(table->getOperatorNode())) << "the panel slides out";
    from = mark();
    press(table->getAutoNode()->getCancelButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(21, {"0"})});
    EXPECT_TRUE(visible(table->getAutoNode())) << "stays until the server says";
    send("22@1&0&1");
    EXPECT_FALSE(visible(table->getAutoNode()));
    advance(0.35f);
    EXPECT_TRUE(visible(table->getOperatorNode())) << "back on the own turn";

    press(table->getSortButton());
    EXPECT_EQ(table->getGameDelegate()->getSortStyle(), 1);
    // This hand starts with the big joker in style 0. Style 1 puts the largest group first, and
    // the three threes are the only triple in it.
    EXPECT_EQ(ranks(handShown()).substr(0, 3), "333") << "grouped";
    press(table->getSortButton());
    EXPECT_EQ(table->getGameDelegate()->getSortStyle(), 0);
}

// Runs the closing messages in order: end of play (26), cards left (27), settlement (60), then the
// continue request and the reset (9). Each step relies on the one before, since the result layer
// must exist before its button can be pressed, and the role icons must have been set for the reset
// to clear them.
TEST_F(DDZTableTest, EndOfPlayHandsLeftAndTheSettlementsContinue) {
    landlord();
    clearPlays();
    send("26@1#1#0#4");
    EXPECT_EQ(plays(), Texts{"dizhu/MusicEx_Win.mp3"}) << "the landlord's side won and the player is the landlord";
    EXPECT_EQ(labelOf("Text_beishu"), "4");
    // Each record names a seat, and the cards that player still held are laid out at the seat's
    // view: seat 0 is view 2, so its nines move from hand 2 to out list 2.
    send("27@0#980#2#" + w("99") + ";2#970#1#" + w("T"));
    EXPECT_EQ(ranks(Cards{table->getOutList(2)->getCards()[0]->getCardValue()}), "9");
    EXPECT_TRUE(table->getHand(2)->getCards().empty());
    // The last number of each record is the result of that seat, and the three cancel out: 12 - 6
    // - 6 = 0.
    send("60@1&0.5#3#0#0#1#0#4&1#77#1#1#12;0#88#0#0#-6;2#99#0#0#-6");
    DDZ::DDZUIResultLayer* result = table->getResultLayer();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getLocalZOrder(), 1000);
    EXPECT_FALSE(visible(table->getAutoNode()));
    advance(0.7f);
    const size_t from = mark();
    press(result->getContinueButton());
    EXPECT_EQ(sentSince(from), Texts{clientText(101)});
    frame();
    EXPECT_EQ(table->getResultLayer(), nullptr) << "closed";
    send("9@");
    EXPECT_TRUE(visible(table->getWaitingNode()));
    for (int v = 0; v < 3; ++v) EXPECT_FALSE(table->getPlayerNode(v)->getIcon()->isVisible()) << "no stale role";
}

// The first part needs no table, because the choice of the voice is a plain function of shape and
// weight. Numbered voices follow the low half of the card byte and not the weight: an ace of
// weight 14 is dan13, a two of weight 15 is dan1. Jokers have names of their own, and a weight
// outside 3 to 17 gives an empty name, as do shapes 20 and 25.
TEST_F(DDZTableTest, EffectsOfPlaysAsTables) {
    const struct {
        int shape, value;
        const char* sound;
    } voices[] = {{1, 16, "dizhu/xiaowang.mp3"}, {1, 17, "dizhu/dawang.mp3"}, {1, 15, "dizhu/dan1.mp3"},
                  {1, 14, "dizhu/dan13.mp3"},    {2, 3, "dizhu/dui2.mp3"},    {7, 5, "dizhu/san4.mp3"},
                  {4, 7, "dizhu/shunzi.mp3"},    {16, 5, "dizhu/feiji.mp3"},  {20, 5, ""},
                  {39, 5, "dizhu/zhadan.mp3"},   {41, 17, "dizhu/huojian.mp3"}, {1, 2, ""},
                  {1, 18, ""},                   {26, 5, "dizhu/4dai2dui.mp3"}, {25, 5, ""}};
    for (const auto& v : voices) {
        EXPECT_EQ(DDZ::DDZGameScene::cardTypeSound(v.shape, v.value), v.sound) << v.shape << "/" << v.value;
    }
    landlord();
    // A play leaving the left player with two cards: the lamp at once, both sounds 1 s later.
    send("24@20&2&1&&0&0&0&0");
    clearPlays();
    send("25@1&2&" + w("55") + "&2&2&5&0&2&1&2");
    EXPECT_EQ(plays(), (Texts{"dizhu/outcard.mp3", "dizhu/dui4.mp3"})) << "the play, then its voice";
    EXPECT_NE(table->getPlayerNode(1)->getWarnNode(), nullptr);
    advance(1.05f);
    EXPECT_EQ(plays(), (Texts{"dizhu/outcard.mp3", "dizhu/dui4.mp3", "dizhu/Special_alert.mp3", "dizhu/jiu2pai.mp3"}))
        << "the warning 1 s later";
    // The rocket flies from the animation anchor of view 0 upwards.
    send("24@20&0&2&" + w("55") + "&2&2&5&0");
    // Counted after the turn message, so that the difference below belongs to the play alone.
    const size_t before = table->getChildrenCount();
    // Seat 0 sits at view 2, yet the flight starts at the anchor of view 0: the start does not
    // depend on who played.
    send("25@1&0&53,54&41&2&17&0&10&1&4");
    ASSERT_EQ(table->getChildrenCount(), before + 1);
    engine::Node* rocket = table->getChildren().back();
    EXPECT_EQ(rocket->getPosition(), table->getAnchor("Node_animation0")->getPosition());
    advance(0.9f);
    EXPECT_GT(rocket->getPositionY(), table->getAnchor("Node_animation0")->getPositionY());
    advance(0.3f);
    // The rocket was not retained, so its pointer may be dead by now. The search compares
    // addresses only and never reads through it.
    const auto& children = table->getChildren();
    EXPECT_EQ(std::find(children.begin(), children.end(), rocket), children.end()) << "removed at the end of its frames";
}

// The airplanes (shapes 14, 16, 18) start at the animation anchor of view 2 whoever plays them,
// run frames 2 to 7 in 1 s, wait 0.4 s and fly towards (-400, the anchor's y), and are removed
// at the end of their frames.
TEST_F(DDZTableTest, TheAirplaneFliesLeftFromTheRightAnchor) {
    landlord();
    const Vec2 from = table->getAnchor("Node_animation2")->getPosition();
    const struct {
        int seat, shape;
        const char* cards;
    } planes[] = {{2, 14, "555666"}, {0, 16, "777888 9T"}, {2, 18, "99TT 9/0 T/0 5/0 6/0"}};
    for (const auto& p : planes) {
        SCOPED_TRACE(p.shape);
        // The acting seat is also the seat of the last play, which makes it a lead with an empty
        // table.
        send("24@20&" + std::to_string(p.seat) + "&" + std::to_string(p.seat) + "&&0&0&0&0");
        const size_t before = table->getChildrenCount();
        send("25@1&" + std::to_string(p.seat) + "&" + w(p.cards) + "&" + std::to_string(p.shape) + "&" +
             std::to_string(cards(p.cards).size()) + "&5&0&9&1&2");
        ASSERT_EQ(table->getChildrenCount(), before + 1);
        auto* plane = dynamic_cast<engine::Sprite*>(table->getChildren().back());
        ASSERT_NE(plane, nullptr);
        plane->retain();
        EXPECT_EQ(plane->getPosition(), from);
        advance(0.35f);
        EXPECT_EQ(plane->getPosition(), from) << "it waits 0.4 s";
        advance(0.4f);  // 0.35 s into the flight of 1 s; frames 2 to 7 take 1/6 s each
        EXPECT_NEAR(plane->getPositionX(), from.x + (-400 - from.x) * 0.35f, 30.0f) << "to the left";
        EXPECT_FLOAT_EQ(plane->getPositionY(), from.y) << "level";
        // At 0.75 s the run is at 0.75 * 6 = 4.5 frames, so the fifth one shows, and counting from
        // 2 that is 06. At 0.9 s it is at 5.4, the sixth, which is 07.
        EXPECT_EQ(plane->getDisplayName(), "Dizhu/Animation/feiji/dizhu_feiji_06.png");
        advance(0.15f);
        EXPECT_EQ(plane->getDisplayName(), "Dizhu/Animation/feiji/dizhu_feiji_07.png") << "the last of its frames";
        advance(0.15f);
        EXPECT_EQ(plane->getParent(), nullptr) << "removed at the end of its frames, its flight cut short";
        // The flight starts at 0.4 s and the removal comes at 1 s, so the plane covers about 0.6
        // of the way and never reaches -400.
        EXPECT_GT(plane->getPositionX(), -400.0f);
        plane->release();
    }
}

// Spring and anti-spring: an empty sprite at the centre of the window runs frames 1 to 4 in 0.7 s,
// waits 1.5 s and is removed; both play when the end of play sets both flags.
TEST_F(DDZTableTest, SpringAndAntiSpringAnimations) {
    landlord();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    const struct {
        const char* flags;
        // The first flag is the spring and the second the anti-spring. With both set, two sprites
        // are added in that order; with neither, none is, and the loops below have nothing to
        // check.
        Texts shown;
    } ends[] = {{"1#0", {"chuntian"}}, {"0#1", {"fanchun"}}, {"1#1", {"chuntian", "fanchun"}}, {"0#0", {}}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.flags);
        const size_t before = table->getChildrenCount();
        send(std::string("26@1#") + e.flags + "#4");
        ASSERT_EQ(table->getChildrenCount(), before + e.shown.size());
        std::vector<engine::Sprite*> sprites;
        for (size_t i = 0; i < e.shown.size(); ++i) {
            // New children stand behind the old ones, so the index continues from the count taken
            // before the message.
            auto* sprite = dynamic_cast<engine::Sprite*>(table->getChildren()[before + i]);
            ASSERT_NE(sprite, nullptr);
            sprite->retain();
            EXPECT_EQ(sprite->getPosition(), centre);
            sprites.push_back(sprite);
        }
        // Four frames in 0.7 s last 0.175 s each: 0.1 s is inside the first, and at 0.7 s the last
        // one is reached and stays up during the wait.
        advance(0.1f);
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(sprites[i]->getDisplayName(),
                      "Dizhu/Animation/" + e.shown[i] + "/dizhu_" + e.shown[i] + "_01.png");
        }
        advance(0.6f);
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(sprites[i]->getDisplayName(),
                      "Dizhu/Animation/" + e.shown[i] + "/dizhu_" + e.shown[i] + "_04.png");
        }
        // Removal is due at 0.7 + 1.5 = 2.2 s; the checks at 2.15 s and 2.25 s stand on either
        // side of it.
        advance(1.45f);  // 2.15 s
        for (engine::Sprite* sprite : sprites) EXPECT_NE(sprite->getParent(), nullptr) << "still shown";
        advance(0.1f);
        for (engine::Sprite* sprite : sprites) {
            EXPECT_EQ(sprite->getParent(), nullptr) << "removed 1.5 s after its frames";
            sprite->release();
        }
    }
}

// No text is checked on its own. What counts is the state after all of them: no box has opened,
// and the player can still take a turn.
TEST_F(DDZTableTest, HostileTextsLeaveTheTablePlaying) {
    landlord();
    // Seats run from 0 to 2 and wire cards from 0 to 54, so these go beyond both, and others have
    // empty or missing fields. The last two name a real seat with an impossible amount: 1e30 over
    // the stake of 0.5 would be 2e30 points, far more than an int can hold.
    for (const char* text : {"15@15&5&1&3", "16@9&1", "17@10&-1", "18@3&1", "22@9&1&1", "24@20&7&0&&0&0&0&0",
                             "25@1&5&3&1&1&3&0&16&1&2", "26@8#1#0#2", "27@7#1#1#3", "119@4", "120@", "12@99&1&1#17",
                             "19@1#1,2,99", "60@1&&;;;;", "16@1&1e30", "16@1&-7"}) {
        send(text);
    }
    EXPECT_TRUE(boxes<UIWarning>().empty());
    send("24@20&1&1&&0&0&0&0");
    advance(0.7f);  // a call result above slid the panel out first
    const size_t from = mark();
    // While leading, the hint only raises cards and sends nothing, so the single text expected
    // below comes from the play button.
    press(table->getOperatorNode()->getButtonByTag(109));
    press(table->getOperatorNode()->getButtonByTag(107));
    EXPECT_EQ(sentSince(from).size(), 1u) << "a game still plays";
}

}  // namespace
}  // namespace ddztest
