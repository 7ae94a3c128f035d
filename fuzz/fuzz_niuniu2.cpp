// Banker niuniu's delegate on hostile messages, with a checking scene in place of the table: the
// texts of the input go to NN2GameDelegate as received messages, and every report the delegate
// makes is checked the way the table would use it. The scene copies the records, as the table
// does, and faults when a value the table indexes or draws with lies outside its table: an area or
// chip kind, a chip count, a card code or hand type of a hand it shows; or when a number it prints
// is not finite. On each history it also pages the grid's window over it, as the grid does.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cmath>
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/banker/BankerHistoryPager.h"
#include "games/banker/niuniu2/NN2GameDelegate.h"
#include "games/banker/niuniu2/NN2Nodes.h"
#include "games/banker/niuniu2/NN2Res.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public IBankerSceneCallback, public IGameSessionCallback {
public:
    void attach(NN2GameDelegate* delegate) { delegate_ = delegate; }

    void onWarning(std::string&, bool) override {}
    void onLogin() override { checkTable(); }
    void onEnterRoom() override {
        checkTable();
        pageHistory();
    }
    void onGameBegin() override { checkTable(); }
    void onBeginBet() override { checkTable(); }
    void onBetResult(int area, int chipIndex) override {
        checkTable();
        if (area < 0 || area >= BankerNiuniuGame::kAreaCount) gcfuzz::fault("bet area outside 0..3");
        if (chipIndex < 0 || chipIndex >= kBankerChipKinds) gcfuzz::fault("chip index outside 0..5");
    }
    void onUpdateChipAreaAdd() override { checkTable(); }
    void onBetWillEnd() override { checkTable(); }
    void onGameResult() override {
        checkTable();
        const std::string mask = delegate_->getRoomInfo().getBenjuLuziStr();
        if (!mask.empty()) (void)winMaskValue(mask[0]);
    }
    void onApplyBankerResult() override { checkTable(); }
    void onUpdateBankList(int) override { checkTable(); }
    void onUpdateLuziList() override { pageHistory(); }
    void onUpDataPlayerList() override { checkTable(); }
    void onUpDataPlayerListAdd() override { checkTable(); }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    static void checkFinite(double value, const char* what) {
        if (!std::isfinite(value)) gcfuzz::fault(what);
    }
    void checkTable() const {
        const NN2RoomInfo room = delegate_->getRoomInfo();
        const NN2PlayerInfo player = delegate_->getPlayerInfo();
        for (int area = 0; area < BankerNiuniuGame::kAreaCount; ++area) {
            for (int kind = 0; kind < kBankerChipKinds; ++kind) {
                const int count = room.getAreaChipNum(area, kind);
                if (count < 0 || count > kMaxAreaChipCount) gcfuzz::fault("chip count outside 0..100000");
            }
            checkFinite(room.getAreaHasChipIn(area), "area total not finite");
            checkFinite(player.getChipinValue(area), "own bet not finite");
        }
        checkFinite(room.getCanChipValue(0), "can-bet value not finite");
        checkFinite(player.getGold(), "gold not finite");
        checkFinite(player.getCanChipNum(), "can-chip number not finite");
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
    }
    // The grid's window over the history, paged to its oldest and back, each column's character
    // read as the grid reads it.
    void pageHistory() const {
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

    NN2GameDelegate* delegate_ = nullptr;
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
