#include "engine/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestDir.h"
#include "engine/base/Log.h"

using engine::AudioEngine;
using engine::AudioState;

namespace {
// Sound files found through a search path, as the screens name them.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::makeDirectories(dir.file("Sound"));
        PlatformTestDir::write(dir.file("Sound/music.mp3"), "x");
        PlatformTestDir::write(dir.file("Sound/click.mp3"), "x");
        engine::FileUtils::getInstance()->setResourceRoot(dir.path());
        engine::FileUtils::getInstance()->setSearchPaths({"Sound"});
    }
    void TearDown() override { AudioEngine::destroyInstance(); }
    PlatformTestDir dir;
};
}  // namespace

TEST_F(AudioEngineTest, PlaysAreRecordedWithTheirIdsInCallOrder) {
    auto* audio = AudioEngine::getInstance();
    int music = audio->play2d("music.mp3", true, 0.4f);
    int click = audio->play2d("click.mp3");
    int loud = audio->play2d("click.mp3", false, 3.0f);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(click, 1);
    EXPECT_EQ(loud, 2);
    ASSERT_EQ(audio->history().size(), 3u);
    EXPECT_EQ(audio->history()[0].id, music);
    EXPECT_EQ(audio->history()[0].file, "music.mp3");
    EXPECT_TRUE(audio->history()[0].loop);
    EXPECT_FLOAT_EQ(audio->history()[0].volume, 0.4f);
    EXPECT_FALSE(audio->history()[1].loop);
    EXPECT_FLOAT_EQ(audio->history()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio->history()[2].volume, 1.0f) << "volumes are clamped to [0, 1]";
    EXPECT_EQ(audio->getState(music), AudioState::Playing);
    audio->clearHistory();
    EXPECT_TRUE(audio->history().empty());
    EXPECT_EQ(audio->getState(music), AudioState::Playing) << "clearing the history stops nothing";
}

TEST_F(AudioEngineTest, AMissingFileGivesTheInvalidIdAndIsNotRecorded) {
    engine::LogCapture log;
    auto* audio = AudioEngine::getInstance();
    EXPECT_EQ(audio->play2d("nothere.mp3", true, 1.0f), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::INVALID_AUDIO_ID, -1);
    EXPECT_TRUE(audio->history().empty());
    EXPECT_TRUE(log.contains("nothere.mp3"));
    audio->pause(-1);
    audio->resume(-1);
    audio->stop(-1);
    EXPECT_EQ(audio->getState(-1), AudioState::None);
}

// A screen plays the same effects again and again: a missing file is logged the first time its
// name is asked for, each name once, and a file that appears later plays.
TEST_F(AudioEngineTest, AMissingFileIsLoggedOncePerName) {
    engine::LogCapture log;
    auto* audio = AudioEngine::getInstance();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->play2d("nothere.mp3"), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(audio->play2d("Sound/gone.mp3", true), AudioEngine::INVALID_AUDIO_ID);
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"AudioEngine: cannot find nothere.mp3",
                                                     "AudioEngine: cannot find Sound/gone.mp3"}));

    PlatformTestDir::write(dir.file("Sound/nothere.mp3"), "x");
    EXPECT_EQ(audio->play2d("nothere.mp3"), 0);
    EXPECT_EQ(log.lines().size(), 2u);

    // A new instance (the application's next start) tells again.
    AudioEngine::destroyInstance();
    EXPECT_EQ(AudioEngine::getInstance()->play2d("Sound/gone.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(AudioEngineTest, PauseResumeAndStopChangeOneSound) {
    auto* audio = AudioEngine::getInstance();
    int a = audio->play2d("music.mp3", true);
    int b = audio->play2d("click.mp3");
    audio->pause(a);
    EXPECT_EQ(audio->getState(a), AudioState::Paused);
    EXPECT_EQ(audio->getState(b), AudioState::Playing);
    audio->resume(a);
    EXPECT_EQ(audio->getState(a), AudioState::Playing);
    audio->stop(a);
    EXPECT_EQ(audio->getState(a), AudioState::None);
    audio->resume(a);
    EXPECT_EQ(audio->getState(a), AudioState::None) << "a stopped sound stays stopped";
    EXPECT_EQ(audio->getState(b), AudioState::Playing);
    EXPECT_EQ(audio->getState(99), AudioState::None);
}

TEST_F(AudioEngineTest, AllCallsChangeEverySound) {
    auto* audio = AudioEngine::getInstance();
    int a = audio->play2d("music.mp3", true);
    int b = audio->play2d("click.mp3");
    audio->pause(b);
    audio->pauseAll();
    EXPECT_EQ(audio->getState(a), AudioState::Paused);
    EXPECT_EQ(audio->getState(b), AudioState::Paused);
    audio->resumeAll();
    EXPECT_EQ(audio->getState(a), AudioState::Playing);
    EXPECT_EQ(audio->getState(b), AudioState::Playing);
    audio->stopAll();
    EXPECT_EQ(audio->getState(a), AudioState::None);
    EXPECT_EQ(audio->getState(b), AudioState::None);
    EXPECT_EQ(audio->history().size(), 2u) << "the history keeps what was played";
    EXPECT_EQ(audio->play2d("click.mp3"), 2) << "ids are not reused";
}

TEST_F(AudioEngineTest, ANewInstanceStartsAfresh) {
    AudioEngine::getInstance()->play2d("music.mp3", true);
    AudioEngine::destroyInstance();
    auto* audio = AudioEngine::getInstance();
    EXPECT_TRUE(audio->history().empty());
    EXPECT_EQ(audio->getState(0), AudioState::None);
}
