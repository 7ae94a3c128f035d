// From the hall to a game's table, end to end: the fake operator service answers the hall's
// requests (the player's coins, the notices, the game's room list with one room on the fake game
// server), the app's game screens are registered, and helpers find the running screen, answer the
// HTTP requests, wait for the loading screen to hand over, open the game's room from the hall and
// check the login of each new connection.
//
// TableTest is the game's table fixture (a sessiontest::SessionTest with `server`); the game's
// end-to-end test derives from HallEndToEndTest<TableTest> and names the game's key.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/config/Config.h"
#include "engine/base/Director.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UrlRecorder.h"
#include "games/GameSceneFactory.h"
#include "lobby/GameHallScene.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/LoadingScene.h"
#include "tests/games/session/SessionFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeOperatorService.h"

namespace e2etest {

constexpr int kWaitMs = 5000;
constexpr const char* kDataPath = "data/client_data.ashx?";
constexpr int kRoomId = 7;

template <class TableTest>
class HallEndToEndTest : public TableTest {
protected:
    explicit HallEndToEndTest(const char* gameKey) : gameKey_(gameKey) {}

    void SetUp() override {
        TableTest::SetUp();
        ASSERT_TRUE(service.start());
        Config::getInstance()->setPhoneIP(service.baseUrl());
        Config::getInstance()->setPCIP(service.baseUrl() + "pc/");
        engine::UrlRecorder::clear();
        registerGameScenes();
        service.onPost(kDataPath, "action=getuserinfo", R"({"nick":"me","bank":"0","qpcoin":"100","dwcoin":"0"})");
        service.onPost(kDataPath, "action=getnotice", "welcome");
        service.onPost(kDataPath, "action=getusernotice", R"({"content":""})");
        const std::string room = "{\"id\":" + std::to_string(kRoomId) +
                                 ",\"name\":\"Hall\",\"antes\":1.5,\"limitpoint\":100.5,\"roomtype\":0,\"race_time\":\"\","
                                 "\"Port\":" + std::to_string(this->server.port()) + ",\"IP\":\"127.0.0.1\"}";
        service.onPost(kDataPath, std::string("action=getrooms&gid=") + gameKey_, "x[" + room + "]");
    }
    void TearDown() override {
        TableTest::TearDown();
        LoadingScene::setGameSceneMaker(nullptr);
        engine::HttpClient::destroyInstance();
        Config::destroyInstance();
        engine::UrlRecorder::clear();
        service.stop();
    }

    template <class T>
    T* runningLayer() const {
        auto* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || engine::Director::getInstance()->getNextScene()) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }
    // Answers every HTTP request sent so far, one frame for each reply.
    void answerAll() {
        auto* http = engine::HttpClient::getInstance();
        while (http->pendingCount() > 0) {
            ASSERT_TRUE(http->waitForNext(kWaitMs));
            this->frame();
        }
    }
    // Frames until the loading screen has handed over to a layer of type T.
    template <class T>
    T* afterLoading() {
        EXPECT_TRUE(engine::TextureCache::getInstance()->waitForAsyncLoads(kWaitMs));
        EXPECT_TRUE(this->framesUntil([this] { return runningLayer<T>() != nullptr; }));
        return runningLayer<T>();
    }
    HALLMainSceneLayer* hall() const {
        auto* screen = runningLayer<GameHallScene>();
        return screen ? screen->getHallLayer() : nullptr;
    }
    void tapHall(engine::Node* button) {
        this->press(button);
        answerAll();
    }
    // The hall, its card tab, the game (the strip scrolled to bring it into view) and its room:
    // the loading screen takes over.
    void openRoom(int gameId, bool scrolled) {
        engine::Director::getInstance()->replaceScene(GameHallScene::createScene());
        this->frame();
        answerAll();
        ASSERT_NE(hall(), nullptr);
        tapHall(hall()->getLayoutRoot()->findDescendantByName("Panel_buttons")->getChildByTag(HALLMainSceneLayer::BTN_CARD_TAB));
        if (scrolled) {
            hall()->getStrip()->jumpToRight();
            this->frame();
        }
        tapHall(hall()->getStrip()->getChildByTag(HALLMainSceneLayer::kGameTag + gameId));
        ASSERT_TRUE(hall()->isRoomsShown());
        hall()->getStrip()->jumpToLeft();
        this->frame();
        tapHall(hall()->getStrip()->getChildByTag(HALLMainSceneLayer::kRoomTag + kRoomId));
    }
    // The login of a new connection, field by field.
    void expectLoginOn(size_t connection) {
        ASSERT_TRUE(this->server.waitForConnection(kWaitMs, connection + 1, this->pump()));
        ASSERT_TRUE(this->framesUntil([&] { return !this->server.receivedOn(connection).empty(); }));
        EXPECT_EQ(this->server.receivedOn(connection).front(),
                  gcfake::clientText(1, {std::to_string(kRoomId), sessiontest::kAccount, sessiontest::kLoginKey}));
    }

    gcfake::FakeOperatorService service;

private:
    const char* gameKey_;
};

}  // namespace e2etest
