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

// Every key the screens and games look up in the text table.
const char* const kTextKeys[] = {
    // connection boxes and leaving, every game
    "Connect_Timeout", "Disconnect", "Connect_Error", "WantToExitGame",
    // login screen and hall
    "login_error", "login_exit", "getRoom_error",
    // three-card points hand types
    "yeyeye_1dian", "yeyeye_2dian", "yeyeye_3dian", "yeyeye_4dian", "yeyeye_5dian", "yeyeye_6dian",
    "yeyeye_7dian", "yeyeye_8dian", "yeyeye_9dian", "yeyeye_10dian", "yeyeye_yeyeye", "yeyeye_zhadan",
    // baccarat, and banker niuniu through the same keys
    "bjl_system_is_banker", "bjl_other_error", "bjl_nomoney", "bjl_up_common_can_chip", "bjl_up_area_can_chip",
    "bjl_up_zxp_can_chip", "bjl_applying_or_in_banker", "bjl_nomoney_apply_banker", "bjl_bankerlist_is_full",
    "bjl_chip_paijushu_error", "bjl_notin_xiazhu", "bjl_banker_cannot_chip", "bjl_upspeed_apply_banker",
    "bjl_upspeed_apply_playerlist", "niuniu2_nomoney", "niuniu2_up_can_chip",
    // fishing, reel slot
    "coin_not_enough", "Shuihu_prize",
    // wheel games: car-logo, birds-and-beasts, fruit machine, roulette
    "USER_NOT_MONEY", "Benz_up_person_can_chip", "Benz_up_common_can_chip", "SSGoo_Wrong_1", "SSGoo_Wrong_2",
    "SSGoo_Wrong_3", "SSGoo_Wrong_4", "SSGoo_Wrong_5", "SSGoo_Wrong_6", "SSGoo_Wrong_9", "SSGoo_MSG_IS_BET_BEISHU",
    "SSGoo_Wrong_PLEASE_BET", "SSGoo_MSG_BET_BEISHU", "uupan_hong", "uupan_hei", "uupan_dan", "uupan_shuang",
    "uupan_da", "uupan_xiao", "uupan_qian", "uupan_zhong", "uupan_hou", "uupan_heng",
};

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

TEST_F(AssetsTest, TheTextTableHasATextForEveryKey) {
    engine::LogCapture log;
    auto* texts = ChineseConfig::getInstance();
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    for (const char* key : kTextKeys) EXPECT_FALSE(texts->getValueByName(key).empty()) << key;

    // Texts used as formats hold exactly the conversions their callers fill.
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
