/*
 * Prepares one process for fuzzing and then drives the engine by hand, on the caller's thread.
 * setUpOnce has to run first, because the scratch path, the director and the view used by the
 * other functions come from it. A session run puts a scene on the stage, lets the loopback peer
 * take the client's connection, and feeds the input's texts straight to the scene's delegate
 * rather than through the socket. Client and server end share one thread, so waits on the peer's
 * side step the director to let the client make progress.
 */
#include "fuzz/FuzzSupport.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "games/session/GameSessionScene.h"
#include "lobby/PlatformInfo.h"
#include "tests/support/LoopbackSockets.h"

namespace gcfuzz {

namespace {

// Empty until setUpOnce has made the folder, and without a trailing slash afterwards, so users add
// their own separator.
std::string g_scratch;

void removeScratch() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which matters in an
    // exit handler.
    if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;

    const char* keepLog = std::getenv("GC_FUZZ_LOG");
    if (!keepLog || std::string(keepLog) != "1") engine::setLogSink([](const std::string&) {});

    const char* tmp = std::getenv("TMPDIR");
    // With TMPDIR unset or empty this gives "/tmp/gc-fuzz-XXXXXX". mkdtemp overwrites the six X in
    // place, so the same string then holds the real path.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gc-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    g_scratch = pattern;
    std::atexit(removeScratch);

    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(GC_SOURCE_DIR "/assets");
    files->setSearchPaths({"BackGround", "Csb", "Csi", "Fnt", "Public", "Sound", "GameHall", "Benz", "Animal"});
    // Lies inside the scratch folder, so whatever is written there goes when removeScratch runs.
    files->setWritablePath(g_scratch + "/userdata/");

    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("fuzz");
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    director->runWithScene(engine::Scene::create());
    director->step(0);
}

// std::abort runs no atexit handlers, so after a fault the scratch folder stays on disk.
void fault(const char* what) {
    std::fprintf(stderr, "fuzz target fault: %s\n", what);
    std::abort();
}

const std::string& scratchDir() { return g_scratch; }

std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = g_scratch + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // Closing flushes the buffered bytes, so a write that fails only at that point still shows in
    // the stream state tested next.
    out.close();
    if (!out) std::abort();  // the scratch folder must be writable, or the run proves nothing
    return path;
}

void runFrames(int frames, float dt) {
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->step(dt);
}

void showScene(engine::Scene* scene) {
    auto* director = engine::Director::getInstance();
    director->replaceScene(scene);
    director->step(0);
}

void clearStage() { showScene(engine::Scene::create()); }

LoopbackPeer::LoopbackPeer() {
    // Port 0 lets the system choose a free port, which is why the number is read back from the
    // socket below.
    listen_ = gcfake::openLoopbackListener(0, 16);
    if (listen_ < 0) std::abort();
    port_ = gcfake::localPort(listen_);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    if (listen_ >= 0) ::close(listen_);
}

// Succeeds only when a pass finds nothing more pending while a connection is held. With A and B
// waiting, the first pass takes A, the second closes A and keeps B, and the third finds none and
// returns true.
bool LoopbackPeer::accept() {
    hangUp();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
        // The newest pending connection is the client's current one; older ones were left behind
        // by reconnects and are already closed by the client.
        const int fd = gcfake::acceptLoopback(listen_);
        if (fd >= 0) {
            hangUp();
            conn_ = fd;
            continue;
        }
        if (conn_ >= 0) return true;
        engine::Director::getInstance()->step(0);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

bool LoopbackPeer::write(const char* data, size_t size) {
    if (conn_ < 0) return false;
    int idle = 0;
    while (size > 0) {
        // A send may take only part of the bytes, so pointer and size advance by n. MSG_NOSIGNAL
        // makes a closed peer an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(conn_, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= size_t(n);
            idle = 0;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        // The buffers are full: let the client read, and forget what it sent meanwhile.
        drain();
        engine::Director::getInstance()->step(0);
        // Counts rounds without progress, since any sent byte resets it. The first 100 retry at
        // once, the next 9900 sleep 100 microseconds each, about a second in total, and then the
        // write gives up.
        if (++idle > 10000) return false;
        if (idle > 100) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

void LoopbackPeer::drain() {
    if (conn_ < 0) return;
    char buffer[4096];
    // MSG_DONTWAIT ends the loop as soon as nothing is waiting; a closed connection or an error
    // ends it too, and conn_ stays set in each case.
    while (::recv(conn_, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

void LoopbackPeer::hangUp() {
    if (conn_ >= 0) ::close(conn_);
    // The reset makes repeated calls harmless: accept, playSession and the destructor all hang up,
    // and a second close could hit a descriptor number already reused.
    conn_ = -1;
}

void pointSessionAt(const LoopbackPeer& peer) {
    auto* info = PlatformInfo::getInstance();
    info->setIp("127.0.0.1");
    info->setPort(peer.port());
    info->setRoomID("7");
    info->setAccount("fuzz");
    info->setSerialID("key-1");
}

void loadSheets(std::initializer_list<const char*> sheets) {
    for (const char* sheet : sheets) {
        const std::string name = sheet;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist", name + ".png");
    }
}

// The six bytes "ab", zero, zero, "cd" give texts of length 2, 0 and 2: `after` runs three times,
// `received` at most twice. A last text without a zero byte still counts, a closing zero adds no
// empty text, and empty input calls neither.
void forEachReceived(const uint8_t* data, size_t size, const std::function<void(NetMessage&)>& received,
                     const std::function<void()>& after) {
    // One object serves every text and is reset before each parse, so no fields carry over.
    // `received` must not keep the reference past its call.
    static NetMessage message;
    const char* text = reinterpret_cast<const char*>(data);
    const char* end = text + size;
    while (text < end) {
        const char* zero = static_cast<const char*>(std::memchr(text, '\0', size_t(end - text)));
        const size_t length = size_t((zero ? zero : end) - text);
        message = NetMessage();
        if (length > 0 && message.parseReceived(text, length)) received(message);
        if (after) after();
        text += length + 1;
    }
}

void playSession(engine::Scene* scene, LoopbackPeer& peer, const uint8_t* data, size_t size) {
    if (!scene || scene->getChildren().empty()) std::abort();
    // The scene's first child must be the game session. The pointer is not owned here and is used
    // only until clearStage takes the scene away.
    auto* session = dynamic_cast<GameSessionScene*>(scene->getChildren().front());
    if (!session) std::abort();
    showScene(scene);
    // The result is not checked: the texts reach the delegate without the socket, and drain does
    // nothing when no connection is held.
    peer.accept();
    runFrames(1, 0);

    forEachReceived(
        data, size,
        [&](NetMessage& message) {
            // The scene's delegate as the connection reaches it: the one handed over, while the game
            // is on the stage (a fatal box's leave step takes it off).
            if (GameSessionDelegate* delegate = session->getDelegate()) delegate->onMessageReceived(message);
        },
        [&] {
            runFrames(1, 0.1f);
            peer.drain();
        });
    runFrames(40, 0.5f);
    peer.drain();
    clearStage();
    // The socket server is shared by the whole process, so it is closed here to keep this input's
    // connection from reaching the next one.
    SocketServer::sharedDelegate()->close();
    runFrames(1, 0);
    peer.hangUp();
    // The stand-in audio engine keeps every sound that was never stopped and a record of every
    // play; dropped here, what one input allocated is freed by its end, so the fuzzer's leak
    // check (which runs whenever an input leaves more allocations than it frees) stays quiet.
    auto* audio = engine::AudioEngine::getInstance();
    audio->stopAll();
    audio->clearHistory();
}

}  // namespace gcfuzz
