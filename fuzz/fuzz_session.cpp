// The session base of every game on hostile messages: the plain session screen of each of the
// fourteen game ids, with its row of rules, takes the texts of the input as received messages
// (login reply, table reset, settlement, notice, warnings, heartbeat starts and whatever else),
// and its timers run after them.
//
// Input: byte 0 picks the game (1 + byte 0 % 14); the rest are received texts, each ended by a
// zero byte as on the wire.
#include "fuzz/FuzzSupport.h"
#include "games/session/PlainSessionScene.h"

namespace {
gcfuzz::LoopbackPeer* g_peer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    gcfuzz::loadSheets({"PublicRes"});
    g_peer = new gcfuzz::LoopbackPeer();
    gcfuzz::pointSessionAt(*g_peer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int gameId = 1 + data[0] % 14;
    gcfuzz::playSession(PlainSessionScene::createScene(gameId), *g_peer, data + 1, size - 1);
    return 0;
}
