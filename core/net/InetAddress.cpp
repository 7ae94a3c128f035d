/*
 * Wraps a sockaddr_in, converting the port between host and network order on the way in and out,
 * while the address stays in network order throughout.
 */
#include "core/net/InetAddress.h"

#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>

InetAddress::InetAddress() {
    std::memset(&address_, 0, sizeof address_);
    address_.sin_family = AF_INET;
}

InetAddress::InetAddress(const char* ip, uint16_t port) : InetAddress() {
    setIp(ip);
    setPort(port);
}

InetAddress::InetAddress(const sockaddr_in& address) : address_(address) {}

void InetAddress::setIp(const char* ip) { address_.sin_addr.s_addr = ip ? inet_addr(ip) : INADDR_NONE; }

void InetAddress::setIp(uint32_t networkOrderAddress) { address_.sin_addr.s_addr = networkOrderAddress; }

void InetAddress::setPort(uint16_t port) { address_.sin_port = htons(port); }

bool InetAddress::setHost(const char* name) {
    if (!name) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return false;
    bool ok = found->ai_family == AF_INET && found->ai_addrlen >= sizeof(sockaddr_in);
    // Takes the first result's address alone, so the port set earlier survives; it is copied
    // before freeaddrinfo releases the list.
    if (ok) address_.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return ok;
}

std::string InetAddress::getIp() const {
    char text[INET_ADDRSTRLEN];
    if (!inet_ntop(AF_INET, &address_.sin_addr, text, sizeof text)) return std::string();
    return text;
}

uint16_t InetAddress::getPort() const { return ntohs(address_.sin_port); }

std::string InetAddress::getHostAddress() const {
    // The longest text needs 15 + 1 + 5 characters and a zero byte, 22 in all; the buffer holds 16
    // + 8 = 24.
    char text[INET_ADDRSTRLEN + 8];
    std::snprintf(text, sizeof text, "%s:%u", getIp().c_str(), unsigned(getPort()));
    return text;
}
