// The fixture of the lobby's screen tests: the engine on the manual clock, the shipped assets
// with the app's search paths, and the fake operator service on 127.0.0.1 as the service and page
// address. The game screens are registered with the loading screen as the launch does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/http/QVHttpRequest.h"
#include "engine/base/Director.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UrlRecorder.h"
#include "engine/ui/Widget.h"
#include "games/GameSceneFactory.h"
#include "lobby/LoadingScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/ClientSettingsReset.h"
#include "tests/support/FakeOperatorService.h"

namespace halltest {

constexpr int kWaitMs = 10000;

class HallFixture : public gctest::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        ASSERT_TRUE(service.start());
        Config::getInstance()->setPhoneIP(service.baseUrl());
        Config::getInstance()->setPCIP(service.baseUrl() + "pc/");
        engine::UrlRecorder::clear();
        registerGameScenes();
    }

    void TearDown() override {
        AssetsFixture::TearDown();
        LoadingScene::setGameSceneMaker(nullptr);
        engine::HttpClient::destroyInstance();
        QVHttpRequest::destroyInstance();
        PlatformInfo::destroyInstance();
        gctest::dropClientSettings();
        GameAudio::destroyInstance();
        engine::UrlRecorder::clear();
        service.stop();
    }

    // Steps frames until `done` holds or kWaitMs of real time have passed.
    bool frameUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }
    // Answers every HTTP request sent so far, stepping one frame for each reply that is ready (so
    // the manual clock moves no further than the replies need, however slow the service is).
    bool answerAll() {
        auto* http = engine::HttpClient::getInstance();
        while (http->pendingCount() > 0) {
            if (!http->waitForNext(kWaitMs)) return false;
            frame();
        }
        return true;
    }

    // Makes a scene the running one (it enters the stage at the next frame).
    void show(engine::Scene* next) {
        engine::Director::getInstance()->replaceScene(next);
        frame();
    }
    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

    // A tap at the centre of a widget, in design (world) points.
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size s = node->getContentSize();
        view()->tapAtDesignPoint(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
    }

    gcfake::FakeOperatorService service;
};

}  // namespace halltest
