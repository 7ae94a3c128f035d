// Fixture of the login screen's tests: the shipped assets, a fresh settings folder, and two fake
// operator services on 127.0.0.1 as the primary and the backup address.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/http/QVHttpRequest.h"
#include "engine/base/Director.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "lobby/LoginScene.h"
#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"
#include "tests/engine/PlatformTestDir.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FakeOperatorService.h"

namespace gctest {

// How a fake answers the login request (a later call replaces the answer).
inline void answerLogin(gcfake::FakeOperatorService& fake, int status, const std::string& body) {
    gcfake::HttpRule rule;
    rule.method = "POST";
    rule.path = operator_service::kLoginPath;
    rule.status = status;
    rule.body = body;
    rule.name = "login";
    fake.addRule(rule);
}

class LoginSceneTest : public AssetsFixture {
protected:
    static constexpr const char* kNotice = "今晚八点比赛";
    static constexpr const char* kRegPage = "http://127.0.0.1/rg.aspx";

    void SetUp() override {
        AssetsFixture::SetUp();
        dir_ = std::make_unique<PlatformTestDir>();
        useAppAssets();
        for (auto* fake : {&primary, &backup}) {
            ASSERT_TRUE(fake->start());
            answerEntry(*fake);
        }
        pointConfigAt(primary.baseUrl(), backup.baseUrl());
    }

    void TearDown() override {
        AssetsFixture::TearDown();  // the screen goes first, it is an HTTP observer
        engine::HttpClient::destroyInstance();
        PlatformInfo::destroyInstance();
        QVHttpRequest::destroyInstance();
        dropSettings();
        ChineseConfig::destroyInstance();
        primary.stop();
        backup.stop();
        dir_.reset();
    }

    // The notice and the registration page, answered by a fake. With a delay the screen is sure
    // to be on the stage, its entry requests out, before their replies come in.
    static void answerEntry(gcfake::FakeOperatorService& fake, int delayMs = 0) {
        for (const auto& [name, body, reply] : {std::tuple{"notice", "action=getnotice2", kNotice},
                                                std::tuple{"regpage", "action=getregpage", kRegPage}}) {
            gcfake::HttpRule rule;
            rule.method = "POST";
            rule.path = operator_service::kClientDataPath;
            rule.bodyContains = body;
            rule.body = reply;
            rule.delayMs = delayMs;
            rule.name = name;
            fake.addRule(rule);
        }
    }
    static void pointConfigAt(const std::string& phone, const std::string& backupPhone) {
        auto* config = Config::getInstance();
        config->setPhoneIP(phone);
        config->setPCIP(phone);
        config->setBeiyongPhoneIP(backupPhone);
        config->setBeiyongPCIP(backupPhone);
    }

    // The next start of the program as far as the stored settings go.
    static void dropSettings() {
        GameConfig::destroyInstance();
        Config::destroyInstance();
        engine::ProtectedStore::destroyInstance();
        engine::UserDefault::destroyInstance();
    }
    static void storeSettings(const std::string& account, const std::string& password, bool remember) {
        auto* settings = GameConfig::getInstance();
        settings->setAccount(account);
        settings->setPassword(password);
        settings->setRemberpwd(remember);
        settings->saveData();
    }

    // A new login screen made the running scene; it sends its entry requests as it enters.
    LoginScene* openLogin() {
        engine::Scene* s = LoginScene::createScene();
        if (s->getChildrenCount() != 1) return nullptr;
        login = dynamic_cast<LoginScene*>(s->getChildren()[0]);
        engine::Director::getInstance()->replaceScene(s);
        frame();
        return login;
    }

    // Opens the screen, lets the entry replies in and closes the notice they bring.
    void openQuietLogin() {
        ASSERT_NE(openLogin(), nullptr);
        settle();
        login->removeChildByTag(LoginScene::kAnnouncementTag);
        frame();
    }
    // Types the account and password, taps the login button and waits for every reply.
    void attemptLogin(const std::string& account, const std::string& password) {
        typeLogin(account, password);
        tap(button(LoginScene::kLoginButtonTag));
        settle();
    }

    // Runs frames until no HTTP request is out, every reply delivered.
    void settle() {
        auto* http = engine::HttpClient::getInstance();
        for (int guard = 0; guard < 100; ++guard) {
            frame();
            if (http->pendingCount() == 0) break;
            http->waitForNext(5000);
        }
        frame();
        frame();
    }

    // What is shown over the screen.
    engine::Node* warning() const { return login->getChildByTag(LoginScene::kWarningTag); }
    engine::Node* announcement() const { return login->getChildByTag(LoginScene::kAnnouncementTag); }
    static std::string messageOf(engine::Node* box) {
        auto* label = box ? dynamic_cast<engine::ui::Text*>(box->findDescendantByName("Text_context")) : nullptr;
        return label ? label->getString() : std::string("<no box>");
    }
    bool loginIsRunning() const {
        auto* running = engine::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() && running->getChildren()[0] == login;
    }

    engine::ui::TextField* field(const char* name) const {
        return dynamic_cast<engine::ui::TextField*>(login->findDescendantByName(name));
    }
    engine::ui::TextField* accountField() const { return field("TextField_username"); }
    engine::ui::TextField* passwordField() const { return field("TextField_password"); }
    engine::ui::Button* button(int tag) const {
        auto* panel = login->findDescendantByName("Panel_loginkuang");
        return panel ? dynamic_cast<engine::ui::Button*>(panel->getChildByTag(tag)) : nullptr;
    }
    void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        view()->tapAtDesignPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frame();
    }
    void typeLogin(const std::string& account, const std::string& password) {
        accountField()->setString(account);
        passwordField()->setString(password);
    }
    void release(engine::EventKeyboard::KeyCode key) {
        view()->handleKey(key, true);
        view()->handleKey(key, false);
        frame();
    }

    // The login requests a fake received.
    static std::vector<gcfake::RecordedRequest> loginRequests(const gcfake::FakeOperatorService& fake) {
        std::vector<gcfake::RecordedRequest> out;
        for (const auto& r : fake.requests())
            if (r.path == "/data/login.ashx") out.push_back(r);
        return out;
    }

    gcfake::FakeOperatorService primary;
    gcfake::FakeOperatorService backup;
    LoginScene* login = nullptr;

private:
    std::unique_ptr<PlatformTestDir> dir_;
};

}  // namespace gctest
