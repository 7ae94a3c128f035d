// The login screen's form, its entry requests, its keys and the remembered password.
#include <string>

#include "core/ui/UIDialog.h"
#include "engine/platform/UrlRecorder.h"
#include "tests/lobby/LoginSceneTest.h"

namespace {

using gctest::answerLogin;
using gctest::LoginSceneTest;
using Key = engine::EventKeyboard::KeyCode;

const char kRememberOn[] = "Login/denglu_xs_jizhu_02.png";
const char kRememberOff[] = "Login/denglu_xs_jizhu_01.png";
const char kAcceptKey[] = R"({"success":true,"msg":"0123456789ABCDEF0123456789ABCDEF"})";
constexpr int kBusyOverlayTag = 8765;

std::string rememberPicture(engine::ui::Button* button) {
    return button ? button->getNormalPicture().getName() : "<no button>";
}

class LoginFormTest : public LoginSceneTest {
protected:
    // The quit question over the screen, if one is open.
    UIDialog* dialog() const {
        for (engine::Node* child : login->getChildren())
            if (auto* box = dynamic_cast<UIDialog*>(child)) return box;
        return nullptr;
    }
};

TEST_F(LoginFormTest, FirstStartShowsAnEmptyFormWithRememberOn) {
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(accountField()->getString(), "");
    EXPECT_EQ(passwordField()->getString(), "");
    EXPECT_TRUE(passwordField()->isPasswordEnabled());
    EXPECT_TRUE(login->isRemember());
    EXPECT_EQ(rememberPicture(button(LoginScene::kRememberButtonTag)), kRememberOn);
}

TEST_F(LoginFormTest, StoredSettingsFillTheFormAndThePasswordOnlyWhenRemembered) {
    for (bool remember : {true, false}) {
        SCOPED_TRACE(remember);
        storeSettings("stored01", "storedPw1", remember);
        ASSERT_NE(openLogin(), nullptr);
        EXPECT_EQ(accountField()->getString(), "stored01");
        EXPECT_EQ(passwordField()->getString(), remember ? "storedPw1" : "");
        EXPECT_EQ(rememberPicture(button(LoginScene::kRememberButtonTag)), remember ? kRememberOn : kRememberOff);
    }
}

TEST_F(LoginFormTest, EntryAsksForTheRegistrationPageAndShowsTheNotice) {
    PlatformInfo::getInstance()->setGameID(GAME_NIUNIU);
    answerEntry(primary, 300);
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), -1);  // the screen forgets the last game
    EXPECT_NE(login->getChildByTag(kBusyOverlayTag), nullptr);  // while the notice is out
    settle();
    EXPECT_EQ(login->getChildByTag(kBusyOverlayTag), nullptr);
    EXPECT_EQ(GameConfig::getInstance()->getregPage(), kRegPage);
    EXPECT_EQ(messageOf(announcement()), kNotice);
    EXPECT_EQ(primary.requestCount(), 2u);
    EXPECT_EQ(backup.requestCount(), 0u);
}

// A failed notice or registration page shows nothing and stores nothing.
TEST_F(LoginFormTest, FailedEntryRequestsShowNothing) {
    primary.clearRules();
    const std::string regPage = GameConfig::getInstance()->getregPage();
    ASSERT_NE(openLogin(), nullptr);
    settle();
    EXPECT_EQ(primary.requestCount(), 2u);
    EXPECT_EQ(announcement(), nullptr);
    EXPECT_EQ(warning(), nullptr);
    EXPECT_EQ(login->getChildByTag(kBusyOverlayTag), nullptr);
    EXPECT_EQ(GameConfig::getInstance()->getregPage(), regPage);
}

TEST_F(LoginFormTest, TheRememberButtonTurnsTheFlagOver) {
    openQuietLogin();
    tap(button(LoginScene::kRememberButtonTag));
    EXPECT_FALSE(login->isRemember());
    EXPECT_EQ(rememberPicture(button(LoginScene::kRememberButtonTag)), kRememberOff);
    tap(button(LoginScene::kRememberButtonTag));
    EXPECT_TRUE(login->isRemember());
    EXPECT_EQ(rememberPicture(button(LoginScene::kRememberButtonTag)), kRememberOn);
}

TEST_F(LoginFormTest, TabMovesTheKeyboardBetweenTheFields) {
    openQuietLogin();
    release(Key::KEY_TAB);
    EXPECT_TRUE(accountField()->getAttachWithIME());
    release(Key::KEY_TAB);
    EXPECT_TRUE(passwordField()->getAttachWithIME());
    EXPECT_FALSE(accountField()->getAttachWithIME());
    release(Key::KEY_TAB);
    EXPECT_TRUE(accountField()->getAttachWithIME());
}

