// The desktop runner: plays the part of the engine's platform glue on Linux. It points file access
// at the assets and the stored-settings folder, creates the view, calls the system's entry,
// launches the application and runs frames in real time, headless, printing each screen as a
// readable tree when it comes. It can play a script of player actions on the running client
// (runner/Script.h) and start demo services on 127.0.0.1 for the client to talk to
// (runner/DemoServices.h), with a built-in script that walks the road of a player through them.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "runner/Script.h"

namespace engine {
class Application;
}

namespace runner {

// The stored-settings folder when no --data is given: "gameclient-runner" in the per-user state
// folder ($XDG_STATE_HOME, else ~/.local/state), so runs never write into the source tree;
// "gameclient-runner-<uid>" in the temporary folder ($TMPDIR, else /tmp) when neither is known.
// Created when missing.
std::string defaultDataDir();

struct Options {
    std::string assetsDir = "assets";
    std::string dataDir = defaultDataDir();
    std::optional<double> seconds;  // seconds to run at most; 3 by default, 300 with a script
    bool dumpScreens = true;
    bool dumpAllNodes = false;      // include hidden nodes in dumps
    std::string scriptFile;         // a script to play; with --demo and none, the built-in one
    bool demo = false;              // start the demo services
    std::string gameKey = "niuniu"; // the game whose room list the built-in script opens (--game: also demo)
    Variables variables;            // --set NAME=VALUE, for "${NAME}" in scripts
};

// Seconds a run lasts at most without --seconds.
constexpr double kDefaultSeconds = 3;
constexpr double kDefaultScriptSeconds = 300;

// Parses the command line; returns false (and prints usage or the fault to `err`) on a bad argument.
bool parseOptions(int argc, char** argv, Options& out, std::ostream& err);

// Prints the running scene as a readable tree.
void dumpRunningScene(std::ostream& out, bool allNodes);

// The built-in script of --demo (runner/scripts/demo-road.txt, taken in when the runner is built).
const char* demoRoadScript();
// The parts of the built-in script that are played for one game only. A game of kDemoTableParts
// plays its own table part there, the hands the demo game server deals it; every other game plays
// the part "stay" (a few heartbeats at its table) in its place. Every part whose name begins with
// "table-" is a table part.
struct DemoTablePart {
    const char* gameKey;
    const char* part;
};
constexpr DemoTablePart kDemoTableParts[] = {
    {"niuniu", "table-niuniu"},
    {"yeyeye", "table-yeyeye"},
    {"texas", "table-texas"},
    {"showhand", "table-showhand"},
    {"fishing", "table-fishing"},
    {"shuihu", "table-shuihu"},
    {"jinhua", "table-jinhua"},
    {"baccarat", "table-baccarat"},
    {"ddche", "table-ddche"},
    {"ffniao", "table-ffniao"},
    {"dizhu", "table-dizhu"},
    {"niuniu2", "table-niuniu2"},
    {"uupan", "table-uupan"},
    {"ssgoo", "table-ssgoo"},
};
constexpr const char* kDemoTablePartPrefix = "table-";
constexpr const char* kDemoStayPart = "stay";
// The part a game plays at its table: its table part, or "stay".
const char* demoTablePart(const std::string& gameKey);
// The built-in road for a game (its variables from demoVariables): every part but the table
// parts and "stay", and of those the one demoTablePart gives. False, with the reason, when it does not read.
bool demoRoad(const std::string& gameKey, const Variables& variables, Script& out, std::string& error);
// The variables --demo gives scripts: account, password, game (the key), game_id, tab_tag (the
// hall tab of the game), game_tag (its button) and room_tag (its first room's button). False, with
// the reason, for an unknown game key.
bool demoVariables(const std::string& gameKey, Variables& out, std::string& error);

// Runs frames until `maxSeconds` have passed or the director ends, calling `afterFrame` after each.
using FrameLoop = std::function<void(double maxSeconds, const std::function<void()>& afterFrame)>;

// Runs the application made by `entry` until the time is up, the director ends or the script is
// played. Returns 0, 1 when the script failed or the client or the demo did not start, 2 when the
// script cannot be read. `loop` runs the frames: the director's real-time loop when empty.
int run(const Options& options, const std::function<engine::Application*()>& entry, std::ostream& out,
        const FrameLoop& loop = {});

}  // namespace runner
