// Dou dizhu's delegate against a recording scene: every call of IDDZSceneCallback (and of the
// session's callback) is recorded as a line ("onCallScore 1 15", "onOutCardResult 2 345",
// "startHeartBeat 2"; card lists as ranks, see DDZCardText.h), the settlement kept whole, and a
// table reached through the server's own texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dizhu/DDZGameDelegate.h"
#include "tests/games/RecordingScene.h"
#include "tests/games/dizhu/DDZCardText.h"
#include "tests/games/seat/SeatDelegateFixture.h"

namespace ddztest {

using Calls = std::vector<std::string>;

// The vectors run in parallel: index i is the same player in each, in the order of the message's
// entries. In a whole game with ids 77, 88 and 99, wins[0] belongs to 77.
struct Settlement {
    std::vector<bool> landlords;
    std::vector<unsigned> ids;
    std::vector<bool> wins;
    std::vector<bool> doubled;
    std::vector<float> coins;
    DDZ::DDZResultData figures;
};

// Each callback becomes one line in calls, so a test compares both which calls were made and in
// what order. Arguments that a line cannot carry are kept beside it in settlement and raised.
class RecordingDDZScene : public gctest::RecordingSceneOf<DDZ::IDDZSceneCallback> {
public:
    void onLoginSuccess() override { record("onLoginSuccess"); }
    void onGameContinue() override { record("onGameContinue"); }
    void onUpdatePlayerInfo() override { record("onUpdatePlayerInfo"); }
    void onGamePlay() override { record("onGamePlay"); }
    void onSendCard() override { record("onSendCard"); }
    void onReSendCard() override { record("onReSendCard"); }
    void onCallScore(int view, float seconds) override { record("onCallScore", view, seconds); }
    void onCallScoreResult(int view, float amount) override { record("onCallScoreResult", view, amount); }
    void onAddDouble(int view, float seconds) override { record("onAddDouble", view, seconds); }
    void onAddDoubleResult(int view, bool doubled) override { record("onAddDoubleResult", view, doubled); }
    void onAddDoubleFinish() override { record("onAddDoubleFinish"); }
    void onAuto(int view) override { record("onAuto", view); }
    void onFirstRoundOutCard() override { record("onFirstRoundOutCard"); }
    void onOutCard(int view, float seconds) override { record("onOutCard", view, seconds); }
    // The line holds ranks without suits, and a pass, which comes as an empty list, leaves a
    // trailing blank: "onOutCardResult 2 ". Expected lines need that blank.
    void onOutCardResult(int view, std::vector<DDZ::BYTE> cards) override {
        record("onOutCardResult", view, ranks(cards));
    }
    void onOutCardResultEx(int code) override { record("onOutCardResultEx", code); }
    void onOutGameEnd(int winner, bool spring, bool antiSpring) override {
        record("onOutGameEnd", winner, spring, antiSpring);
    }
    void onOutGameEndV2() override { record("onOutGameEndV2"); }
    void onUserCardInfo() override { record("onUserCardInfo"); }
    void onGameResult(std::vector<bool> landlords, std::vector<unsigned> ids, std::vector<bool> wins,
                      std::vector<bool> doubled, std::vector<float> coins, DDZ::DDZResultData figures) override {
        // The line gives just the number of ids, so everything else about a settlement has to be
        // checked through this copy.
        settlement = {landlords, ids, wins, doubled, coins, figures};
        record("onGameResult", double(ids.size()));
    }
    void onMarquee(std::string text, int passes) override { record("onMarquee", text, passes); }
    void onPlayerDisconnection(int view) override { record("onPlayerDisconnection", view); }
    void onPlayerReconnect(int view) override { record("onPlayerReconnect", view); }
    void onHeartbeat() override { record("onHeartbeat"); }
    void onSystemMessage(std::string text) override { record("onSystemMessage", text); }
    void onSystemDisconnect(std::string text) override { record("onSystemDisconnect", text); }
    void setUpCardList(int view, std::vector<DDZ::BYTE> cards) override {
        // Kept as bytes, because two cards of one rank and different suits look the same in the
        // recorded line.
        raised = cards;
        record("setUpCardList", view, ranks(cards));
    }
    void sortCardListBoard(int view, std::vector<DDZ::BYTE> cards) override {
        record("sortCardListBoard", view, ranks(cards));
    }