// With a message box open neither Tab nor Enter touches the form; Back closes the box.
TEST_F(LoginFormTest, KeysLeaveTheFormAloneWhileABoxIsOpen) {
    openQuietLogin();
    typeLogin("player07", "pw4567xyz");
    login->onWarning("注意");
    frame();
    release(Key::KEY_TAB);
    release(Key::KEY_ENTER);
    settle();
    EXPECT_FALSE(accountField()->getAttachWithIME());
    EXPECT_TRUE(loginRequests(primary).empty());

    release(Key::KEY_BACK);
    EXPECT_EQ(warning(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    release(Key::KEY_ENTER);
    settle();
    EXPECT_EQ(loginRequests(primary).size(), 1u);
}

TEST_F(LoginFormTest, BackClosesTheNoticeFirstThenAsksWhetherToQuit) {
    ASSERT_NE(openLogin(), nullptr);
    settle();
    ASSERT_NE(announcement(), nullptr);
    release(Key::KEY_BACK);
    EXPECT_EQ(announcement(), nullptr);
    EXPECT_EQ(dialog(), nullptr);

    release(Key::KEY_BACK);
    UIDialog* question = dialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(messageOf(question), ChineseConfig::getInstance()->getValueByName("WantToExitGame"));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    tap(question->findDescendantByName("Node_dialog")->getChildByTag(100));
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

// An open web page is closed by Back, whether through the window rule or the quit step.
TEST_F(LoginFormTest, BackClosesAnOpenWebPage) {
    openQuietLogin();
    auto* pages = login->getWebPageLayer();
    pages->addChild(engine::Node::create(), 0, LoginScene::kWebPageTag);
    EXPECT_TRUE(login->isHasWindow());
    release(Key::KEY_BACK);
    EXPECT_EQ(pages->getChildByTag(LoginScene::kWebPageTag), nullptr);
    EXPECT_EQ(dialog(), nullptr);

    pages->addChild(engine::Node::create(), 0, LoginScene::kWebPageTag);
    login->onExitGame();
    frame();
    EXPECT_EQ(pages->getChildByTag(LoginScene::kWebPageTag), nullptr);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(LoginFormTest, TheServiceButtonOpensTheCustomerPage) {
    openQuietLogin();
    engine::UrlRecorder::clear();
    tap(button(LoginScene::kServiceButtonTag));
    ASSERT_NE(login->getWebPageLayer()->getChildByTag(LoginScene::kWebPageTag), nullptr);
    ASSERT_FALSE(engine::UrlRecorder::webViewLoads().empty());
    EXPECT_NE(engine::UrlRecorder::webViewLoads().back().url.find("customer.aspx?uid="), std::string::npos);
}

// A remembered password goes to disk only sealed, and fills the form at the next start.
TEST_F(LoginFormTest, ARememberedPasswordIsSealedOnDiskAndFillsTheNextForm) {
    const std::string password = "Secr3tWord";
    answerLogin(primary, 200, kAcceptKey);
    openQuietLogin();
    attemptLogin("player07", password);
    ASSERT_FALSE(loginIsRunning());

    const std::string store = engine::UserDefault::getInstance()->getFilePath();
    dropSettings();  // flushes the store
    const std::string onDisk = PlatformTestDir::read(store);
    EXPECT_NE(onDisk.find("player07"), std::string::npos);
    EXPECT_EQ(onDisk.find(password), std::string::npos);

    pointConfigAt(primary.baseUrl(), backup.baseUrl());
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(accountField()->getString(), "player07");
    EXPECT_EQ(passwordField()->getString(), password);
}

// With remember off a login stores the account and the flag and leaves the stored password as
// it was; the next form shows no password.
TEST_F(LoginFormTest, RememberOffKeepsTheStoredPasswordAndShowsNone) {
    storeSettings("player07", "oldPw123", true);
    answerLogin(primary, 200, kAcceptKey);
    openQuietLogin();
    tap(button(LoginScene::kRememberButtonTag));
    attemptLogin("player08", "newPw456");
    ASSERT_FALSE(loginIsRunning());

    dropSettings();
    pointConfigAt(primary.baseUrl(), backup.baseUrl());
    auto* settings = GameConfig::getInstance();
    EXPECT_EQ(settings->getAccount(), "player08");
    EXPECT_FALSE(settings->getRemberpwd());
    EXPECT_EQ(settings->getPassword(), "oldPw123");
    ASSERT_NE(openLogin(), nullptr);
    EXPECT_EQ(passwordField()->getString(), "");
}

}  // namespace
