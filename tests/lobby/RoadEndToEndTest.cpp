// The player's whole road, from the launch of the application to the login screen again, against
// the fake operator service and the fake game server on 127.0.0.1: the login screen and its
// requests, the typed account and password, the login, the hall and its labels, niuniu's room
// list, the loading screen, the game's session (login, heartbeat, the server's fatal warning and
// the leave messages), the hall again on niuniu's tab, and the way out of the hall.
//
// Time is the manual clock: the road's own frames are 1/60 s; while it waits for a service, a
// worker or a socket, the frames it runs take no time (dt 0), so the clock moves only where the
// road says.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Entry.h"
#include "app/GameApplication.h"
#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/ui/UIDialog.h"
#include "core/ui/UIGonggao.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "core/util/DeviceInfo.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Label.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "games/session/GameSessionScene.h"
#include "lobby/GameHallScene.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/LoadingScene.h"
#include "lobby/LobbySettings.h"
#include "lobby/LoginScene.h"
#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"
#include "tests/engine/PlatformTestDir.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeOperatorService.h"

namespace {

using gcfake::clientText;
using gcfake::serverText;
using Key = engine::EventKeyboard::KeyCode;

constexpr const char* kAccount = "player07";
constexpr const char* kPassword = "pw4567xyz";
constexpr const char* kLoginKey = "5E1F0C3A9B7D24680ACE13579BDF2468";
constexpr const char* kRegPage = "http://127.0.0.1/rg.aspx";
constexpr const char* kCoins = R"({"nick":"1234","bank":"10.5","qpcoin":"200","dwcoin":"3.126"})";
constexpr const char* kRollingNotice = "rolling notice";
constexpr const char* kFarewell = "server going down";
constexpr int kRoomId = 31;
constexpr int kWaitMs = 10000;
constexpr float kFrame = 1.0f / 60;
constexpr float kHeartbeatInterval = 6;  // niuniu's

std::string loginReply() { return std::string(R"({"success":true,"msg":")") + kLoginKey + "\"}"; }

// A request as the fake saw it: "<path> <body>".
std::string data(const std::string& body) { return "/data/client_data.ashx " + body; }

class RoadEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = std::make_unique<PlatformTestDir>();  // a first start: nothing stored
        engine::FileUtils::getInstance()->setResourceRoot(GC_SOURCE_DIR "/assets");
        ASSERT_TRUE(service.start());
        ASSERT_TRUE(server.start());
        answerService();
        // The game server answers the login with niuniu's login reply and a table of three seats
        // (the own seat 1), on which the table shows and the heartbeat starts.
        server.onReceive(gcfake::Match::id(1),
                         {"1@r&me&k&100&Hall&0.1&2",
                          "10@x&y&1&100&0&-1&sz#zed#1#0#0#0#0#0#Xian;sm#me#1#0#0#0#0#0#Shanghai;sb#bob#1#0#0#0#0#0#Beijing"});

