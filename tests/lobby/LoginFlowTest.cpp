// The login attempt against a primary and a backup service: fail-over, refusals, success and the
// encoded credentials, end to end over HTTP on 127.0.0.1.
#include <cctype>
#include <ostream>
#include <string>

#include "core/util/DeviceInfo.h"
#include "core/util/Xxtea.h"
#include "engine/base/Log.h"
#include "lobby/LobbySettings.h"
#include "tests/lobby/LoginSceneTest.h"

namespace {

using gctest::answerLogin;
using gctest::LoginSceneTest;

const char kLoginKey[] = "9F8E7D6C5B4A39281706F5E4D3C2B1A0";
const char kAccount[] = "player07";
const char kPassword[] = "pw4567xyz";

enum class Reply { NotJson, WrongTypes, HttpError, Refused, Refusal, Accept };

const char kRefusalText[] = "账号或密码错误";

// Sets up how a fake answers a login request.
void answer(gcfake::FakeOperatorService& fake, Reply reply) {
    switch (reply) {
        case Reply::NotJson:
            answerLogin(fake, 200, "<html>busy</html>");
            break;
        case Reply::WrongTypes:
            answerLogin(fake, 200, R"({"success":"true","msg":"x"})");
            break;
        case Reply::HttpError:  // a well-formed body with an error status is still a failed request
            answerLogin(fake, 500, std::string(R"({"success":true,"msg":")") + kLoginKey + "\"}");
            break;
        case Reply::Refused:
            fake.stop();
            break;
        case Reply::Refusal:
            answerLogin(fake, 200, std::string(R"({"success":false,"msg":")") + kRefusalText + "\"}");
            break;
        case Reply::Accept:
            answerLogin(fake, 200, std::string(R"({"success":true,"msg":")") + kLoginKey + "\"}");
            break;
    }
}

struct LoginCase {
    const char* name;
    Reply primary, backup;
    size_t primaryLogins, backupLogins;
    bool opensHall;
    const char* message;  // text key of the box shown, a plain text, or nullptr for none
    bool backupSwitchAfter;
};

void PrintTo(const LoginCase& c, std::ostream* out) { *out << c.name; }

const LoginCase kCases[] = {
    {"primary not JSON, backup accepts", Reply::NotJson, Reply::Accept, 1, 1, true, nullptr, true},
    {"primary refused, backup accepts", Reply::Refused, Reply::Accept, 0, 1, true, nullptr, true},
    {"primary HTTP error, backup wrong types", Reply::HttpError, Reply::WrongTypes, 1, 1, false, "login_error", false},
    {"both refused", Reply::Refused, Reply::Refused, 0, 0, false, "login_error", false},
    {"primary refuses the login", Reply::Refusal, Reply::Accept, 1, 0, false, kRefusalText, false},
    {"primary accepts", Reply::Accept, Reply::Accept, 1, 0, true, nullptr, false},
};

class LoginOutcomeTest : public LoginSceneTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginOutcomeTest, OneAttempt) {
    const LoginCase& c = GetParam();
    openQuietLogin();
    answer(primary, c.primary);
    answer(backup, c.backup);
    attemptLogin(kAccount, kPassword);

    EXPECT_EQ(loginRequests(primary).size(), c.primaryLogins);
    EXPECT_EQ(loginRequests(backup).size(), c.backupLogins);
    EXPECT_EQ(Config::getInstance()->getIsUseBYIP(), c.backupSwitchAfter);
    EXPECT_EQ(loginIsRunning(), !c.opensHall);
    if (c.message) {
        std::string expected = ChineseConfig::getInstance()->getValueByName(c.message);
        EXPECT_EQ(messageOf(warning()), expected.empty() ? c.message : expected);
    } else if (!c.opensHall) {
        EXPECT_EQ(warning(), nullptr);
    }
    auto* session = PlatformInfo::getInstance();
    if (c.opensHall) {
        EXPECT_EQ(session->getAccount(), kAccount);
        EXPECT_EQ(session->getSerialID(), kLoginKey);
        EXPECT_EQ(GameConfig::getInstance()->getAccount(), kAccount);
        EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey("ACCOUNT"));  // saved
    } else {
        EXPECT_EQ(session->getSerialID(), buildsettings::kPlaceholderLoginKey);
        EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("ACCOUNT"));
    }
}

std::string caseName(const ::testing::TestParamInfo<LoginCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Login, LoginOutcomeTest, ::testing::ValuesIn(kCases), caseName);

