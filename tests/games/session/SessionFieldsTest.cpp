// The checked field readers and the session relay that every game's delegate shares.
#include "games/session/SessionFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "games/session/SessionRelay.h"

namespace {

const MessagePlace kPlace("test game", 17);

TEST(SessionFieldsTest, PlacesNameTheMessageAndTheEntry) {
    EXPECT_STREQ(kPlace.c_str(), "test game message 17");
    EXPECT_STREQ(MessagePlace(MessagePlace(kPlace, "record", 2), "card", 4).c_str(),
                 "test game message 17, record 2, card 4");
}

// A piece past the end reads as empty, as a field past a message's end does; a list the message
// format refuses reads as no pieces at all, with a log line.
TEST(SessionFieldsTest, ListsCutAtTheirSeparatorAndReadEmptyPastTheEnd) {
    const struct {
        const char* text;
        char separator;
        int size;
        bool empty;
        const char* second;  // piece 1
    } cases[] = {
        {"", ';', 1, true, ""},
        {"7", ';', 1, false, ""},
        {"a#b#", '#', 3, false, "b"},
        {";", ';', 2, false, ""},
        {"1,2,3", ';', 1, false, ""},
        {"1,2,3", ',', 3, false, "2"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const FieldList list(c.text, c.separator, kPlace);
        EXPECT_EQ(list.size(), c.size) << c.text;
        EXPECT_EQ(list.isEmpty(), c.empty) << c.text;
        EXPECT_STREQ(list.text(1), c.second) << c.text;
        EXPECT_STREQ(list.text(c.size), "") << c.text;
        EXPECT_STREQ(list.text(-1), "") << c.text;
        EXPECT_EQ(list.integer(c.size), 0) << c.text;
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }

    const FieldList numbers("12#-3#2.5#1#0", '#', kPlace);
    EXPECT_EQ(numbers.integer(0), 12);
    EXPECT_EQ(numbers.integer(1), -3);
    EXPECT_FLOAT_EQ(numbers.number(2), 2.5f);
    EXPECT_TRUE(numbers.flag(3));
    EXPECT_FALSE(numbers.flag(4));

    std::string tooMany;
    for (int i = 0; i < 31; ++i) tooMany += i ? ",1" : "1";
    engine::LogCapture log;
    const FieldList refused(tooMany.c_str(), ',', kPlace);
    EXPECT_EQ(refused.size(), 0);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_STREQ(refused.text(0), "");
    EXPECT_TRUE(log.contains("test game message 17: a list cut at ',' was refused and reads as empty")) << log.joined();
}

TEST(SessionFieldsTest, WholeSplitsKeepEveryPiecePastTheMessageFormatsLimit) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(splitWhole("", ';'), Pieces{""});
    EXPECT_EQ(splitWhole("a;b;;c;", ';'), (Pieces{"a", "b", "", "c", ""}));
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += std::to_string(i) + (i < 39 ? "," : "");
    const Pieces pieces = splitWhole(forty, ',');
    ASSERT_EQ(pieces.size(), 40u);
    EXPECT_EQ(pieces.back(), "39");
}

TEST(SessionFieldsTest, TableIndexOutsideTheTableIsRefusedAndNothingWritten) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"0", true, 0}, {"9", true, 9}, {"10", false, -7}, {"-1", false, -7}, {"999999", false, -7}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        int value = -7;
        EXPECT_EQ(readTableIndex(c.text, 10, "hand type", value, kPlace), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(log.contains("test game message 17: hand type"), !c.ok) << log.joined();
    }
    int value = -7;
    EXPECT_FALSE(readTableIndex("0", 0, "hand type", value, kPlace)) << "an empty table has no index";
}

