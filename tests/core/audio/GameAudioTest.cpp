#include "core/audio/GameAudio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;

class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gc-audio-XXXXXX";
        dir_ = mkdtemp(tmpl);
        for (const char* name : {"bg.mp3", "other.mp3", "click.wav"}) std::ofstream(dir_ + "/" + name) << "x";
        engine::FileUtils::getInstance()->setResourceRoot(dir_);
    }
    void TearDown() override {
        GameAudio::destroyInstance();
        AudioEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    static GameAudio* audio() { return GameAudio::getInstance(); }
    static AudioEngine* engineAudio() { return AudioEngine::getInstance(); }
    static const std::vector<engine::PlayRecord>& plays() { return engineAudio()->history(); }

    std::string dir_;
};

TEST_F(GameAudioTest, PlaysAtTheFixedVolumesWithTheCallersLoopFlag) {
    audio()->playMusic("bg.mp3", true, 1.0f);
    audio()->playEffect("click.wav", false, 0.1f);
    audio()->playEffect("click.wav", true, 0.5f);
    ASSERT_EQ(plays().size(), 3u);
    EXPECT_EQ(plays()[0].file, "bg.mp3");
    EXPECT_TRUE(plays()[0].loop);
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.4f);
    EXPECT_FALSE(plays()[1].loop);
    EXPECT_FLOAT_EQ(plays()[1].volume, 1.0f);
    EXPECT_TRUE(plays()[2].loop);
    EXPECT_FLOAT_EQ(plays()[2].volume, 1.0f);
}

// Music asked for while the switch is off starts, from the beginning, when the player turns it on;
// turning it off and on again pauses and resumes that same music.
TEST_F(GameAudioTest, TheMusicSwitchPlaysTheRememberedMusic) {
    audio()->setMusicEnable(false);
    audio()->playMusic("bg.mp3", false, 1.0f);
    EXPECT_TRUE(plays().empty());

    audio()->setMusicEnable(true);
    ASSERT_EQ(plays().size(), 1u);
    const int id = plays()[0].id;
    EXPECT_EQ(plays()[0].file, "bg.mp3");
    EXPECT_FALSE(plays()[0].loop);
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.4f);

    audio()->setMusicEnable(false);
    EXPECT_EQ(engineAudio()->getState(id), AudioState::Paused);
    audio()->setMusicEnable(true);
    EXPECT_EQ(engineAudio()->getState(id), AudioState::Playing);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(GameAudioTest, StopAllForgetsTheMusic) {
    audio()->playMusic("bg.mp3");
    audio()->playEffect("click.wav", true);
    audio()->stopAll();
    EXPECT_EQ(engineAudio()->getState(plays()[0].id), AudioState::None);
    EXPECT_EQ(engineAudio()->getState(plays()[1].id), AudioState::None);
    audio()->setMusicEnable(false);
    audio()->setMusicEnable(true);
    audio()->resumeMusic();
    EXPECT_EQ(plays().size(), 2u);
}

// The app's trip to the background: music paused, new effects refused; both back afterwards.
TEST_F(GameAudioTest, InTheBackgroundEffectsAreRefusedAndMusicPauses) {
    audio()->playMusic("bg.mp3");
    const int music = plays()[0].id;
    audio()->pauseMusic();
    audio()->pauseEffect();
    EXPECT_EQ(engineAudio()->getState(music), AudioState::Paused);
    audio()->playEffect("click.wav");
    EXPECT_EQ(plays().size(), 1u);

    audio()->resumeMusic();
    audio()->resumeEffect();
    EXPECT_EQ(engineAudio()->getState(music), AudioState::Playing);
    audio()->playEffect("click.wav");
    EXPECT_EQ(plays().size(), 2u);

    // With music switched off, the way back starts nothing.
    audio()->setMusicEnable(false);
    audio()->pauseMusic();
    audio()->resumeMusic();
    EXPECT_EQ(engineAudio()->getState(music), AudioState::Paused);
    EXPECT_EQ(plays().size(), 2u);
}

TEST_F(GameAudioTest, TheEffectSwitchRefusesNewEffectsOnly) {
    audio()->playEffect("click.wav", true);
    audio()->setEffectEnable(false);
    audio()->playEffect("click.wav");
    EXPECT_EQ(plays().size(), 1u);
    EXPECT_EQ(engineAudio()->getState(plays()[0].id), AudioState::Playing);
    EXPECT_FALSE(audio()->getEffectEnable());

    // The switches are not stored: the next start has both on.
    audio()->setMusicEnable(false);
    GameAudio::destroyInstance();
    EXPECT_TRUE(audio()->getEffectEnable());
    EXPECT_TRUE(audio()->getMusicEnable());
}

TEST_F(GameAudioTest, AMusicThatCannotPlayLeavesNothingToPauseOrResume) {
    audio()->playMusic("other.mp3");
    audio()->playMusic("missing.mp3");
    audio()->pauseMusic();
    audio()->resumeMusic();
    audio()->stopMusic();
    ASSERT_EQ(plays().size(), 1u);
    // The earlier music is not stopped by the later call, nor touched by the pause.
    EXPECT_EQ(engineAudio()->getState(plays()[0].id), AudioState::Playing);
}

}  // namespace
