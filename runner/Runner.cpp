/*
 * Turns the command line into one finished headless run. parseOptions fills an Options; run merges
 * the variables, reads the script, starts the demo services when asked, launches the application
 * and gives the frame loop a callback. That callback prints a screen when the running scene
 * changes and moves the script player on, whose final state decides the return value. The steps
 * depend on their order: the script is read before anything starts, the file folders are set
 * before the application is made, and the teardown goes from the player to the director, the
 * application and last the services.
 */
#include "runner/Runner.h"

#include <cstdlib>
#include <unistd.h>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoRoadScript.h"
#include "runner/DemoRunFolder.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "runner/ScriptPlayer.h"

namespace runner {

namespace {

const char* const kUsage =
    "usage: gameclient-runner [--assets DIR] [--data DIR] [--seconds N] [--quiet] [--all-nodes]\n"
    "                         [--script FILE] [--set NAME=VALUE]... [--demo] [--game KEY]\n";

// Asks the hall's own list of card games; demoVariables takes a game that is not in it as one of
// the arcade tab.
bool onCardTab(int game) {
    for (int i = 0; i < HALLMainSceneLayer::kCardGameCount; ++i)
        if (HALLMainSceneLayer::getGameID(true, i) == game) return true;
    return false;
}

std::string gameKeys() {
    std::string keys;
    for (int id = kFirstGameId; id <= kLastGameId; ++id) keys += (keys.empty() ? "" : ", ") + gameKeyOf(id);
    return keys;
}

// A stream leaves out trailing zeros: 300 gives "300 s" and 2.5 gives "2.5 s", where
// std::to_string would write "300.000000".
std::string secondsText(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

// A script file wins over the built-in road, so --demo with --script plays the file against the
// demo services. With neither, the result is true and `script` stays empty, which run takes as a
// run without a player. On failure `script` is left as it was.
bool readScript(const Options& options, const Variables& variables, std::optional<Script>& script, std::string& error) {
    Script s;
    if (!options.scriptFile.empty()) {
        if (!loadScript(options.scriptFile, variables, s, error)) return false;
    } else if (options.demo) {
        if (!demoRoad(options.gameKey, variables, s, error)) return false;
    } else {
        return true;
    }
    script = std::move(s);
    return true;
}

}  // namespace

std::string defaultDataDir() {
    // Only an absolute state folder counts, as the base-directory rules of the desktop say.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/gameclient-runner";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/gameclient-runner";
    // Neither: a folder of this user's own in the temporary folder, never one below the working
    // folder (which may be the source tree).
    const char* tmp = std::getenv("TMPDIR");
    // The user id keeps two users apart in a shared temporary folder: user 1000 without TMPDIR
    // gets "/tmp/gameclient-runner-1000".
    return std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/gameclient-runner-" + std::to_string(::getuid());
}

// Works from left to right on top of what `out` already holds, so a repeated option replaces its
// earlier value. After a false return `out` may hold the options read before the bad one. --help
// prints the usage and gives false as well.
bool parseOptions(int argc, char** argv, Options& out, std::ostream& err) {
    static const char* const kWithValue[] = {"--assets", "--data", "--seconds", "--script", "--set", "--game"};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        // The value is taken, and i moved past it, before the option is acted on. So in "--script
        // --demo" the second word is a file name and does not switch the demo on.
        for (const char* option : kWithValue) {
            if (a != option) continue;
            if (i + 1 >= argc) {
                err << "missing value for " << a << "\n";
                return false;
            }
            v = argv[++i];
        }
        if (a == "--assets") {
            out.assetsDir = v;
        } else if (a == "--data") {
            out.dataDir = v;
        } else if (a == "--seconds") {
            char* end = nullptr;
            const double seconds = std::strtod(v.c_str(), &end);
            // strtod stops at the first character it cannot use, so "3x" leaves *end at the "x"
            // and is refused. An empty text would pass that test with the value 0 and needs its
            // own.
            if (v.empty() || *end || seconds < 0) {
                err << "bad number of seconds: " << v << "\n";
                return false;
            }
            out.seconds = seconds;
        } else if (a == "--quiet") {
            out.dumpScreens = false;
        } else if (a == "--all-nodes") {
            out.dumpAllNodes = true;
        } else if (a == "--script") {
            out.scriptFile = v;
        } else if (a == "--set") {
            // Splits at the first "=", so a value may be empty or hold more of them: "a=b=c" sets
            // "a" to "b=c".
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                err << "--set takes NAME=VALUE, not " << v << "\n";
                return false;
            }
            out.variables[v.substr(0, eq)] = v.substr(eq + 1);
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--game") {
            if (!demo::gameOfKey(v)) {
                err << "unknown game " << v << " (games: " << gameKeys() << ")\n";
                return false;
            }
            out.gameKey = v;
            out.demo = true;  // the game of the demo: naming one asks for the demo
        } else if (a == "--help" || a == "-h") {
            err << kUsage;
            return false;
        } else {
            err << "unknown option " << a << "\n" << kUsage;
            return false;
        }
    }
    return true;
}

