// What the fuzz targets share: the engine on the manual clock with the app's assets, a scratch
// folder for the files a target writes, and a loopback listener that plays the game server's end
// of the connection. Every target calls setUpOnce() from LLVMFuzzerInitialize.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class NetMessage;
namespace engine {
class Scene;
}

namespace gcfuzz {

// Once per process: a director with a view at the design size and an empty running scene, the
// assets folder of the source tree behind the application's search paths, a scratch writable
// path, and the engine's log silenced (GC_FUZZ_LOG=1 in the environment keeps it).
void setUpOnce();

// A broken property of the code under test: prints what broke and aborts, so the fuzzer keeps
// the input as a crash.
[[noreturn]] void fault(const char* what);

// A folder of this process below the system's temporary folder, made by setUpOnce.
const std::string& scratchDir();
// Writes a file into the scratch folder and returns its path.
std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size);

// Runs `frames` frames of dt seconds.
void runFrames(int frames, float dt);
// Makes `scene` the running one (the one before it leaves the stage and is freed), and runs the
// frame of the change.
void showScene(engine::Scene* scene);
// An empty scene in place of the running one: what a target built for one input goes with it.
void clearStage();

// The server's end: a listener on 127.0.0.1 with a free port, and the accepted connection.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return port_; }
    // Takes the next pending connection, waiting up to a second of real time with frames of 0 s
    // in between (the client's poll completes its connect); false when none came.
    bool accept();
    // Writes all the bytes, running frames of 0 s while the socket's buffers are full; false when
    // the peer is gone.
    bool write(const char* data, size_t size);
    // Reads and forgets what the client sent.
    void drain();
    // Closes the accepted connection (the listener stays).
    void hangUp();
    bool connected() const { return conn_ >= 0; }

private:
    int listen_ = -1;
    int conn_ = -1;
    int port_ = 0;
};

// The texts of `data` between zero bytes, as the connection hands them over: each non-empty one
// that the message format takes is parsed (NetMessage::parseReceived) into one message, which
// `received` gets; `after` runs after every text, parsed or not.
void forEachReceived(const uint8_t* data, size_t size, const std::function<void(NetMessage&)>& received,
                     const std::function<void()>& after = {});

// A game's screen on the fuzzer's texts, the way the connection would hand them over: the scene
// enters (and connects to `peer`, which takes the connection), then every text of `data` between
// zero bytes that the message format takes goes to the scene's delegate, each followed by a frame
// of 0.1 s; then 20 s of frames run the timers the messages started. The scene leaves the stage,
// the connection is closed and the peer hangs up. What the client sent is read and dropped, and so
// are the stand-in audio engine's sounds and records, so that an input frees what it allocated.
void playSession(engine::Scene* scene, LoopbackPeer& peer, const uint8_t* data, size_t size);
// PlatformInfo pointed at the peer, with a room, an account and a login key.
void pointSessionAt(const LoopbackPeer& peer);
// Loads sheets by name ("PublicRes": "PublicRes.plist" with "PublicRes.png").
void loadSheets(std::initializer_list<const char*> sheets);

}  // namespace gcfuzz
