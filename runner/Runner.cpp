#include "runner/Runner.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace runner {

bool parseOptions(int argc, char** argv, Options& out, std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                err << "missing value for " << what << "\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--assets") {
            const char* v = value("--assets");
            if (!v) return false;
            out.assetsDir = v;
        } else if (a == "--data") {
            const char* v = value("--data");
            if (!v) return false;
            out.dataDir = v;
        } else if (a == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return false;
            char* end = nullptr;
            out.seconds = std::strtod(v, &end);
            if (!end || *end || out.seconds < 0) {
                err << "bad number of seconds: " << v << "\n";
                return false;
            }
        } else if (a == "--quiet") {
            out.dumpScreens = false;
        } else if (a == "--all-nodes") {
            out.dumpAllNodes = true;
        } else if (a == "--help" || a == "-h") {
            err << "usage: gameclient-runner [--assets DIR] [--data DIR] [--seconds N] [--quiet] [--all-nodes]\n";
            return false;
        } else {
            err << "unknown option " << a << "\n";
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

int run(const Options& options, const std::function<engine::Application*()>& entry, std::ostream& out) {
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options.assetsDir);
    files->setWritablePath(options.dataDir);

    engine::Application* app = entry();
    if (!app) {
        out << "the entry made no application\n";
        return 1;
    }
    if (!app->launch()) {
        out << "launch failed\n";
        return 1;
    }
    auto* director = engine::Director::getInstance();
    engine::Scene* shown = nullptr;
    director->runRealTime(options.seconds, [&] {
        engine::Scene* now = director->getRunningScene();
        if (now != shown) {
            shown = now;
            if (options.dumpScreens) {
                out << "=== screen at " << director->getTotalTime() << " s ===\n";
                dumpRunningScene(out, options.dumpAllNodes);
                out.flush();
            }
        }
    });
    if (options.dumpScreens) {
        out << "=== last screen ===\n";
        dumpRunningScene(out, options.dumpAllNodes);
    }
    engine::Director::destroyInstance();
    delete app;
    return 0;
}

}  // namespace runner
