// An IPv4 socket address: the system's sockaddr_in (family AF_INET, port and address in network
// byte order, 8 zero bytes).
#pragma once

#include <cstdint>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>

class InetAddress {
public:
    // AF_INET, address 0, port 0.
    InetAddress();
    // From dotted IPv4 text (see setIp) and a port in host order.
    InetAddress(const char* ip, uint16_t port);
    InetAddress(const std::string& ip, uint16_t port) : InetAddress(ip.c_str(), port) {}
    // A copy of a system socket address, whole.
    explicit InetAddress(const sockaddr_in& address);
    virtual ~InetAddress() = default;

    // The address from dotted IPv4 text (inet_addr: no name look-up; a text that is not an
    // address, a null one included, gives all ones).
    void setIp(const char* ip);
    void setIp(const std::string& ip) { setIp(ip.c_str()); }
    // The address, already in network order.
    void setIp(uint32_t networkOrderAddress);
    // The port, in host order.
    void setPort(uint16_t port);
    // The address from a host-name look-up (IPv4 only); false, and the address unchanged, when
    // the name does not resolve.
    bool setHost(const char* name);

    // Dotted text of the address.
    std::string getIp() const;
    // The port in host order.
    uint16_t getPort() const;
    // "address:port".
    std::string getHostAddress() const;
    // Size of the system socket address: 16.
    socklen_t getLength() const { return socklen_t(sizeof address_); }

    // For the socket calls.
    const sockaddr* getSockAddr() const { return reinterpret_cast<const sockaddr*>(&address_); }
    operator const sockaddr*() const { return getSockAddr(); }  // NOLINT(google-explicit-constructor)
    const sockaddr_in& getSockAddrIn() const { return address_; }

private:
    sockaddr_in address_;
};
