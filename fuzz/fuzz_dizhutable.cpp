// Dou dizhu's delegate with its real table screen on hostile messages: DDZGameScene enters (layout,
// seat panels, hands, played and bottom cards, clocks, operator panel, trustee overlay), takes the
// texts of the input as received messages, and its deal, clocks, slides and animations run after
// them. Every view, card byte, result value and bottom-card index must be checked before it picks
// a node.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include "fuzz/FuzzSupport.h"
#include "games/dizhu/DDZGameScene.h"

namespace {
gcfuzz::LoopbackPeer* g_peer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    gcfuzz::loadSheets({"PublicRes", "CardRes", "DZPokeRes", "DDZAnimation"});
    g_peer = new gcfuzz::LoopbackPeer();
    gcfuzz::pointSessionAt(*g_peer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::playSession(DDZ::DDZGameScene::createScene(), *g_peer, data, size);
    return 0;
}