TEST(SessionFieldsTest, CardsAreReadWholeOrNotAtAll) {
    const struct {
        const char* text;
        bool ok;
        int read;                // -1: left as it was
        std::vector<int> cards;  // what the three-card hand holds afterwards
        const char* logged;      // "": no log line
    } cases[] = {
        {"1,2,54", true, 3, {1, 2, 54}, ""},
        {"0,13", true, 2, {0, 13, -1}, ""},
        {"1,55,2", false, -1, {-1, -1, -1}, "card code 55 outside 0..54"},
        {"-1,2,3", false, -1, {-1, -1, -1}, "card code -1 outside 0..54"},
        // Items beyond the hand are not read, so a bad code there does not spoil the hand.
        {"4,5,6,7,55", true, 3, {4, 5, 6}, "5 cards where at most 3 are read; the rest is ignored"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        int hand[3] = {-1, -1, -1};
        int read = -1;
        EXPECT_EQ(readCards(c.text, 3, hand, read, kPlace), c.ok) << c.text;
        EXPECT_EQ(read, c.read) << c.text;
        EXPECT_EQ(std::vector<int>(hand, hand + 3), c.cards) << c.text;
        if (*c.logged) {
            EXPECT_TRUE(log.contains(std::string("test game message 17: ") + c.logged)) << log.joined();
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.joined();
        }
    }
}

TEST(SessionFieldsTest, CountsAreBoundedByTheLimitWithALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(boundedCount(0, 5, "records", kPlace), 0);
    EXPECT_EQ(boundedCount(5, 5, "records", kPlace), 5);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(boundedCount(6, 5, "records", kPlace), 5);
    EXPECT_TRUE(log.contains("test game message 17: 6 records where at most 5 are read; the rest is ignored"));
}

TEST(SessionFieldsTest, RecordsShortOfPartsAreSkippedWithALogLine) {
    engine::LogCapture log;
    const MessagePlace record(kPlace, "seat record", 2);
    EXPECT_TRUE(hasParts(FieldList("a#b#c", '#', record), 3, record));
    EXPECT_TRUE(hasParts(FieldList("a#b#c#d", '#', record), 3, record));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(hasParts(FieldList("a#b", '#', record), 3, record));
    EXPECT_TRUE(log.contains("test game message 17, seat record 2: 2 parts where 3 are read; skipped"));
    EXPECT_FALSE(hasParts(FieldList("", '#', record), 2, record)) << "an empty record is one empty part";
}

// An amount of money that is missing, empty or no finite number is refused with one log line
// naming the place and the amount, and the value is left as it was: a missing gold is not 0.
TEST(SessionFieldsTest, MoneyMissingEmptyOrNotFiniteIsRefusedAndNothingWritten) {
    const struct {
        const char* field;  // field 1 of the message, part 1 of the record
        bool read;
        double value;
        const char* logged;  // after "the gold (field 1)" or "(part 1)"
    } cases[] = {
        {"12.5", true, 12.5, nullptr},
        {"0", true, 0, nullptr},
        {"-3", true, -3, nullptr},
        {"abc", true, 0, nullptr},  // a text that is there reads as a number reads
        {"", false, 0, " is missing"},
        {"inf", false, 0, " \"inf\" is not a finite number"},
        {"nan", false, 0, " \"nan\" is not a finite number"},
    };
    const MessagePlace record(kPlace, "seat record", 2);
    for (const auto& c : cases) {
        NetMessage m;
        m.addObject("x");
        m.addObject(c.field);
        const FieldList parts((std::string("x#") + c.field).c_str(), '#', record);
        engine::LogCapture log;
        float single = 7;
        double wide = 7;
        EXPECT_EQ(readMoney(m, 1, "gold", single, kPlace), c.read) << c.field;
        EXPECT_EQ(readMoney(parts, 1, "gold", wide, record), c.read) << c.field;
        EXPECT_FLOAT_EQ(single, c.read ? float(c.value) : 7) << c.field;
        EXPECT_DOUBLE_EQ(wide, c.read ? c.value : 7) << c.field;
        EXPECT_EQ(hasMoney(m, {{0, "name"}, {1, "gold"}}, kPlace), c.read) << c.field;
        if (!c.logged) {
            EXPECT_TRUE(log.lines().empty()) << c.field << ": " << log.joined();
            continue;
        }
        const std::string what = c.logged;
        EXPECT_TRUE(log.contains("test game message 17: the gold (field 1)" + what + "; dropped")) << log.joined();
        EXPECT_TRUE(log.contains("test game message 17, seat record 2: the gold (part 1)" + what + "; skipped"))
            << log.joined();
    }
}

// Past the end is missing; the precision of the value decides what is finite; several amounts
// stop at the first refused.
TEST(SessionFieldsTest, MoneyPastTheEndOrOutOfItsPrecisionIsRefused) {
    NetMessage m;
    m.addObject("1e39");
    engine::LogCapture log;
    double wide = 0;
    float single = 5;
    EXPECT_TRUE(readMoney(m, 0, "balance", wide, kPlace));
    EXPECT_DOUBLE_EQ(wide, 1e39);
    EXPECT_FALSE(readMoney(m, 0, "balance", single, kPlace)) << "beyond a float's range";
    EXPECT_FLOAT_EQ(single, 5);
    EXPECT_FALSE(readMoney(m, 3, "win", wide, kPlace));
    EXPECT_TRUE(log.contains("test game message 17: the win (field 3) is missing; dropped")) << log.joined();
    const FieldList parts("5#", '#', kPlace);
    log.clear();
    EXPECT_FALSE(hasMoney(parts, {{0, "chips"}, {1, "total"}, {2, "gold"}}, kPlace));
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("the total (part 1) is missing; skipped")) << log.joined();
}

