// Jinhua's delegate with its real table screen on hostile messages: JHGameScene enters (layout,
// panels, hands, deal layer, action bar, compare show, result list), takes the texts of the input
// as received messages, and its timers, deal, compare show and clocks run after them. Every seat,
// count, banker, card code and hand type the server sends must be checked before it indexes
// anything, and the table's own views, marks and pictures must stay inside their tables.
//
// Input: received texts, each ended by a zero byte as on the wire (the jinhua target's seeds).
#include "fuzz/FuzzSupport.h"
#include "games/seat/jinhua/JHGameScene.h"

namespace {
gcfuzz::LoopbackPeer* g_peer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    gcfuzz::loadSheets({"DZPokeRes", "CardRes", "PublicRes"});
    g_peer = new gcfuzz::LoopbackPeer();
    gcfuzz::pointSessionAt(*g_peer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::playSession(JHGameScene::createScene(), *g_peer, data, size);
    return 0;
}
