// The readers of the operator service's replies on hostile bodies: every reader takes the same
// body (the login reply, the coins, the room list, the player's notice and the game server's
// address), and what a reader accepts must hold what its checks promise.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "lobby/OperatorService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace os = operator_service;
    const std::string body(reinterpret_cast<const char*>(data), size);

    os::LoginReply login;
    (void)os::readLoginReply(body, login);

    os::CoinsReply coins;
    (void)os::readCoinsReply(body, coins);

    std::vector<os::Room> rooms{os::Room{}};
    const bool listed = os::readRoomList(body, rooms);
    if (!listed && rooms.size() != 1) gcfuzz::fault("a refused room list changed the rooms");
    if (listed && rooms.size() > size) gcfuzz::fault("more rooms than the body could hold");

    std::string content;
    (void)os::readUserNotice(body, content);

    std::string ip = "unchanged";
    int port = -1;
    if (!os::readGameIp(body, ip, port) && (ip != "unchanged" || port != -1)) gcfuzz::fault("a refused address changed the address");
    return 0;
}
