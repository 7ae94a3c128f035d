// The desktop runner: plays the part of the engine's platform glue on Linux. It points file access
// at the assets and the stored-settings folder, creates the view, calls the system's entry,
// launches the application and runs frames in real time, headless, printing each screen as a
// readable tree when it comes.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class Application;
}

namespace runner {

struct Options {
    std::string assetsDir = "assets";
    std::string dataDir = "userdata";
    double seconds = 3.0;
    bool dumpScreens = true;
    bool dumpAllNodes = false;  // include hidden nodes in dumps
};

// Parses the command line; returns false (and prints usage to `err`) on a bad argument.
bool parseOptions(int argc, char** argv, Options& out, std::ostream& err);

// Prints the running scene as a readable tree.
void dumpRunningScene(std::ostream& out, bool allNodes);

// Runs the application made by `entry` until the time is up or the director ends.
int run(const Options& options, const std::function<engine::Application*()>& entry, std::ostream& out);

}  // namespace runner
