// Messages per second that the game-server connection delivers to its delegate: a sender thread
// on 127.0.0.1 writes 100-byte messages (99 bytes of text and the zero byte) as fast as the socket
// takes them, and the main thread steps frames, whose poll reads, cuts, parses and delivers. The
// second case times, in turns, the connection and a plain recv loop that only finds the zero bytes,
// each on its own sender, and reports the ratio of their rates (the goal: at most 2).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

#include "bench/LoopbackSender.h"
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

// Points the shared connection at the listener with the delegate and steps frames until it is up.
void connectTo(int listenFd, CountingDelegate& delegate) {
    SocketServer* net = SocketServer::sharedDelegate();
    net->setDelegate(&delegate);
    net->setInetAddress(InetAddress("127.0.0.1", uint16_t(gcfake::localPort(listenFd))));
    net->connect();
    for (int i = 0; i < 100000 && !delegate.connected && net->getSocketStatus() == SocketStatusConnecting; ++i) {
        engine::Director::getInstance()->step(0);
    }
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
    std::thread sender(benchsupport::sendUntilStopped, listenFd, std::cref(block), std::cref(stop));

    CountingDelegate delegate;
    connectTo(listenFd, delegate);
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

// Connects a plain non-blocking socket to the listener; -1 when it does not connect.
int connectRaw(int listenFd) {
    const int fd = gcfake::startLoopbackConnect(gcfake::localPort(listenFd));
    if (fd < 0) return -1;
    if (gcfake::awaitConnect(fd, 2000) != gcfake::ConnectState::Completed) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The least a receiver can do: recv into a buffer until `count` zero bytes were seen.
bool rawReceive(int fd, size_t count) {
    static char buffer[SocketServer::kReadBufferSize];
    size_t seen = 0;
    while (seen < count) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        for (const char* p = buffer; (p = static_cast<const char*>(std::memchr(p, '\0', size_t(buffer + n - p))));
             ++p) {
            ++seen;
        }
    }
    return true;
}

void BM_DeliveryAgainstRawRecvLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto* director = engine::Director::getInstance();
    const int rawListen = gcfake::openLoopbackListener(0, 1);
    const int netListen = gcfake::openLoopbackListener(0, 1);
    if (rawListen < 0 || netListen < 0) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    const std::string block = buildBlock();
    std::atomic<bool> stop{false};
    std::thread rawSender(benchsupport::sendUntilStopped, rawListen, std::cref(block), std::cref(stop));
    std::thread netSender(benchsupport::sendUntilStopped, netListen, std::cref(block), std::cref(stop));
    const int rawFd = connectRaw(rawListen);

    CountingDelegate delegate;
    connectTo(netListen, delegate);
    if (!delegate.connected || rawFd < 0) state.SkipWithError("no connection");

    Clock::duration rawTime{}, netTime{};
    size_t rawMessages = 0, netMessages = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!rawReceive(rawFd, kMessagesPerIteration)) state.SkipWithError("raw connection lost");
        const auto t1 = Clock::now();
        const size_t target = delegate.messages + kMessagesPerIteration;
        while (delegate.messages < target && delegate.connected) director->step(1.0f / 60);
        const auto t2 = Clock::now();
        rawTime += t1 - t0;
        netTime += t2 - t1;
        rawMessages += kMessagesPerIteration;
        netMessages += kMessagesPerIteration;
    }
    const double rawRate = double(rawMessages) / std::chrono::duration<double>(rawTime).count();
    const double netRate = double(netMessages) / std::chrono::duration<double>(netTime).count();
    state.counters["raw_msgs_per_s"] = rawRate;
    state.counters["net_msgs_per_s"] = netRate;
    state.counters["ratio"] = rawRate / netRate;

    stop = true;
    if (rawFd >= 0) ::close(rawFd);
    rawSender.join();
    netSender.join();
    SocketServer::destroyInstance();
    ::close(rawListen);
    ::close(netListen);
    engine::Director::destroyInstance();
}

BENCHMARK(BM_DeliveryAgainstRawRecvLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
