/*
 * Tracks the background music by engine id and by path: the id picks between resuming and playing
 * afresh, and the path lets music requested while disabled start later. Effects keep no id.
 */
#include "core/audio/GameAudio.h"

#include "engine/platform/AudioEngine.h"

namespace {
GameAudio* g_instance = nullptr;
constexpr float kMusicVolume = 0.4f;
constexpr float kEffectVolume = 1.0f;
// Must equal the header's initial -1, or a pause before any music would hand the engine an id it
// never gave out.
constexpr int kNoMusic = engine::AudioEngine::INVALID_AUDIO_ID;

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

GameAudio* GameAudio::getInstance() {
    if (!g_instance) g_instance = new GameAudio();
    return g_instance;
}

void GameAudio::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void GameAudio::playMusic(const std::string& path, bool loop, float /*volume*/) {
    rememberedMusic_ = path;
    musicLoop_ = loop;
    // With music disabled this drops the previous id, so enabling it later starts the new path
    // instead of resuming the old track.
    currentMusic_ = musicEnabled_ ? audio()->play2d(path, loop, kMusicVolume) : kNoMusic;
}

void GameAudio::playEffect(const std::string& path, bool loop, float /*volume*/) {
    if (effectsEnabled_ && effectsActive_) audio()->play2d(path, loop, kEffectVolume);
}

void GameAudio::pauseMusic() {
    if (currentMusic_ != kNoMusic) audio()->pause(currentMusic_);
}

void GameAudio::resumeMusic() {
    if (!musicEnabled_) return;
    if (currentMusic_ == kNoMusic) {
        if (!rememberedMusic_.empty()) currentMusic_ = audio()->play2d(rememberedMusic_, musicLoop_, kMusicVolume);
    } else {
        audio()->resume(currentMusic_);
    }
}

void GameAudio::stopMusic() {
    if (currentMusic_ != kNoMusic) audio()->stop(currentMusic_);
}

void GameAudio::setMusicEnable(bool on) {
    // Set before the call below, since resumeMusic returns at once while the flag is off.
    musicEnabled_ = on;
    if (on)
        resumeMusic();
    else
        pauseMusic();
}

void GameAudio::setEffectEnable(bool on) { effectsEnabled_ = on; }

void GameAudio::stopAll() {
    audio()->stopAll();
    // Clearing only the id would let resumeMusic replay the remembered path.
    currentMusic_ = kNoMusic;
    rememberedMusic_.clear();
}