// After "login_error" the switch is off again: the next attempt starts at the primary address,
// and a success there leaves the backup switch off.
TEST_F(LoginSceneTest, AfterTwoUnusableRepliesTheNextAttemptStartsAtThePrimary) {
    openQuietLogin();
    answer(primary, Reply::NotJson);
    answer(backup, Reply::NotJson);
    typeLogin(kAccount, kPassword);
    release(engine::EventKeyboard::KeyCode::KEY_ENTER);
    settle();
    ASSERT_NE(warning(), nullptr);
    EXPECT_FALSE(Config::getInstance()->getIsUseBYIP());

    login->removeChildByTag(LoginScene::kWarningTag);
    answer(primary, Reply::Accept);
    release(engine::EventKeyboard::KeyCode::KEY_ENTER);
    settle();
    EXPECT_EQ(loginRequests(primary).size(), 2u);
    EXPECT_EQ(loginRequests(backup).size(), 1u);
    EXPECT_FALSE(loginIsRunning());
    EXPECT_FALSE(Config::getInstance()->getIsUseBYIP());
}

// An unusable reply that comes while a box is open turns the switch on and sends nothing; the
// notice, answered before the login, is such a box.
TEST_F(LoginSceneTest, AnUnusableReplyWithABoxOpenOnlyTurnsTheSwitchOn) {
    answer(primary, Reply::NotJson);
    answer(backup, Reply::Accept);
    answerEntry(primary, 300);
    ASSERT_NE(openLogin(), nullptr);
    typeLogin(kAccount, kPassword);
    release(engine::EventKeyboard::KeyCode::KEY_ENTER);  // before the notice is in
    settle();
    ASSERT_NE(announcement(), nullptr);
    EXPECT_EQ(loginRequests(primary).size(), 1u);
    EXPECT_EQ(loginRequests(backup).size(), 0u);
    EXPECT_TRUE(Config::getInstance()->getIsUseBYIP());
    EXPECT_EQ(warning(), nullptr);
    EXPECT_TRUE(loginIsRunning());
}

// Without a service address nothing leaves the program: each attempt fails as a refused
// connection would, so the second shows "login_error".
TEST_F(LoginSceneTest, WithoutAServiceAddressNothingIsSent) {
    pointConfigAt("", "");
    engine::LogCapture log;
    ASSERT_NE(openLogin(), nullptr);
    attemptLogin(kAccount, kPassword);
    EXPECT_EQ(primary.requestCount() + backup.requestCount(), 0u);
    EXPECT_EQ(messageOf(warning()), ChineseConfig::getInstance()->getValueByName("login_error"));
    EXPECT_FALSE(Config::getInstance()->getIsUseBYIP());
    EXPECT_TRUE(log.contains("no service address"));
}

// The login body is "p=" and the encoded credentials: the prefix, then the XXTEA + Base64 text
// of the credential text with "+" written "%2b".
TEST_F(LoginSceneTest, TheLoginRequestCarriesTheEncodedCredentials) {
    answer(primary, Reply::Accept);
    openQuietLogin();
    attemptLogin(kAccount, kPassword);
    auto logins = loginRequests(primary);
    ASSERT_EQ(logins.size(), 1u);
    std::string body = logins[0].body;
    const std::string head = std::string("p=") + buildsettings::kCredentialPrefix;
    ASSERT_EQ(body.compare(0, head.size(), head), 0) << body;
    std::string cipher = body.substr(head.size());
    EXPECT_EQ(cipher.find('+'), std::string::npos);
    for (size_t at = cipher.find("%2b"); at != std::string::npos; at = cipher.find("%2b", at)) cipher.replace(at, 3, "+");

    std::string expected;
    ASSERT_TRUE(operator_service::buildCredentialText(kAccount, kPassword, DeviceInfo::GetSerialNumber(),
                                                      GameConfig::getInstance()->getguid(), expected));
    EXPECT_EQ(xxtea_decrypt(cipher, buildsettings::kCredentialKey), expected);
    EXPECT_NE(expected.find(operator_service::upperMd5(kPassword)), std::string::npos);
}

// Neither the password, its hash, the encoded credentials, the login key nor the login reply's
// body reaches the log, through a fail-over and a success; the other replies are logged.
TEST_F(LoginSceneTest, SecretsNeverReachTheLog) {
    const std::string acceptBody = std::string(R"({"success":true,"msg":")") + kLoginKey + "\"}";
    answer(primary, Reply::NotJson);
    answer(backup, Reply::Accept);
    engine::LogCapture log;
    openQuietLogin();
    attemptLogin(kAccount, kPassword);
    ASSERT_FALSE(loginIsRunning());
    auto logins = loginRequests(backup);
    ASSERT_EQ(logins.size(), 1u);

    const std::string encoded = logins[0].body.substr(2);
    for (const std::string& secret : {std::string(kPassword), operator_service::upperMd5(kPassword), encoded,
                                      std::string(kLoginKey), acceptBody, std::string("<html>busy</html>")})
        EXPECT_FALSE(log.contains(secret)) << secret;
    EXPECT_TRUE(log.contains("request name: http_login"));
    EXPECT_TRUE(log.contains(std::string("response data: ") + kNotice));
}

}  // namespace