void dumpRunningScene(std::ostream& out, bool allNodes) {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s) {
        out << "(no scene)\n";
        return;
    }
    s->dumpTree(out, 0, !allNodes);
}

const char* demoRoadScript() { return kDemoRoadScript; }

// The whole road is parsed first and cut down afterwards, so a bad line or an unknown variable in
// another game's table part fails this game's road too.
bool demoRoad(const std::string& gameKey, const Variables& variables, Script& out, std::string& error) {
    Script road;
    if (!parseScript(kDemoRoadScript, "demo-road.txt", variables, road, error)) return false;
    const std::string played = demoTablePart(gameKey);
    out = selectParts(road, [&played](const std::string& part) {
        // For "texas" this keeps "table-texas" and drops "stay" and the other table parts. Actions
        // ahead of the first part have an empty part name and are kept.
        const bool atTable = part == kDemoStayPart || part.rfind(kDemoTablePartPrefix, 0) == 0;
        return !atTable || part == played;
    });
    return true;
}

const char* demoTablePart(const std::string& gameKey) {
    for (const DemoTablePart& t : kDemoTableParts)
        if (gameKey == t.gameKey) return t.part;
    return kDemoStayPart;
}

bool demoVariables(const std::string& gameKey, Variables& out, std::string& error) {
    const int game = demo::gameOfKey(gameKey);
    if (!game) {
        error = "unknown game " + gameKey + " (games: " + gameKeys() + ")";
        return false;
    }
    out["account"] = demo::kAccount;
    out["password"] = demo::kPassword;
    out["game"] = gameKey;
    out["game_id"] = std::to_string(game);
    out["tab_tag"] =
        std::to_string(onCardTab(game) ? HALLMainSceneLayer::BTN_CARD_TAB : HALLMainSceneLayer::BTN_ARCADE_TAB);
    // Buttons are found by tag, a base plus an id, so a script can write "#${game_tag}" as a step
    // of a node path.
    out["game_tag"] = std::to_string(HALLMainSceneLayer::kGameTag + game);
    out["room_tag"] = std::to_string(HALLMainSceneLayer::kRoomTag + demo::firstRoomOf(game));
    return true;
}

