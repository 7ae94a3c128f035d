// Niuniu's delegate with its real table screen on hostile messages: NNGameScene enters (layout,
// panels, hands, deal layer, result list), takes the texts of the input as received messages, and
// its timers, deal and clocks run after them. Every seat, count, card code and hand type the
// server sends must be checked before it indexes anything.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include "fuzz/FuzzSupport.h"
#include "games/seat/niuniu/NNGameScene.h"

namespace {
gcfuzz::LoopbackPeer* g_peer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    gcfuzz::loadSheets({"PublicRes", "CardRes", "NiuniuRes"});
    g_peer = new gcfuzz::LoopbackPeer();
    gcfuzz::pointSessionAt(*g_peer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::playSession(NNGameScene::createScene(), *g_peer, data, size);
    return 0;
}
