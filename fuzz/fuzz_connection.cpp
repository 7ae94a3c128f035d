// The connection's framing of bytes that arrive in arbitrary pieces: the real SocketServer,
// connected over 127.0.0.1 to a listener of this process, reads what the listener writes and hands
// every message to a recording delegate. Whatever the cuts, the messages delivered must be exactly
// those of the byte stream cut at its zero bytes (empty texts skipped, texts the message format
// refuses dropped, a text that outgrows the read buffer dropped whole).
//
// Input: byte 0 picks the encryption mode (bits 0-1); then records, each one write of the
// listener followed by one frame:
//   n (0 to 254), then n + 1 bytes   those bytes (fewer at the end of the input)
//   255, c, k                         (k + 1) x 64 bytes of c (long texts without a zero byte)
// At the end the listener writes a zero byte and a barrier message, and frames run until the
// barrier arrived: the poll may read a little at a time, so nothing is assumed about one frame.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/net/SocketServer.h"
#include "core/util/Xxtea.h"
#include "engine/base/Director.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char* const kModes[] = {"0", "1", "9", "0"};
constexpr uint32_t kBarrierId = 987654;

struct Received {
    uint32_t id;
    std::vector<std::string> fields;
    bool operator==(const Received& o) const { return id == o.id && fields == o.fields; }
};

Received recordOf(const NetMessage& m) {
    Received r{m.getMessageID(), {}};
    for (unsigned i = 0; i < m.getObjcetCount(); ++i) r.fields.push_back(m.getObject(int(i)));
    return r;
}

class Recorder final : public INetDelegate {
public:
    void onMessageReceived(NetMessage& message) override { received.push_back(recordOf(message)); }
    void onConnected() override { connected = true; }
    void onConnectTimeout() override { lost = true; }
    void onDisconnected() override { lost = true; }
    void onExceptionCaught(SocketStatus) override { lost = true; }

    std::vector<Received> received;
    bool connected = false;
    bool lost = false;
};

// The messages the stream must give: its texts between zero bytes, parsed as the connection does.
std::vector<Received> expectedOf(const std::string& stream) {
    std::vector<Received> expected;
    static NetMessage m;
    size_t start = 0;
    while (start < stream.size()) {
        size_t zero = stream.find('\0', start);
        if (zero == std::string::npos) break;  // unfinished: nothing delivered for it
        if (zero > start) {
            m = NetMessage();
            if (m.parseReceived(stream.data() + start, zero - start)) expected.push_back(recordOf(m));
        }
        start = zero + 1;
    }
    return expected;
}

// The barrier's wire text in the mode (the connection deciphers in mode "1" only).
std::string barrierText(const std::string& mode) {
    const std::string plain = std::to_string(kBarrierId) + "@end";
    if (mode != "1") return plain;
    char cipher[kXxteaEncryptedLimit + 1];
    int n = xxtea_encrypt_to(plain.data(), plain.size(), buildsettings::kMessageKey, cipher, sizeof cipher);
    if (n < 0) gcfuzz::fault("barrier not enciphered");
    return std::string(cipher, size_t(n));
}

gcfuzz::LoopbackPeer* g_peer = nullptr;
Recorder* g_recorder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    g_peer = new gcfuzz::LoopbackPeer();
    g_recorder = new Recorder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string mode = kModes[data[0] & 3];
    GameConfig::getInstance()->setisEncrypt(mode);

    Recorder& recorder = *g_recorder;
    recorder = Recorder();
    auto* socket = SocketServer::sharedDelegate();
    socket->setDelegate(&recorder);
    socket->setInetAddress(InetAddress("127.0.0.1", uint16_t(g_peer->port())));
    if (!socket->connect()) gcfuzz::fault("connect to the loopback listener refused");
    if (!g_peer->accept()) gcfuzz::fault("no connection arrived");
    for (int i = 0; i < 1000 && !recorder.connected; ++i) gcfuzz::runFrames(1, 0);
    if (!recorder.connected) gcfuzz::fault("the connect did not complete");

    std::string stream;
    size_t i = 1;
    while (i < size) {
        std::string chunk;
        const uint8_t n = data[i++];
        if (n == 255) {
            const char c = i < size ? char(data[i]) : 'A';
            const size_t k = i + 1 < size ? data[i + 1] : 0;
            i += 2;
            chunk.assign((k + 1) * 64, c);
        } else {
            const size_t take = std::min<size_t>(size_t(n) + 1, size - i);
            chunk.assign(reinterpret_cast<const char*>(data + i), take);
            i += take;
        }
        stream += chunk;
        if (!g_peer->write(chunk.data(), chunk.size())) gcfuzz::fault("the listener could not write");
        gcfuzz::runFrames(1, 1.0f / 60);
    }
    const std::string barrier = std::string(1, '\0') + barrierText(mode) + std::string(1, '\0');
    stream += barrier;
    if (!g_peer->write(barrier.data(), barrier.size())) gcfuzz::fault("the listener could not write");

    // The barrier is the last message the stream gives, so everything has arrived once as many
    // messages as expected were delivered.
    const std::vector<Received> expected = expectedOf(stream);
    if (expected.empty() || expected.back().id != kBarrierId) gcfuzz::fault("the barrier does not end the stream");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (recorder.received.size() < expected.size()) {
        if (recorder.lost) gcfuzz::fault("the connection ended while reading");
        if (std::chrono::steady_clock::now() > deadline) gcfuzz::fault("the barrier message never arrived");
        gcfuzz::runFrames(1, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    if (recorder.received != expected) gcfuzz::fault("the messages delivered differ from the stream's texts");

    socket->close();
    socket->setDelegate(nullptr);
    g_peer->hangUp();
    GameConfig::getInstance()->setisEncrypt("0");
    return 0;
}
