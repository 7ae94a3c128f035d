// The three-card points game's delegate with its real table screen on hostile messages:
// YEGameScene enters (layout, seat panels, hands with their badges, deal layer, grab and stake
// panels, show button, status tips, result list), takes the texts of the input as received
// messages, and its timers, deal, badges and clocks run after them. Every seat, count, banker,
// card code and hand type the server sends must be checked before it indexes anything, and the
// table's views, badges, voices and pictures must stay inside their tables.
//
// Input: received texts, each ended by a zero byte as on the wire (the points target's seeds).
#include "fuzz/FuzzSupport.h"
#include "games/seat/points/YEGameScene.h"

namespace {
gcfuzz::LoopbackPeer* g_peer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    gcfuzz::loadSheets({"CardRes", "PublicRes", "YeyeyeRes"});
    g_peer = new gcfuzz::LoopbackPeer();
    gcfuzz::pointSessionAt(*g_peer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::playSession(YEGameScene::createScene(), *g_peer, data, size);
    return 0;
}
