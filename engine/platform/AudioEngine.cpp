#include "engine/platform/AudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
AudioEngine* g_instance = nullptr;
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_instance) g_instance = new AudioEngine();
    return g_instance;
}

void AudioEngine::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (!FileUtils::getInstance()->isFileExist(file)) {
        if (missingLogged_.insert(file).second) engine::log("AudioEngine: cannot find %s", file.c_str());
        return INVALID_AUDIO_ID;
    }
    int id = nextId_++;
    sounds_[id] = AudioState::Playing;
    history_.push_back({id, file, loop, std::clamp(volume, 0.0f, 1.0f)});
    return id;
}

void AudioEngine::pause(int id) {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) it->second = AudioState::Paused;
}

void AudioEngine::resume(int id) {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) it->second = AudioState::Playing;
}

void AudioEngine::stop(int id) { sounds_.erase(id); }

void AudioEngine::pauseAll() {
    for (auto& entry : sounds_) entry.second = AudioState::Paused;
}

void AudioEngine::resumeAll() {
    for (auto& entry : sounds_) entry.second = AudioState::Playing;
}

void AudioEngine::stopAll() { sounds_.clear(); }

AudioState AudioEngine::getState(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? AudioState::None : it->second;
}

}  // namespace engine
