// Banker niuniu's delegate on hostile messages, with the banker tables' checking scene in place of
// the table (fuzz/BankerCheckingScene.h): the texts of the input go to NN2GameDelegate as received
// messages, and every report the delegate makes is checked the way the table would use it; here
// also the card codes and types of the hands it shows, and on each history the grid's window paged
// over it, as the grid does.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/BankerCheckingScene.h"
#include "fuzz/FuzzSupport.h"
#include "games/banker/BankerHistoryPager.h"
#include "games/banker/niuniu2/NN2GameDelegate.h"
#include "games/banker/niuniu2/NN2Nodes.h"
#include "games/banker/niuniu2/NN2Res.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public BankerCheckingScene<NN2GameDelegate> {
private:
    void checkGame() const override {
        const NN2RoomInfo room = delegate_->getRoomInfo();
        for (int hand = 0; hand < BankerNiuniuGame::kHands; ++hand) {
            if (!room.hasHand(hand)) continue;
            const int type = room.getCardTypeInfo(hand);
            if (type < 0 || type >= NN2_CardTypeCount) gcfuzz::fault("hand type outside 0..10");
            (void)NN2CardTypePicTable[size_t(type)];
            for (int i = 0; i < BankerNiuniuGame::kHandCards; ++i) {
                const int code = room.getCardInfo(hand, i);
                if (!isValidCardCode(code)) gcfuzz::fault("card code outside 0..54");
                (void)CardPicTable[size_t(code)];
            }
        }
        const std::string mask = room.getBenjuLuziStr();
        if (!mask.empty()) (void)winMaskValue(mask[0]);
    }
    // The grid's window over the history, paged to its oldest and back, each column's character
    // read as the grid reads it.
    void checkHistory() const override {
        const std::string history = delegate_->getRoomInfo().getLuziStr();
        BankerHistoryPager pager;
        pager.reset(int(history.size()));
        for (int step = 0; step < 4; ++step) {
            if (pager.shown() < 0 || pager.shown() > BankerHistoryPager::kPage) gcfuzz::fault("window of more than ten");
            for (int c = 0; c < pager.shown(); ++c) (void)winMaskValue(history.at(size_t(pager.first() + c)));
            if (step < 2) {
                pager.older();
            } else {
                pager.newer();
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    NN2GameDelegate delegate(&scene);
    scene.attach(&delegate);
    gcfuzz::forEachReceived(data, size, [&](NetMessage& m) { delegate.onMessageReceived(m); });
    delegate.onDisconnected();
    return 0;
}
