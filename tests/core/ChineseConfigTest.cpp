/*
 * Checks the text table against a chinese.json that each test writes into its own temporary
 * resource root. The table is a shared instance, so the file must be in place before getInstance()
 * is called, and the instance must be destroyed before another file can be tried. Lookups are then
 * compared with the expected texts, and for bad files the log is compared too.
 */
#include "core/config/ChineseConfig.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
class ChineseConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template has to be a writable array.
        char tmpl[] = "/tmp/gc-texts-XXXXXX";
        dir = mkdtemp(tmpl);
        engine::FileUtils::getInstance()->setResourceRoot(dir);
        engine::FileUtils::getInstance()->setSearchPaths({"Public"});
    }
    void TearDown() override {
        ChineseConfig::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it.
    void writeTable(const std::string& text) { std::ofstream(dir + "/chinese.json") << text; }
    std::string dir;
};
}  // namespace

TEST_F(ChineseConfigTest, LooksUpExactKeysAndGivesEmptyForTheRest) {
    writeTable(R"({"Disconnect":"与服务器断开连接","count":3,"WantToExitGame":"确定退出游戏吗？"})");
    auto* t = ChineseConfig::getInstance();
    EXPECT_EQ(t->getValueByName("Disconnect"), "与服务器断开连接");
    EXPECT_EQ(t->getValueByName("WantToExitGame"), "确定退出游戏吗？");
    EXPECT_EQ(t->getValueByName("disconnect"), "");
    EXPECT_EQ(t->getValueByName("Missing"), "");
    EXPECT_EQ(t->getValueByName("count"), "");  // not a string: empty, not a crash
}

// Both deep texts outlive the case table, which keeps only their c_str() pointers. No bracket is
// ever closed.
const std::string kDeepArray(200000, '[');
const std::string kDeepObject = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "{\"a\":";
    return text;
}();

TEST_F(ChineseConfigTest, MissingOrBrokenFileLogsOnceAndGivesEmptyTexts) {
    struct Case {
        const char* content;  // nullptr: no file at all
        const char* logLine;
    } cases[] = {
        {nullptr, "json file is not find [chinese.json]"},
        {"{broken", "get json data err!"},
        {"[\"a\"]", "get json data err!"},
        // Nested far deeper than a recursive parse has stack for.
        {kDeepArray.c_str(), "get json data err!"},
        {kDeepObject.c_str(), "get json data err!"},
    };
    for (const auto& c : cases) {
        ::unlink((dir + "/chinese.json").c_str());
        if (c.content) writeTable(c.content);
        engine::LogCapture log;
        auto* t = ChineseConfig::getInstance();
        EXPECT_EQ(t->getValueByName("Disconnect"), "");
        EXPECT_EQ(t->getValueByName("a"), "");
        ASSERT_EQ(log.lines().size(), 1u) << log.joined();
        EXPECT_EQ(log.lines()[0], c.logLine);
        // Lets the next round read its own file instead of keeping this round's empty table.
        ChineseConfig::destroyInstance();
    }
}