    // Clearing calls does not clear these two: they hold the latest values until the next such
    // call replaces them.
    Settlement settlement;
    Cards raised;
};

// Texts of a table: logged in as "me" (base stake 0.5), own seat 1, so seat 1 is view 0, seat 2
// view 1 and seat 0 view 2.
constexpr const char* kLogin = "1@77&me&-&1000.125&Room A&0.05&0.5&200";

// serial#nickname#trustee#allowed#last play#base score#doubled#card state#cards#cards left#address
inline std::string seatRecord(const std::string& name, const std::string& lastPlay = "0", int cards = 17) {
    // The card count goes in twice, as cards and as cards left. seatRecord("ann") gives
    // "sann#ann#0#1#0#1.5#0#2#17#17#at ann". The last play is "0" for none, "-1" for a pass, or
    // wire numbers joined by commas.
    return "s" + name + "#" + name + "#0#1#" + lastPlay + "#1.5#0#2#" + std::to_string(cards) + "#" +
           std::to_string(cards) + "#at " + name;
}
// The landlord is a seat number, not a view, with -1 for none yet. An empty bottom still leaves
// its field in place, so the text has thirteen fields; the twelve-field form has to be written out
// by the test. The records stand in seat order, which puts ann in view 2, me in view 0 and bob in
// view 1.
inline std::string snapshot(const std::string& landlord = "-1", const std::string& bottom = "") {
    return "10@SN1&R9&1&990.5&3&" + landlord + "&1&2&0.5&" + bottom + "&1&4&" + seatRecord("ann") + ";" +
           seatRecord("me") + ";" + seatRecord("bob");
}

// The members are public because the row checks in the delegate's test are functions that get the
// fixture as an argument.
class DDZDelegateTest : public seatdelegate::SeatDelegateTest<RecordingDDZScene, DDZ::DDZGameDelegate> {
public:
    // Logged in and seated (own seat 1).
    void sitDown() {
        // The login comes first because its reply resets the table; after the snapshot it would
        // wipe the seats again.
        feed(kLogin);
        feed(snapshot());
        // The calls of the set-up are dropped, so a test sees only those of its own messages.
        scene.calls.clear();
    }
    // seat(), the start, the deal and the own hand (given by text, sent in wire numbers).
    void deal(const std::string& own = "3456789TJQKA2xX33") {
        // Starts with sitDown, since counts and cards are stored by view and no view can be worked
        // out before the own seat is known.
        sitDown();
        feed("11@3&1,1,1");
        feed("12@" + std::to_string(DDZ::cardToWire(cards("5")[0])) + "&2&2#17;2#17;2#17");
        // The count field is 17 whatever the text holds. Tests may deal fewer cards, because the
        // hand then takes the length of the list: "33 5 777 K" gives seven.
        feed("51@2&17&" + wire(cards(own)));
        scene.calls.clear();
    }
    // One whole game in the server's order, from the snapshot to the settlement (logged in first):
    // the player calls, doubles, is the landlord, leads 33 and wins with 18 cards left.
    void playWholeGame() {
        // Turns card text into wire numbers, since the messages carry those and not the card
        // bytes.
        auto w = [](const char* text) { return wire(cards(text)); };
        const std::string own = w("3456789TJQKA2xX33");
        // The rows build on each other and cannot be reordered: the seat comes from the snapshot,
        // the landlord's extra cards from message 19, and the play of 33 needs the hand from
        // message 51. The own hand goes 17 + 3 - 2 = 18.
        const struct {
            std::string wire;
            Calls calls;
        } game[] = {
            {snapshot(), {"onUpdatePlayerInfo"}},
            {"11@3&1,1,1", {"onGamePlay"}},
            {"12@" + w("5") + "&1&1#17;1#17;1#17", {"onSendCard"}},
            {"51@1&17&" + own, {"onUserCardInfo"}},
            {"15@15&1&0&3", {"onCallScore 0 15"}},
            {"16@1&1.5", {"onCallScoreResult 0 1.5"}},
            {"15@15&2&1&3", {"onCallScore 1 15"}},
            {"16@2&0", {"onCallScoreResult 1 0"}},
            {"17@10&1", {"onAddDouble 0 10"}},
            {"18@1&1", {"onAddDoubleResult 0 1"}},
            {"17@10&2", {"onAddDouble 1 10"}},
            {"18@2&0", {"onAddDoubleResult 1 0"}},
            {"19@1#" + w("K/1 Q/1 4/1"), {"onAddDoubleFinish"}},
            {"23@1,1,1", {"onFirstRoundOutCard"}},
            {"24@20&1&1&&0&0&0&0", {"onOutCard 0 20"}},
            {"25@1&1&" + w("33") + "&2&2&3&0&18&1&2", {"onOutCardResult 0 33"}},
            {"24@20&2&1&" + w("33") + "&2&2&3&0", {"onOutCard 1 20"}},
            {"25@1&2&" + w("55") + "&2&2&5&0&15&1&2", {"onOutCardResult 1 55"}},
            {"24@20&0&2&" + w("55") + "&2&2&5&0", {"onOutCard 2 20"}},
            {"25@1&0&-1&0&0&0&0&17&1&2", {"onOutCardResult 2 "}},
            {"26@1#1#0#4", {"onOutGameEnd 0 1 0"}},
            {"27@0#980#17#" + w("9999") + ";2#970#15#" + w("TT"), {"onOutGameEndV2"}},
            {"60@1&0.5#3#0#0#1#0#4&1#77#1#1#12;0#88#0#0#-6;2#99#0#0#-6", {"onGameResult 3"}},
        };
        // EXPECT lets the game run on after a wrong row, so one early mistake may show up again in
        // later rows; read the first failure first.
        for (const auto& step : game) EXPECT_EQ(callsOf(step.wire), step.calls) << step.wire;
    }
    // A copy of the cards up to the view's count, so it stays as it was when later messages change
    // the hand. For another seat the bytes are 0 until its cards are revealed at the end.
    Cards hand(int view = 0) const {
        const DDZ::BYTE* h = delegate.getCardList(view);
        return Cards(h, h + delegate.getCardListCount(view));
    }
    // This and player() return references into the delegate, so a kept reference shows the state
    // after the latest message. Copy the record to compare before and after.
    const DDZ::LastOutCardInfo& table() const { return delegate.getLastOutCardInfo(); }
    const DDZ::DDZPlayerInfo& player(int view) const { return delegate.getPlayerInfo(view); }
};

}  // namespace ddztest
