#include "core/config/Config.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>

#include "engine/base/Log.h"
#include "tests/core/config/SettingsTest.h"

namespace {

using Addresses = std::array<std::string, 4>;  // phone, PC, backup phone, backup PC

Addresses addressesOf(const Config& c) {
    return {c.getPhoneIP(), c.getPCIP(), c.getBeiyongPhoneIP(), c.getBeiyongPCIP()};
}

class ConfigTest : public gctest::SettingsTest {};

TEST_F(ConfigTest, ReadsTheAddressesFromTheArrayLaterElementsWinning) {
    writeAddressFile(R"([
        {"phoneIP":"http://a/","pcIP":"http://pc/","BYphoneIP":"http://bya/","BYpcIP":"http://bypc/"},
        "not an object",
        {"phoneIP":"http://b/","pcIP":7},
        {"BYpcIP":"http://bypc2/"}
    ])");
    engine::LogCapture log;
    auto* config = Config::getInstance();
    EXPECT_EQ(addressesOf(*config), (Addresses{"http://b/", "http://pc/", "http://bya/", "http://bypc2/"}));
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_FALSE(config->getIsUseBYIP());
    EXPECT_EQ(config->getIP(), "http://b/");
}

const std::string kDeepArray(200000, '[');

TEST_F(ConfigTest, UnusableFilesLogOnceAndLeaveEveryAddressEmpty) {
    struct Case {
        const char* plainJson;  // encoded before writing; nullptr: see raw
        const char* raw;        // written as it is; both nullptr: no file
        const char* logLine;
    } cases[] = {
        {nullptr, nullptr, "json file is not find [config.json]"},
        {R"({"phoneIP":"http://a/"})", nullptr, "get json data err!"},
        {R"([{"phoneIP":"http://a/"})", nullptr, "get json data err!"},
        {nullptr, R"([{"phoneIP":"http://a/"}])", "get json data err!"},  // plain JSON, not Base64
        // Nested far deeper than a recursive parse has stack for.
        {kDeepArray.c_str(), nullptr, "get json data err!"},
    };
    for (const auto& c : cases) {
        ::unlink(dir().file("config.json").c_str());
        if (c.plainJson) writeAddressFile(c.plainJson);
        if (c.raw) writeRawAddressFile(c.raw);
        engine::LogCapture log;
        auto* config = Config::getInstance();
        EXPECT_EQ(addressesOf(*config), Addresses{}) << c.logLine;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
        Config::destroyInstance();
    }
}

TEST_F(ConfigTest, BackupSwitchChoosesTheBackupPhoneAddressEvenWhenEmpty) {
    writeAddressFile(R"([{"phoneIP":"http://a/","BYphoneIP":"http://b/"}])");
    auto* config = Config::getInstance();
    config->setIsUseBYIP(true);
    EXPECT_EQ(config->getIP(), "http://b/");
    config->setBeiyongPhoneIP("");
    EXPECT_EQ(config->getIP(), "");
    config->setIsUseBYIP(false);
    EXPECT_EQ(config->getIP(), "http://a/");
}

}  // namespace