int run(const Options& options, const std::function<engine::Application*()>& entry, std::ostream& out,
        const FrameLoop& loop) {
    std::string error;
    Variables variables;
    if (options.demo && !demoVariables(options.gameKey, variables, error)) {
        out << error << "\n";
        return 2;
    }
    // Goes in after the demo's variables, so a --set of the same name wins.
    for (const auto& [name, value] : options.variables) variables[name] = value;
    std::optional<Script> script;
    if (!readScript(options, variables, script, error)) {
        out << error << "\n";
        return 2;
    }

    std::string assetsDir = options.assetsDir;
#ifdef GC_HAVE_DEMO_SERVICES
    // Both live until run returns, since the client may read from the folder and talk to the
    // services until its own teardown.
    DemoRunFolder demoFolder;
    std::unique_ptr<DemoServices> demo;
    if (options.demo) {
        demo = std::make_unique<DemoServices>();
        if (!demo->start(DemoServices::kOperatorPort, error, true)) {
            out << "cannot start the demo: " << error << "\n";
            return 1;
        }
        out << "demo operator service on http://127.0.0.1:" << demo->operatorPort() << "/, demo game server on "
            << "127.0.0.1:" << demo->gameServerPort() << ", game " << options.gameKey << "\n";
        // Another program (another demo, say) holds the port of the assets' address file: the
        // client reads this run's own address file instead.
        if (demo->operatorPort() != DemoServices::kOperatorPort) {
            if (!demoFolder.make(options.dataDir, error) ||
                !demoFolder.makeAssetsView(options.assetsDir, demo->operatorPort(), assetsDir, error)) {
                out << "cannot start the demo: " << error << "\n";
                return 1;
            }
            out << "port " << DemoServices::kOperatorPort << " is taken: the client reads the operator's address from "
                << assetsDir << "/config.json\n";
        }
    }
#else
    if (options.demo) {
        out << "this runner was built without the demo services (they come with the tests: GC_BUILD_TESTS=ON)\n";
        return 1;
    }
#endif

    // Set before entry and launch, so file access during the start already goes to these folders.
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(assetsDir);
    files->setWritablePath(options.dataDir);

    // run owns the application from here on: it is deleted when the launch fails, and otherwise at
    // the end.
    engine::Application* app = entry();
    if (!app) {
        out << "the entry made no application\n";
        return 1;
    }
    if (!app->launch()) {
        out << "launch failed\n";
        delete app;
        return 1;
    }
    std::unique_ptr<ScriptPlayer> player;
    if (script) player = std::make_unique<ScriptPlayer>(std::move(*script), out, options.dumpScreens);

    auto* director = engine::Director::getInstance();
    // The optional tells "--seconds 0" from no --seconds: 0 goes to the loop as given, and only a
    // missing value takes a default.
    const double seconds = options.seconds.value_or(player ? kDefaultScriptSeconds : kDefaultSeconds);
    engine::Scene* shown = nullptr;
    // Scenes are told apart by pointer, and `shown` starts as null, so the first scene is printed
    // too. The dump comes before the player's step, so it shows the screen as it was before the
    // script acted on it in this frame.
    const auto afterFrame = [&] {
        engine::Scene* now = director->getRunningScene();
        if (now != shown) {
            shown = now;
            if (options.dumpScreens) {
                out << "=== screen at " << director->getTotalTime() << " s ===\n";
                dumpRunningScene(out, options.dumpAllNodes);
                out.flush();
            }
        }
        // Once the script is done or has failed, ending the director stops the loop ahead of the
        // time limit.
        if (player && player->onFrame(director->getDeltaTime()) != ScriptPlayer::State::Playing) director->end();
    };
    if (loop) {
        loop(seconds, afterFrame);
    } else {
        director->runRealTime(seconds, afterFrame);
    }

    int result = 0;
    if (player) {
        // Still playing after the loop means the script was cut short. If the director has not
        // ended, the time limit is the reason left. The state is read again below, because abort
        // may have changed it.
        if (player->state() == ScriptPlayer::State::Playing)
            player->abort(director->isEnded() ? "the client ended before the script did"
                                              : "the run's time (" + secondsText(seconds) + ") is up");
        if (player->state() == ScriptPlayer::State::Failed) {
            result = 1;
        } else if (options.dumpScreens) {
            out << "script played to its end\n";
        }
    }
    if (options.dumpScreens) {
        out << "=== last screen ===\n";
        dumpRunningScene(out, options.dumpAllNodes);
    }
    // The player goes before the director it works with, and the application outlives the
    // director.
    player.reset();
    engine::Director::destroyInstance();
    delete app;
#ifdef GC_HAVE_DEMO_SERVICES
    // Stopped only now, so the client has its servers up to the end of its teardown.
    if (demo) {
        demo->stop();
        demo->printRecord(out);
    }
#endif
    return result;
}

}  // namespace runner