// Numbers that are not money: missing or empty reads as 0, which is finite; the first field beyond
// a float's range or not a number drops the message with its line.
TEST(SessionFieldsTest, NumbersThatAreNotMoneyMustBeFinite) {
    NetMessage m;
    for (const char* text : {"2.5", "", "1e39", "nan"}) m.addObject(text);
    engine::LogCapture log;
    EXPECT_TRUE(hasFiniteNumbers(m, {0, 1, 7}, kPlace));
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_FALSE(hasFiniteNumbers(m, {0, 2, 3}, kPlace));
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("test game message 17: field 2 \"1e39\" is not a finite number; dropped")) << log.joined();
}

// The relay hands the session's reports to a game's own callback interface and the heartbeat to
// the session scene.
struct GameScene {
    std::vector<std::string> seen;
    void onWarning(std::string& text, bool fatal) { seen.push_back((fatal ? "fatal " : "warning ") + text); }
    void onGameMarquee(std::string& text, int passes) { seen.push_back("notice " + text + " " + std::to_string(passes)); }
};
struct SessionScene final : IGameSessionCallback {
    std::vector<std::string> seen;
    void onSessionWarning(const std::string& text, bool) override { seen.push_back("warning " + text); }
    void onSessionMarquee(const std::string& text, int) override { seen.push_back("notice " + text); }
    void startHeartBeat(int beatsAtOnce) override { seen.push_back("start " + std::to_string(beatsAtOnce)); }
    void stopHeartBeat() override { seen.push_back("stop"); }
};

TEST(SessionRelayTest, ReportsGoToTheGameAndTheHeartbeatToTheSession) {
    GameScene game;
    SessionScene session;
    SessionRelay<GameScene> relay(&game, &session);
    IGameSessionCallback& callback = relay;
    callback.onSessionWarning("bad", false);
    callback.onSessionWarning("gone", true);
    callback.onSessionMarquee("hello", 3);
    callback.startHeartBeat(2);
    callback.stopHeartBeat();
    EXPECT_EQ(game.seen, (std::vector<std::string>{"warning bad", "fatal gone", "notice hello 3"}));
    EXPECT_EQ(session.seen, (std::vector<std::string>{"start 2", "stop"}));
}

}  // namespace
