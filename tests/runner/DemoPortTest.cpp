// The demo when another program holds the port of the assets' server-address file (another demo
// run, say): the runner starts its operator service on a free port, points the client at it
// through an address file of the run's own, plays the road's login and hall on the whole client,
// and leaves the assets and the data folder as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/Entry.h"
#include "app/GameApplication.h"
#include "core/util/Base64.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"
#include "runner/DemoRunFolder.h"
#include "runner/DemoServices.h"
#include "runner/Runner.h"
#include "tests/support/LoopbackSockets.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Frames of 1/60 s with a real millisecond between them, so the HTTP replies keep up.
void realishClock(double maxSeconds, const std::function<void()>& afterFrame) {
    auto* d = engine::Director::getInstance();
    for (double t = 0; t < maxSeconds && !d->isEnded(); t += 1.0 / 60) {
        d->step(1.0f / 60);
        afterFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(DemoRunFolder, TheAddressFileNamesThePortInEveryAddress) {
    const std::string text = runner::DemoRunFolder::addressFileText(40123);
    const std::string json = base64_decode(text);
    const std::string address = "\"http://127.0.0.1:40123/\"";
    for (const char* key : {"\"phoneIP\":", "\"pcIP\":", "\"BYphoneIP\":", "\"BYpcIP\":"})
        EXPECT_NE(json.find(key + address), std::string::npos) << key << " in " << json;
}

TEST(DemoPort, ATakenOperatorPortMovesTheDemoAndTheClientFollows) {
    // Held by this test, or already by another program: taken either way.
    const int holder = gcfake::openLoopbackListener(runner::DemoServices::kOperatorPort, 1);
    char tmpl[] = "/tmp/gc-demo-port-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const fs::path assets = fs::path(GC_SOURCE_DIR) / "assets";
    const std::string addressFile = readAll(assets / "config.json");

    runner::Options options;
    options.demo = true;
    options.dumpScreens = false;
    options.assetsDir = assets.string();
    options.dataDir = dir + "/data";
    options.scriptFile = dir + "/login.txt";
    // The road's login and the hall's first notice: both come from the operator service.
    std::ofstream(options.scriptFile) << "timeout 20\n"
                                         "tap Button_close\n"
                                         "tap TextField_username\nerase\ntype ${account}\n"
                                         "tap TextField_password\nerase\ntype ${password}\n"
                                         "gone #8765\n"
                                         "tap Panel_loginkuang/#1000\n"
                                         "tap Button_close\n"
                                         "print\n";
    std::ostringstream out;
    const int code = runner::run(options, [] { return gameclient_app_init(); }, out, realishClock);
    engine::HttpClient::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::ProtectedStore::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    if (holder >= 0) ::close(holder);

    EXPECT_EQ(code, 0) << out.str();
    EXPECT_NE(out.str().find("port 8088 is taken: the client reads the operator's address from " + options.dataDir +
                             "/demo-run-"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("POST /data/login.ashx"), std::string::npos) << out.str();
    EXPECT_EQ(readAll(assets / "config.json"), addressFile);
    // The run's own folder went with the run; the client's stored settings stay.
    for (const auto& entry : fs::directory_iterator(options.dataDir))
        EXPECT_EQ(entry.path().filename().string().rfind("demo-run-", 0), std::string::npos) << entry.path();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
