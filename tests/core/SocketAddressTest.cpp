// The connection's IPv4 address and its non-blocking socket.
#include "core/net/InetAddress.h"
#include "core/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>

namespace {

TEST(InetAddress, HoldsTheSystemSocketAddressInNetworkOrder) {
    struct Case {
        const char* ip;
        uint16_t port;
        uint32_t hostOrderAddress;
        const char* text;
    };
    // Addresses are written in host order: 0x7f000001 is 7f.00.00.01, or 127.0.0.1. Text that is
    // no dotted address, and null, give all ones, while the port is kept.
    const Case cases[] = {
        {"127.0.0.1", 8080, 0x7f000001u, "127.0.0.1:8080"},
        {"10.1.2.3", 65535, 0x0a010203u, "10.1.2.3:65535"},
        {"not an address", 1, 0xffffffffu, "255.255.255.255:1"},  // inet_addr gives all ones
        {"game.example", 2, 0xffffffffu, "255.255.255.255:2"},    // no name look-up
        {nullptr, 3, 0xffffffffu, "255.255.255.255:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const InetAddress address(c.ip, c.port);
        const sockaddr_in& in = address.getSockAddrIn();
        EXPECT_EQ(in.sin_family, AF_INET);
        EXPECT_EQ(in.sin_port, htons(c.port));
        EXPECT_EQ(in.sin_addr.s_addr, htonl(c.hostOrderAddress));
        EXPECT_EQ(address.getPort(), c.port);
        EXPECT_EQ(address.getHostAddress(), c.text);
        // Compares pointers: the conversion must give the stored structure itself, not a copy.
        EXPECT_EQ(static_cast<const sockaddr*>(address), reinterpret_cast<const sockaddr*>(&in));
    }

    const InetAddress empty;
    EXPECT_EQ(empty.getHostAddress(), "0.0.0.0:0");
    EXPECT_EQ(empty.getSockAddrIn().sin_family, AF_INET);
    EXPECT_EQ(empty.getLength(), 16u);

    InetAddress set;
    // setIp takes the address in network order; c0.a8.00.01 reads back as 192.168.0.1.
    set.setIp(htonl(0xc0a80001u));
    set.setPort(443);
    EXPECT_EQ(set.getIp(), "192.168.0.1");
    const InetAddress copy(set.getSockAddrIn());
    // Compares all the bytes, so the padding after the address must match as well.
    EXPECT_EQ(std::memcmp(&copy.getSockAddrIn(), &set.getSockAddrIn(), sizeof(sockaddr_in)), 0);

    // Changing the host leaves port 443 as it was.
    EXPECT_TRUE(set.setHost("127.0.0.1"));
    EXPECT_EQ(set.getHostAddress(), "127.0.0.1:443");
}

TEST(TcpSocket, OpensNonBlockingWithoutDelayAndClosesOnDestruction) {
    // Declared outside the block so that the number can still be tested after the socket's
    // destructor has run.
    int fd;
    {
        TcpSocket socket;
        char byte;
        // Before openSocket() there is no descriptor: reads and writes give -1, and neither
        // readiness check holds.
        EXPECT_EQ(socket.readSocket(&byte, 1), -1);
        EXPECT_EQ(socket.writeSocket(&byte, 1), -1);
        EXPECT_FALSE(socket.isReadable());
        EXPECT_FALSE(socket.isWritable());

        ASSERT_TRUE(socket.openSocket());
        fd = socket.getSocket();
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(socket.openSocket());
        EXPECT_EQ(socket.getSocket(), fd) << "an open descriptor is kept";
        EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        int noDelay = 0;
        socklen_t length = sizeof noDelay;
        ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
        EXPECT_EQ(noDelay, 1);
    }
    // Cleared first so that EBADF can only come from the fcntl below. The check relies on no other
    // descriptor being opened in between, since the system could reuse the number.
    errno = 0;
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
