// The way from the hall to a game's table for the end-to-end tests, on top of the game's table
// fixture (which owns the fake game server, the table as `table` and the server's `send`): the fake
// operator service with the player, the notices and one room of the game on the fake game server,
// the hall's buttons, the loading screen, the login on each new connection, and the steps every
// table takes alike: entering from the hall, a link dropped after the settlement (no box; continue
// connects again) and one dropped before it (the "Disconnect" box, whose button leaves), and the
// way back into the hall.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/config/Config.h"
#include "core/net/SocketServer.h"
#include "core/ui/UIWarning.h"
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

constexpr int kWaitMs = 10000;
constexpr const char* kDataPath = "data/client_data.ashx?";
constexpr int kRoomId = 7;

template <class TableTest>
class HallToTableTest : public TableTest {
protected:
    // The game's key in the operator's requests, the own coins the operator reports, and the
    // hall's tab that holds the game.
    HallToTableTest(const char* gameKey, const char* coins, bool cardTab = true)
        : gameKey_(gameKey), coins_(coins), cardTab_(cardTab) {}

    void SetUp() override {
        TableTest::SetUp();
        ASSERT_TRUE(service.start());
        Config::getInstance()->setPhoneIP(service.baseUrl());
        Config::getInstance()->setPCIP(service.baseUrl() + "pc/");
        engine::UrlRecorder::clear();
        registerGameScenes();
        service.onPost(kDataPath, "action=getuserinfo",
                       std::string(R"({"nick":"me","bank":"0","qpcoin":")") + coins_ + R"(","dwcoin":"0"})");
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
    // The hall, the game's tab and its room list.
    void openRoomsOf(int gameId) {
        engine::Director::getInstance()->replaceScene(GameHallScene::createScene());
        this->frame();
        answerAll();
        ASSERT_NE(hall(), nullptr);
        tapHall(hall()->getLayoutRoot()->findDescendantByName("Panel_buttons")->getChildByTag(
            cardTab_ ? HALLMainSceneLayer::BTN_CARD_TAB : HALLMainSceneLayer::BTN_ARCADE_TAB));
        engine::Node* game = hall()->getStrip()->getChildByTag(HALLMainSceneLayer::kGameTag + gameId);
        ASSERT_NE(game, nullptr);
        // A game whose centre is outside the strip's view is scrolled into it first, as a player would.
        const engine::Vec2 centre(game->getContentSize().width / 2, game->getContentSize().height / 2);
        auto* strip = hall()->getStrip();
        const float left = std::max(0.0f, strip->convertToWorldSpace(engine::Vec2()).x);
        const float right = std::min(strip->convertToWorldSpace(engine::Vec2(strip->getContentSize().width, 0)).x,
                                     engine::Director::getInstance()->getWinSize().width);
        const float x = game->convertToWorldSpace(centre).x;
        if (x < left || x > right) {
            strip->setInnerContainerPosition(strip->getInnerContainerPosition() + engine::Vec2((left + right) / 2 - x, 0));
        }
        tapHall(game);
        ASSERT_TRUE(hall()->isRoomsShown());
        hall()->getStrip()->jumpToLeft();
    }
    // The hall's room of the game: the loading screen takes over.
    void openRoomOf(int gameId) {
        openRoomsOf(gameId);
        if (::testing::Test::HasFatalFailure()) return;
        tapHall(hall()->getStrip()->getChildByTag(HALLMainSceneLayer::kRoomTag + kRoomId));
    }
    // The login of a new connection, field by field.
    void expectLoginOn(size_t connection) {
        ASSERT_TRUE(this->server.waitForConnection(kWaitMs, connection + 1, this->pump()));
        ASSERT_TRUE(this->framesUntil([&] { return !this->server.receivedOn(connection).empty(); }));
        EXPECT_EQ(this->server.receivedOn(connection).front(),
                  gcfake::clientText(1, {std::to_string(kRoomId), sessiontest::kAccount, sessiontest::kLoginKey}));
    }
    // The game's room from the hall; the loading screen hands over to the table, which connects and
    // logs in; it waits until the server's `login` reply (which names the room) and shows the
    // players of the `snapshot`.
    void enterFromTheHall(int gameId, const std::string& login, const std::string& snapshot) {
        using Table = std::remove_pointer_t<decltype(this->table)>;
        openRoomOf(gameId);
        if (::testing::Test::HasFatalFailure()) return;
        this->table = afterLoading<Table>();
        ASSERT_NE(this->table, nullptr);
        this->session = this->table;
        expectLoginOn(0);
        this->send(login);
        EXPECT_TRUE(this->visible(this->table->getWaitingNode()));
        EXPECT_EQ(this->stringOf(this->table->getLayoutRoot()->getChildByName("Text_roomname")), "Hall(抽水:10%)");
        this->send(snapshot);
        EXPECT_FALSE(this->visible(this->table->getWaitingNode()));
    }

    // The result list's continue button, once the list has opened: the table sends
    // `continueText` (and no more), waits for the next table and hides the list.
    void continueFromTheResultList(const std::string& continueText) {
        this->advance(1.5f);
        const size_t from = this->mark();
        this->press(this->table->getResultLayer()->getContinueButton());
        EXPECT_EQ(this->sentNow(from), std::vector<std::string>{continueText});
        EXPECT_TRUE(this->visible(this->table->getWaitingNode()));
        EXPECT_FALSE(this->visible(this->table->getResultLayer()));
    }

    // The server drops the link after a settlement: the socket closes and no box comes up.
    void dropLinkQuietly() {
        ASSERT_TRUE(this->server.dropClient());
        ASSERT_TRUE(
            this->framesUntil([] { return SocketServer::sharedDelegate()->getSocketStatus() == SocketStatusClosed; }));
        this->frame();
        EXPECT_TRUE(this->template boxes<UIWarning>().empty());
    }
    // The continue button over the closed link: the table connects again, logs in and sends
    // nothing more; the server's `login` reply and `snapshot` seat the players again.
    void continueReconnects(engine::Node* continueButton, const std::string& login, const std::string& snapshot) {
        this->press(continueButton);
        expectLoginOn(1);
        EXPECT_EQ(this->server.receivedOn(1).size(), 1u) << "no continue request over the closed link";
        this->send(login);
        this->send(snapshot);
        EXPECT_FALSE(this->visible(this->table->getWaitingNode()));
    }
    // The server drops the link before a settlement: the "Disconnect" box, whose button leaves for
    // the hall, which reopens the game's tab; no new connection (the test made `connections`).
    void dropLinkAndLeaveByTheBox(size_t connections = 2) {
        ASSERT_TRUE(this->server.dropClient());
        ASSERT_TRUE(this->framesUntil([this] { return !this->template boxes<UIWarning>().empty(); }));
        auto warnings = this->template boxes<UIWarning>();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(this->textOf(warnings[0]), this->text("Disconnect"));
        this->press(warnings[0]->getOkButton());
        ASSERT_NO_FATAL_FAILURE(backInTheHall());
        EXPECT_EQ(hall()->isCardTab(), cardTab_) << "the hall reopens the tab of the game left";
        EXPECT_EQ(this->server.connectionCount(), connections);
    }
    // The table has left: the loading screen hands over to the hall, whose requests are answered.
    void backInTheHall() {
        this->session = nullptr;
        this->table = nullptr;
        ASSERT_NE(afterLoading<GameHallScene>(), nullptr);
        answerAll();
    }

    gcfake::FakeOperatorService service;

private:
    const char* gameKey_;
    const char* coins_;
    bool cardTab_;
};

}  // namespace e2etest