        auto* config = Config::getInstance();
        for (auto set : {&Config::setPhoneIP, &Config::setPCIP, &Config::setBeiyongPhoneIP, &Config::setBeiyongPCIP})
            (config->*set)(service.baseUrl());
        app_.reset(gameclient_app_init());
        ASSERT_TRUE(app_->launch());
    }

    void TearDown() override {
        engine::Director::destroyInstance();  // the screens first: they observe the HTTP requests
        engine::HttpClient::destroyInstance();
        app_.reset();  // the application's services
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        service.stop();
        server.stop();
        settings_.reset();
    }

    // What the operator service answers, by the request's action.
    void answerService() {
        answer(operator_service::kLoginPath, "", loginReply());
        answer(operator_service::kClientDataPath, "getregpage", kRegPage);
        answer(operator_service::kClientDataPath, "getnotice2", "login notice");
        answer(operator_service::kClientDataPath, "getuserinfo", kCoins);
        answer(operator_service::kClientDataPath, "getnotice", kRollingNotice);
        answer(operator_service::kClientDataPath, "getusernotice", R"({"content":"your own notice"})");
        answer(operator_service::kClientDataPath, "getrooms",
               "x[" + room(kRoomId - 1, 1) + "," + room(kRoomId, server.port()) + "]");
    }
    void answer(const char* path, const std::string& action, const std::string& reply) {
        gcfake::HttpRule rule;
        rule.method = "POST";
        rule.path = path;
        rule.body = reply;
        if (!action.empty()) {
            const std::string head = "action=" + action;
            rule.bodyMatches = [head](const std::string& body) {
                return body == head || body.rfind(head + "&", 0) == 0;
            };
        }
        service.addRule(rule);
    }
    static std::string room(int id, int port) {
        return "{\"id\":" + std::to_string(id) + R"(,"name":"room","antes":1.5,"limitpoint":100.0,"roomtype":0,)" +
               R"("race_time":"","Port":)" + std::to_string(port) + R"(,"IP":"127.0.0.1"})";
    }

    // --- frames -------------------------------------------------------------------------------
    static void frame(float dt = kFrame) { engine::Director::getInstance()->step(dt); }
    // Frames that take no time: what the road runs while it waits on something outside.
    static gcfake::Pump still() {
        return [] { frame(0); };
    }
    // Runs the road's frames until `seconds` have passed on the manual clock.
    static void advance(float seconds) {
        for (; seconds > 1e-6f; seconds -= kFrame) frame(std::min(seconds, kFrame));
    }
    // Runs frames of dt until done() holds; false once kWaitMs of real time have passed.
    static bool framesUntil(const std::function<bool()>& done, float dt = 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame(dt);
        }
        return true;
    }
    // Delivers the reply to every HTTP request sent so far, and to those the replies lead to, one
    // still frame per reply. A screen that a reply opens enters at the road's next frame.
    static bool settle() {
        auto* http = engine::HttpClient::getInstance();
        while (http->pendingCount() > 0) {
            if (!http->waitForNext(kWaitMs)) return false;
            frame(0);
        }
        return true;
    }

    // --- the screen ---------------------------------------------------------------------------
    // The running scene's layer of type T, or nullptr.
    template <class T>
    static T* running() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? childOf<T>(scene) : nullptr;
    }
    // The same, once no other scene is waiting to replace it.
    template <class T>
    static T* screen() {
        return engine::Director::getInstance()->getNextScene() ? nullptr : running<T>();
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static std::string textOf(engine::Node* under, const char* name) {
        auto* text = under ? dynamic_cast<engine::ui::Text*>(under->findDescendantByName(name)) : nullptr;
        return text ? text->getString() : "<none>";
    }
    static std::string text(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }

    // --- the player ---------------------------------------------------------------------------
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        engine::Director::getInstance()->getOpenGLView()->tapAtDesignPoint(
            node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    static void type(engine::Node* field, const std::string& text) {
        tap(field);
        engine::IMEDispatcher::getInstance()->dispatchInsertText(text);
    }
    static void release(Key key) {
        auto* view = engine::Director::getInstance()->getOpenGLView();
        view->handleKey(key, true);
        view->handleKey(key, false);
    }
    // Closes the announcement box over a screen with its close button.
    static void closeAnnouncement(engine::Node* owner) {
        engine::Node* box = owner->getChildByTag(UIGonggao::kTag);
        ASSERT_NE(box, nullptr);
        tap(box->findDescendantByName("Button_close"));
        EXPECT_EQ(owner->getChildByTag(UIGonggao::kTag), nullptr);
    }

    // The loading screen for `target`, frame by frame to its hand-over: the percentages shown.
    std::vector<int> watchLoading(int target) {
        std::vector<int> shown;
        LoadingScene* loading = nullptr;
        EXPECT_TRUE(framesUntil([&] { return (loading = screen<LoadingScene>()) != nullptr; }));
        if (!loading) return shown;
        EXPECT_EQ(loading->getTarget(), target);
        const bool handedOver = framesUntil(
            [&] {
                if (running<LoadingScene>() != loading) return true;
                auto* label = dynamic_cast<engine::Label*>(loading->getChildByName(LoadingScene::kPercentLabelName));
                shown.push_back(label ? std::stoi(label->getString()) : -1);
                return false;
            },
            kFrame);
        EXPECT_TRUE(handedOver) << "the loading screen for " << target << " stayed";
        return shown;
    }
    static void expectRisesTo100(const std::vector<int>& shown) {
        ASSERT_FALSE(shown.empty());
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
            EXPECT_LE(shown[i] - shown[i - 1], 3) << "frame " << i;
        }
        EXPECT_EQ(shown.back(), 100);
    }

    // The requests the service got since the last call, as "<path> <body>", sorted (requests sent
    // together may arrive in any order).
    std::vector<std::string> newRequests() {
        std::vector<std::string> out;
        const auto all = service.requests();
        for (size_t i = seen_; i < all.size(); ++i) out.push_back(all[i].path + " " + all[i].body);
        seen_ = all.size();
        std::sort(out.begin(), out.end());
        return out;
    }

    engine::LogCapture log;  // from before the launch to the end
    gcfake::FakeOperatorService service;
    gcfake::FakeGameServer server;

private:
    std::unique_ptr<PlatformTestDir> settings_;
    std::unique_ptr<GameApplication> app_;
    size_t seen_ = 0;
};

