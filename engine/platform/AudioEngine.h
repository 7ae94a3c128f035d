// The engine's audio engine. The stand-in plays no sound: it records every play (file, loop flag,
// volume, id) and keeps the state of each sound, for tests to look at.
//
// A sound stays playing until it is stopped (the stand-in knows no durations, so a sound that is
// not looped never ends by itself); stop() and stopAll() forget it. Background music is a looped
// play like any other. Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class AudioState {
    None,     // no such sound: never played, stopped, or an invalid id
    Playing,
    Paused,
};

struct PlayRecord {
    int id;
    std::string file;  // as given to play2d
    bool loop;
    float volume;      // clamped to [0, 1]
};

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    static AudioEngine* getInstance();
    static void destroyInstance();

    // Plays a file found through FileUtils' search paths; gives the new sound's id (0, 1, 2 ...),
    // or INVALID_AUDIO_ID (not recorded) when no search path holds the file. A missing file is
    // logged the first time its name is asked for, not at every play (screens play the same
    // effects again and again); the file is looked for at every play, so one that appears later
    // plays.
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f);

    // Calls on an id that is not playing / paused / known do nothing.
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void pauseAll();
    void resumeAll();
    void stopAll();

    AudioState getState(int id) const;

    // Every successful play2d since the start or the last clearHistory(), in call order.
    const std::vector<PlayRecord>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    AudioEngine() = default;

    int nextId_ = 0;
    std::map<int, AudioState> sounds_;  // sounds playing or paused
    std::vector<PlayRecord> history_;
    std::set<std::string> missingLogged_;  // names already logged as missing
};

}  // namespace engine
