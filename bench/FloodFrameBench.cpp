// The longest frame while a game server floods the client: a game's screen (the plain session
// screen, with its session delegate) is connected to a sender thread on 127.0.0.1 that writes
// warnings and heartbeat replies as fast as the socket takes them, and the main thread runs full
// Director::step frames (the kinds of flood below), 2 ms apart so that the socket is full at each. Reported over 600 frames a
// run: the longest frame, the 99th percentile and the median, in milliseconds of wall time (the
// goal: the longest at most 4 ms), and the longest and 99th percentile of the main thread's own
// processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "bench/BenchScreen.h"
#include "bench/LoopbackSender.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "games/GameSceneFactory.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/LoopbackSockets.h"

namespace {

constexpr int kFrames = 600;

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Argument 0: the shortest warnings ("254@w"), so that each frame meets the message budget.
// Argument 1: nine warnings of about 45 bytes and a heartbeat reply, so that each frame meets the
// byte budget.
std::string floodBlock(int kind) {
    std::string block;
    for (int i = 0; i < 1000; ++i) {
        if (kind == 0) {
            block += "254@w";
        } else {
            block += (i % 10 == 9) ? std::string("250@") : "254@the table is closing for maintenance " + std::to_string(i);
        }
        block += '\0';
    }
    return block;
}

void BM_LongestFrameWhileAServerFloods(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto* director = benchsupport::setUpScreens();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PublicRes.plist", "PublicRes.png");

    const int listenFd = gcfake::openLoopbackListener(0, 1);
    if (listenFd < 0) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    auto* info = PlatformInfo::getInstance();
    info->setIp("127.0.0.1");
    info->setPort(gcfake::localPort(listenFd));
    info->setRoomID("7");
    info->setAccount("alice");
    info->setSerialID("key-1");

    const std::string block = floodBlock(int(state.range(0)));
    std::atomic<bool> stop{false};
    std::thread sender(benchsupport::sendUntilStopped, listenFd, std::cref(block), std::cref(stop));

    director->runWithScene(createGameScene(1));
    director->step(0);
    for (int i = 0; i < 100000 && !SocketServer::sharedDelegate()->isConnected(); ++i) director->step(0);
    if (!SocketServer::sharedDelegate()->isConnected()) state.SkipWithError("no connection");

    // Wall time and the main thread's own processor time of each frame: on a busy machine the
    // first also holds the time the thread waited for a processor.
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        for (int i = 0; i < kFrames && SocketServer::sharedDelegate()->isConnected(); ++i) {
            // Between frames the sender fills the socket, as it does in the 16 ms of a real frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const double c0 = threadMilliseconds();
            const auto t0 = Clock::now();
            director->step(1.0f / 60);
            wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            cpu.push_back(threadMilliseconds() - c0);
        }
    }
    if (!SocketServer::sharedDelegate()->isConnected()) state.SkipWithError("the connection ended");
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    if (!wall.empty()) {
        state.counters["longest_ms"] = wall.back();
        state.counters["p99_ms"] = wall[wall.size() * 99 / 100];
        state.counters["median_ms"] = wall[wall.size() / 2];
        state.counters["longest_cpu_ms"] = cpu.back();
        state.counters["p99_cpu_ms"] = cpu[cpu.size() * 99 / 100];
    }

    stop = true;
    sender.join();
    SocketServer::destroyInstance();
    ::close(listenFd);
    benchsupport::tearDownScreens();
    PlatformInfo::destroyInstance();
}

BENCHMARK(BM_LongestFrameWhileAServerFloods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
