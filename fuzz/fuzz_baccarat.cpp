// Baccarat's delegate on hostile messages, with the banker tables' checking scene in place of the
// table (fuzz/BankerCheckingScene.h): the texts of the input go to BJLGameDelegate as received
// messages, and every report the delegate makes is checked the way the table would use it; here
// also the card codes and a side of more than three cards, and on each road the bead grid and the
// strip built from it, as the table draws them.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/BankerCheckingScene.h"
#include "fuzz/FuzzSupport.h"
#include "games/banker/baccarat/BJLGameDelegate.h"
#include "games/banker/baccarat/BJLRoad.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public BankerCheckingScene<BJLGameDelegate> {
private:
    void checkGame() const override {
        const BJLRoomInfo room = delegate_->getRoomInfo();
        if (room.getPlayerCards().size() > 3 || room.getBankerCards().size() > 3) gcfuzz::fault("a side of more than 3 cards");
        for (const auto* side : {&room.getPlayerCards(), &room.getBankerCards()}) {
            for (int code : *side) {
                if (!isValidCardCode(code) || code == 0) gcfuzz::fault("card code outside 1..54");
                (void)CardPicTable[size_t(code)];
            }
        }
    }
    // The road's bead grid and the strip, as the table draws them.
    void checkHistory() const override {
        const std::string road = delegate_->getRoomInfo().getLuziStr();
        BeadRoad grid;
        grid.setRoad(road);
        if (grid.beadCount() < 0 || grid.beadCount() > BeadRoad::kColumns * BeadRoad::kRows) gcfuzz::fault("bead count");
        HistoryStrip strip;
        strip.setRoad(road);
        strip.older();
        strip.newer();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    BJLGameDelegate delegate(&scene);
    scene.attach(&delegate);

    gcfuzz::forEachReceived(data, size, [&](NetMessage& m) { delegate.onMessageReceived(m); });
    delegate.onDisconnected();
    return 0;
}
