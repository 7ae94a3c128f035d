#include "core/config/GameConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "core/BuildSettings.h"
#include "core/config/XGUID.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "tests/core/config/SettingsTest.h"

namespace {

using engine::UserDefault;

const char kAddresses[] =
    R"([{"phoneIP":"http://phone/","pcIP":"http://pc/","BYphoneIP":"http://byphone/","BYpcIP":"http://bypc/"}])";
const char kIdAlphabet[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool isInstallationId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of(kIdAlphabet) == std::string::npos;
}

class GameConfigTest : public gctest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        writeAddressFile(kAddresses);
    }
};

TEST_F(GameConfigTest, AFreshInstallationGetsTheDefaults) {
    auto* gc = GameConfig::getInstance();
    EXPECT_EQ(gc->getIP(), "http://phone/");
    EXPECT_EQ(gc->getPORT(), 9090u);
    EXPECT_EQ(gc->getAccount(), "");
    EXPECT_EQ(gc->getPassword(), "");
    EXPECT_TRUE(gc->getRemberpwd());
    EXPECT_EQ(gc->getpcIP(), "http://pc/");
    EXPECT_EQ(gc->getphoneIP(), "http://phone/");
    EXPECT_EQ(gc->getBYpcIP(), "http://bypc/");
    EXPECT_EQ(gc->getBYphoneIP(), "http://byphone/");
    EXPECT_EQ(gc->getbanbenhao(), 0);
    EXPECT_EQ(gc->getmorenbanbenhao(), 0);
    EXPECT_TRUE(isInstallationId(gc->getguid())) << gc->getguid();
    EXPECT_EQ(gc->getisEncrypt(), "0");
    EXPECT_EQ(gc->getregPage(), std::string(buildsettings::kOperatorWebHost) + "rg.aspx");
}

// Saved values come back at the next start, except the five that come fresh from the address
// file and the build every time; morenbanbenhao is never stored.
TEST_F(GameConfigTest, SavedSettingsSurviveARestartButTheAddressesComeFresh) {
    auto* gc = GameConfig::getInstance();
    gc->setIP("http://ip/");
    gc->setPORT(7001);
    gc->setAccount("player01");
    gc->setPassword("hunter2pw");
    gc->setRemberpwd(false);
    gc->setpcIP("http://old-pc/");
    gc->setphoneIP("http://old-phone/");
    gc->setBYpcIP("http://old-bypc/");
    gc->setBYphoneIP("http://old-byphone/");
    gc->setbanbenhao(12);
    gc->setmorenbanbenhao(5);
    gc->setguid("storedguid");
    gc->setisEncrypt("1");
    gc->setregPage("http://reg/");
    gc->saveData();
    EXPECT_TRUE(UserDefault::getInstance()->hasKey("PHONEIP"));

    restart();
    gc = GameConfig::getInstance();
    EXPECT_EQ(gc->getIP(), "http://ip/");
    EXPECT_EQ(gc->getPORT(), 7001u);
    EXPECT_EQ(gc->getAccount(), "player01");
    EXPECT_EQ(gc->getPassword(), "hunter2pw");
    EXPECT_FALSE(gc->getRemberpwd());
    EXPECT_EQ(gc->getpcIP(), "http://pc/");
    EXPECT_EQ(gc->getphoneIP(), "http://phone/");
    EXPECT_EQ(gc->getBYpcIP(), "http://bypc/");
    EXPECT_EQ(gc->getBYphoneIP(), "http://byphone/");
    EXPECT_EQ(gc->getbanbenhao(), 12);
    EXPECT_EQ(gc->getmorenbanbenhao(), 0);
    EXPECT_EQ(gc->getguid(), "storedguid");
    EXPECT_EQ(gc->getisEncrypt(), "1");
    EXPECT_EQ(gc->getregPage(), std::string(buildsettings::kOperatorWebHost) + "rg.aspx");
    for (const char* key : {"PCIP", "PHONEIP", "BYPCIP", "BYPHONEIP", "REGPAGE"})
        EXPECT_FALSE(UserDefault::getInstance()->hasKey(key)) << key;
}

