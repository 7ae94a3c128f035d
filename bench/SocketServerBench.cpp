// Messages per second that the game-server connection delivers to its delegate: a sender thread
// on 127.0.0.1 writes 100-byte messages (99 bytes of text and the zero byte) as fast as the socket
// takes them, and the main thread steps frames, whose poll reads, cuts, parses and delivers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/SocketServer.h"
#include "engine/base/Director.h"
#include "tests/support/LoopbackSockets.h"

namespace {

constexpr size_t kMessageSize = 100;
constexpr size_t kMessagesPerBlock = 10000;
constexpr size_t kMessagesPerIteration = 100000;

class CountingDelegate : public INetDelegate {
public:
    void onMessageReceived(NetMessage& message) override {
        ++messages;
        fields += message.getObjcetCount();
    }
    void onConnected() override { connected = true; }
    void onConnectTimeout() override {}
    void onDisconnected() override { connected = false; }
    void onExceptionCaught(SocketStatus) override {}

    size_t messages = 0;
    size_t fields = 0;
    bool connected = false;
};

// A message the size of a typical table update: an id and six fields, padded to 99 bytes.
std::string buildBlock() {
    std::string text = "22@3&1500.00&2&45,12,7&ok&";
    text.append(kMessageSize - 1 - text.size(), 'p');
    std::string block;
    block.reserve(kMessagesPerBlock * kMessageSize);
    for (size_t i = 0; i < kMessagesPerBlock; ++i) {
        block += text;
        block += '\0';
    }
    return block;
}

// Accepts one connection and writes the block over and over until told to stop or the peer goes.
void sendUntilStopped(int listenFd, const std::string& block, const std::atomic<bool>& stop) {
    int fd = -1;
    while (fd < 0 && !stop) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) fd = gcfake::acceptLoopback(listenFd);
    }
    size_t offset = 0;
    while (fd >= 0 && !stop) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        const ssize_t n = ::send(fd, block.data() + offset, block.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        offset = (offset + size_t(n)) % block.size();
    }
    if (fd >= 0) ::close(fd);
}

void BM_SocketServerDeliversLoopbackMessages(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    const int listenFd = gcfake::openLoopbackListener(0, 1);
    if (listenFd < 0) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    const std::string block = buildBlock();
    std::atomic<bool> stop{false};
    std::thread sender(sendUntilStopped, listenFd, std::cref(block), std::cref(stop));

    CountingDelegate delegate;
    SocketServer* net = SocketServer::sharedDelegate();
    net->setDelegate(&delegate);
    net->setInetAddress(InetAddress("127.0.0.1", uint16_t(gcfake::localPort(listenFd))));
    net->connect();
    for (int i = 0; i < 100000 && !delegate.connected && net->getSocketStatus() == SocketStatusConnecting; ++i) {
        director->step(0);
    }
    if (!delegate.connected) state.SkipWithError("no connection");

    const size_t first = delegate.messages;
    for (auto _ : state) {
        const size_t target = delegate.messages + kMessagesPerIteration;
        while (delegate.messages < target && delegate.connected) director->step(1.0f / 60);
    }
    state.SetItemsProcessed(int64_t(delegate.messages - first));
    state.SetBytesProcessed(int64_t((delegate.messages - first) * kMessageSize));
    if (delegate.fields != delegate.messages * 6) state.SkipWithError("messages arrived damaged");

    stop = true;
    sender.join();
    SocketServer::destroyInstance();
    ::close(listenFd);
    engine::Director::destroyInstance();
}

BENCHMARK(BM_SocketServerDeliversLoopbackMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