TEST_F(RoadEndToEndTest, FromLaunchThroughNiuniuAndBackToTheLoginScreen) {
    const std::string key = kLoginKey;
    const std::vector<std::string> hallEntry = {data("action=getnotice"), data("action=getuserinfo&uid=player07&key=" + key),
                                                data("action=getusernotice&uid=player07")};
    const std::vector<std::string> loginEntry = {data("action=getnotice2"), data("action=getregpage")};

    // The login screen starts with the first frame and asks for its notice and registration page.
    frame();
    LoginScene* login = screen<LoginScene>();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(newRequests(), loginEntry);
    EXPECT_EQ(GameConfig::getInstance()->getregPage(), kRegPage);
    closeAnnouncement(login);

    // The player types the account and the password and logs in.
    auto* account = dynamic_cast<engine::ui::TextField*>(login->findDescendantByName("TextField_username"));
    auto* password = dynamic_cast<engine::ui::TextField*>(login->findDescendantByName("TextField_password"));
    type(account, kAccount);
    type(password, kPassword);
    EXPECT_EQ(account->getString(), kAccount);
    EXPECT_EQ(password->getString(), kPassword);
    tap(login->findDescendantByName("Panel_loginkuang")->getChildByTag(LoginScene::kLoginButtonTag));
    ASSERT_TRUE(settle());
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 3u) << "the entry requests and the login";
    EXPECT_EQ(requests.back().path, "/data/login.ashx");
    const std::string body = requests.back().body;
    const std::string head = std::string("p=") + buildsettings::kCredentialPrefix;
    EXPECT_EQ(body.compare(0, head.size(), head), 0) << body;
    std::string expectedBody;
    ASSERT_TRUE(operator_service::loginBody(kAccount, kPassword, DeviceInfo::GetSerialNumber(),
                                            GameConfig::getInstance()->getguid(), expectedBody));
    EXPECT_EQ(body, expectedBody);
    newRequests();

    // The hall: balances, rolling notice and the player's own notice, on the arcade tab.
    frame();
    GameHallScene* hallScreen = screen<GameHallScene>();
    ASSERT_NE(hallScreen, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(newRequests(), hallEntry);
    HALLMainSceneLayer* hall = hallScreen->getHallLayer();
    engine::Node* labels = hall->getLayoutRoot()->findDescendantByName("Panel_text");
    EXPECT_EQ(textOf(labels, "Text_nickname"), "1234");
    EXPECT_EQ(textOf(labels, "Text_bankcoin"), "10.50");
    EXPECT_EQ(textOf(labels, "Text_qipaicoin"), "200.00");
    EXPECT_EQ(textOf(labels, "Text_dianwancoin"), "3.13");
    EXPECT_EQ(hall->getNoticeLine()->getLabel()->getString(), kRollingNotice);
    EXPECT_FALSE(hall->isCardTab());
    EXPECT_EQ(textOf(hallScreen->getChildByTag(UIGonggao::kTag), "Text_context"), "your own notice");
    closeAnnouncement(hallScreen);

    // Niuniu is on the card tab; its room list has a room on the fake game server.
    engine::Node* hallButtons = hall->getLayoutRoot()->findDescendantByName("Panel_buttons");
    tap(hallButtons->getChildByTag(HALLMainSceneLayer::BTN_CARD_TAB));
    ASSERT_TRUE(hall->isCardTab());
    tap(hall->getStrip()->getChildByTag(HALLMainSceneLayer::kGameTag + GAME_NIUNIU));
    ASSERT_TRUE(settle());
    EXPECT_EQ(newRequests(), std::vector<std::string>{data("action=getrooms&gid=niuniu&uid=player07&key=" + key)});
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), GAME_NIUNIU);
    ASSERT_TRUE(hall->isRoomsShown());
    tap(hall->getStrip()->getChildByTag(HALLMainSceneLayer::kRoomTag + kRoomId));
    EXPECT_EQ(PlatformInfo::getInstance()->getRoomID(), std::to_string(kRoomId));
    EXPECT_EQ(PlatformInfo::getInstance()->getIp(), "127.0.0.1");
    EXPECT_EQ(PlatformInfo::getInstance()->getPort(), server.port());

    // The loading screen counts up to 100% and hands over to the game, which connects and logs in.
    expectRisesTo100(watchLoading(GAME_NIUNIU));
    GameSessionScene* game = screen<GameSessionScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getRules().gameId, GAME_NIUNIU);
    ASSERT_TRUE(server.waitForConnection(kWaitMs, 1, still()));
    auto sent = server.waitForMessage(gcfake::Match::id(1), kWaitMs, 0, still());
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(*sent, "!^^!1@31&player07&" + key + "$$");

    // The login reply asks for the notice line; the table starts the heartbeat, one at once and
    // then one every 6 s.
    const std::string heartbeat = clientText(250);
    ASSERT_TRUE(server.waitForMessage(gcfake::Match::exact(heartbeat), kWaitMs, 0, still()));
    const size_t beforeSpan = server.receivedCount();
    advance(4 * kHeartbeatInterval + 0.5f);
    ASSERT_TRUE(server.waitForCount(beforeSpan + 4, kWaitMs, still()));

    // The server's warning-and-exit: its box's button leaves the game.
    ASSERT_TRUE(server.send(serverText(255, {kFarewell})));
    UIWarning* farewell = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (farewell = childOf<UIWarning>(game)) != nullptr; }));
    EXPECT_EQ(farewell->getString(), kFarewell);
    tap(farewell->findDescendantByName("Node_warning")->getChildByName("Button_ok"));

    // Through the loading screen back to a new hall, on niuniu's tab. The game closed its link on
    // the way: everything it sent on its one connection is the login, the notice request, five
    // heartbeats, then the leave messages 8 and 102, each a message of its own.
    expectRisesTo100(watchLoading(GAME_HALL));
    ASSERT_TRUE(server.waitForDisconnect(kWaitMs, still()));
    std::vector<std::string> transcript = {*sent, clientText(91)};
    transcript.insert(transcript.end(), 5, heartbeat);
    transcript.insert(transcript.end(), {clientText(8), clientText(102)});
    EXPECT_EQ(server.receivedOn(0), transcript);
    EXPECT_EQ(server.connectionCount(), 1u);
    hallScreen = screen<GameHallScene>();
    ASSERT_NE(hallScreen, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(newRequests(), hallEntry);
    hall = hallScreen->getHallLayer();
    EXPECT_TRUE(hall->isCardTab());
    EXPECT_FALSE(hall->isRoomsShown());
    EXPECT_NE(hall->getStrip()->getChildByTag(HALLMainSceneLayer::kGameTag + GAME_NIUNIU), nullptr);
    closeAnnouncement(hallScreen);

    // The back key asks "login_exit"; its OK goes through the loading screen to the login screen,
    // which forgets the game and asks for its notice and registration page again.
    release(Key::KEY_BACK);
    UIDialog* question = childOf<UIDialog>(hall);
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(text("login_exit").empty());
    EXPECT_EQ(question->getString(), text("login_exit"));
    tap(question->findDescendantByName("Node_dialog")->getChildByTag(UIDialog::kOkTag));
    expectRisesTo100(watchLoading(GAME_LOGIN));
    login = screen<LoginScene>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), -1);
    account = dynamic_cast<engine::ui::TextField*>(login->findDescendantByName("TextField_username"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getString(), kAccount) << "the account is stored at the login";
    ASSERT_TRUE(settle());
    EXPECT_EQ(newRequests(), loginEntry);

    // Nothing secret reached the log on the way.
    EXPECT_TRUE(log.contains("request name: http_login"));
    for (const std::string& secret : {std::string(kPassword), key, loginReply()})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

}  // namespace