TEST_F(GameConfigTest, ThePasswordIsStoredOnlyInProtectedForm) {
    GameConfig::getInstance()->setPassword("hunter2pw");
    GameConfig::getInstance()->saveData();
    const std::string onDisk = storeFileText();
    EXPECT_EQ(onDisk.find("hunter2pw"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find(engine::ProtectedStore::storeKey("PASSWORD")), std::string::npos);
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("PASSWORD"));

    // An empty password leaves nothing sealed behind.
    GameConfig::getInstance()->setPassword("");
    GameConfig::getInstance()->saveData();
    EXPECT_FALSE(engine::ProtectedStore::getInstance()->hasSecret("PASSWORD"));
    restart();
    EXPECT_EQ(GameConfig::getInstance()->getPassword(), "");
}

TEST_F(GameConfigTest, AClearTextPasswordOfAnEarlierVersionIsReadThenSealedAtTheNextSave) {
    UserDefault::getInstance()->setStringForKey("PASSWORD", "legacy-pw");
    UserDefault::getInstance()->flush();
    restart();
    EXPECT_EQ(GameConfig::getInstance()->getPassword(), "legacy-pw");

    GameConfig::getInstance()->saveData();
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("PASSWORD"));
    EXPECT_EQ(storeFileText().find("legacy-pw"), std::string::npos);
    restart();
    EXPECT_EQ(GameConfig::getInstance()->getPassword(), "legacy-pw");
}

// With a key file that cannot be made, the password is not remembered, and never in clear text.
TEST_F(GameConfigTest, WithoutAKeyStoreThePasswordIsDroppedNotWrittenInClear) {
    ASSERT_EQ(::mkdir(engine::ProtectedStore::keyFilePath().c_str(), 0700), 0);
    UserDefault::getInstance()->setStringForKey("PASSWORD", "legacy-pw");
    GameConfig::getInstance()->setPassword("hunter2pw");
    engine::LogCapture log;
    GameConfig::getInstance()->saveData();
    EXPECT_TRUE(log.contains("password is not remembered")) << log.joined();
    EXPECT_EQ(log.joined().find("hunter2pw"), std::string::npos);
    const std::string onDisk = storeFileText();
    EXPECT_EQ(onDisk.find("hunter2pw"), std::string::npos);
    EXPECT_EQ(onDisk.find("legacy-pw"), std::string::npos);
    restart();
    EXPECT_EQ(GameConfig::getInstance()->getPassword(), "");
}

TEST_F(GameConfigTest, InstallationIdIsDrawnAtEveryStartUntilOneIsSaved) {
    const std::string first = GameConfig::getInstance()->getguid();
    restart();
    const std::string second = GameConfig::getInstance()->getguid();
    EXPECT_NE(first, second);
    GameConfig::getInstance()->saveData();
    restart();
    EXPECT_EQ(GameConfig::getInstance()->getguid(), second);
}

TEST_F(GameConfigTest, ClearAccountInfoKeepsOnlyTheRememberFlag) {
    auto* gc = GameConfig::getInstance();
    gc->setAccount("player01");
    gc->setPassword("hunter2pw");
    gc->setRemberpwd(false);
    gc->saveData();
    gc->clearAccountInfo();
    auto* store = UserDefault::getInstance();
    for (const char* key : {"IP", "PORT", "ACCOUNT", "PASSWORD", "PCIP", "PHONEIP", "BYPCIP", "BYPHONEIP",
                            "BANBENHAO", "ISENCRYPT", "REGPAGE", "GUID"})
        EXPECT_FALSE(store->hasKey(key)) << key;
    EXPECT_FALSE(engine::ProtectedStore::getInstance()->hasSecret("PASSWORD"));
    EXPECT_TRUE(store->hasKey("REMBERPWD"));

    restart();
    EXPECT_EQ(GameConfig::getInstance()->getAccount(), "");
    EXPECT_EQ(GameConfig::getInstance()->getPassword(), "");
    EXPECT_FALSE(GameConfig::getInstance()->getRemberpwd());
}

// Ids come from the shared random engine (a seed repeats them) and use the whole alphabet.
TEST(XGUIDTest, IdsAreDrawnFromTheWholeAlphabetWithTheSharedEngine) {
    engine::seed(2024);
    const std::string a = XGUID::CreateGuidString();
    engine::seed(2024);
    EXPECT_EQ(XGUID::CreateGuidString(), a);

    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = XGUID::CreateGuidString();
        ASSERT_TRUE(isInstallationId(id)) << id;
        seen.insert(id.begin(), id.end());
    }
    EXPECT_EQ(seen.size(), 62u);
}

}  // namespace
