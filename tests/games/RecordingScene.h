// A test double of a game's scene: every report it gets is kept in `calls` as a line, its name and
// then each value, texts as they are and numbers as %g prints them ("onCallScore 1 15",
// "onWarning Careful 0", "startHeartBeat 1"). `RecordingSceneOf<Callback>` is the scene of one
// game: the game's own double derives from it and records the reports of the game's callback
// interface with `record`; the session's reports are recorded here.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "games/session/GameSessionDelegate.h"

namespace gctest {

class RecordedCalls {
public:
    std::vector<std::string> calls;

protected:
    // Keeps the line "name value value ...".
    template <class... Values>
    void record(const char* name, const Values&... values) {
        std::string line = name;
        (append(line, values), ...);
        calls.push_back(std::move(line));
    }

private:
    static void append(std::string& line, const std::string& text) { line += " " + text; }
    static void append(std::string& line, double value) {
        char text[32];
        std::snprintf(text, sizeof text, " %g", value);
        line += text;
    }
};

template <class Callback>
class RecordingSceneOf : public Callback, public IGameSessionCallback, public RecordedCalls {
public:
    // Reached only through the game's own interface (the delegate relays them).
    void onSessionWarning(const std::string& text, bool) override { record("onSessionWarning", text); }
    void onSessionMarquee(const std::string& text, int) override { record("onSessionMarquee", text); }
    void startHeartBeat(int beatsAtOnce) override { record("startHeartBeat", beatsAtOnce); }
    void stopHeartBeat() override { record("stopHeartBeat"); }
};

}  // namespace gctest
