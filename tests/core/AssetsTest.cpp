// The shipped assets "chinese.json" and "config.json", read by the classes that read them in the app.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/util/Base64.h"
#include "core/util/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// The conversions of a text that a game uses as a printf format, in order ("%%" skipped).
std::string conversionsOf(const std::string& text) {
    std::string found;
    for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 2)) {
        if (i + 1 >= text.size()) return found + "%<end>";
        if (text[i + 1] != '%') found += text.substr(i, 2);
    }
    return found;
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setResourceRoot(GC_SOURCE_DIR "/assets"); }
    void TearDown() override {
        ChineseConfig::destroyInstance();
        Config::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

// Every key the code looks up has its text: TextTableKeysTest. Texts used as formats hold exactly
// the conversions their callers fill.
TEST_F(AssetsTest, TheTextTableReadsAndItsFormatsHoldTheirConversions) {
    engine::LogCapture log;
    auto* texts = ChineseConfig::getInstance();
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_EQ(conversionsOf(texts->getValueByName("Shuihu_prize")), "%s%s%s");
    EXPECT_EQ(conversionsOf(texts->getValueByName("SSGoo_MSG_BET_BEISHU")), "%d");
}

// The Base64 asset is the plain file beside it, encoded, and points every address at this machine.
TEST_F(AssetsTest, TheAddressFileMatchesItsPlainCopy) {
    auto* files = engine::FileUtils::getInstance();
    rapidjson::Document encoded, plain;
    encoded.Parse(base64_decode(files->getStringFromFile("config.json")).c_str());
    plain.Parse(files->getStringFromFile("config.plain.json").c_str());
    ASSERT_TRUE(plain.IsArray());
    EXPECT_TRUE(encoded == plain) << "assets/config.json is out of date: run scripts/make-config.sh";

    auto* config = Config::getInstance();
    for (const std::string& address : {config->getPhoneIP(), config->getPCIP(), config->getBeiyongPhoneIP(),
                                       config->getBeiyongPCIP()}) {
        ASSERT_FALSE(address.empty());
        EXPECT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
        EXPECT_EQ(address.back(), '/') << address;
    }
}

}  // namespace
