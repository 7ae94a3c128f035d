// Baccarat's delegate on hostile messages, with a checking scene in place of the table: the texts
// of the input go to BJLGameDelegate as received messages, and every report the delegate makes is
// checked the way the table would use it. The scene copies the records, as the table does, and
// faults when a value the table indexes or draws with lies outside its table: an area or chip
// kind, a chip count, a card code or a side of more than three cards; or when a number it prints
// is not finite. On each result it also builds the road's bead grid and the strip from the road,
// as the table draws them.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cmath>
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/banker/baccarat/BJLGameDelegate.h"
#include "games/banker/baccarat/BJLRoad.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public IBankerSceneCallback, public IGameSessionCallback {
public:
    void attach(BJLGameDelegate* delegate) { delegate_ = delegate; }

    void onWarning(std::string&, bool) override {}
    void onLogin() override { checkTable(); }
    void onEnterRoom() override {
        checkTable();
        drawRoad();
    }
    void onGameBegin() override { checkTable(); }
    void onBeginBet() override { checkTable(); }
    void onBetResult(int area, int chipIndex) override {
        checkTable();
        if (area < 0 || area >= BaccaratGame::kAreaCount) gcfuzz::fault("bet area outside 0..6");
        if (chipIndex < 0 || chipIndex >= kBankerChipKinds) gcfuzz::fault("chip index outside 0..5");
    }
    void onUpdateChipAreaAdd() override { checkTable(); }
    void onBetWillEnd() override { checkTable(); }
    void onGameResult() override {
        checkTable();
        drawRoad();
    }
    void onApplyBankerResult() override { checkTable(); }
    void onUpdateBankList(int) override { checkTable(); }
    void onUpdateLuziList() override { drawRoad(); }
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
        const BJLRoomInfo room = delegate_->getRoomInfo();
        const BJLPlayerInfo player = delegate_->getPlayerInfo();
        for (int area = 0; area < BaccaratGame::kAreaCount; ++area) {
            for (int kind = 0; kind < kBankerChipKinds; ++kind) {
                const int count = room.getAreaChipNum(area, kind);
                if (count < 0 || count > kMaxAreaChipCount) gcfuzz::fault("chip count outside 0..100000");
            }
            checkFinite(room.getAreaHasChipIn(area), "area total not finite");
            checkFinite(room.getCanChipValue(area), "can-bet value not finite");
            checkFinite(player.getChipinValue(area), "own bet not finite");
        }
        for (int kind = 0; kind < kBankerChipKinds; ++kind) checkFinite(room.getChipsValue(kind), "chip value not finite");
        checkFinite(player.getGold(), "gold not finite");
        if (room.getPlayerCards().size() > 3 || room.getBankerCards().size() > 3) gcfuzz::fault("a side of more than 3 cards");
        for (const auto* side : {&room.getPlayerCards(), &room.getBankerCards()}) {
            for (int code : *side) {
                if (!isValidCardCode(code) || code == 0) gcfuzz::fault("card code outside 1..54");
                (void)CardPicTable[size_t(code)];
            }
        }
        if (room.getBankerListNickName().size() < room.getBankerListCoin().size() &&
            room.getBankerListNickName().size() < room.getBankerListAddress().size()) {
            gcfuzz::fault("queue values without names");
        }
    }
    void drawRoad() const {
        const std::string road = delegate_->getRoomInfo().getLuziStr();
        BeadRoad grid;
        grid.setRoad(road);
        if (grid.beadCount() < 0 || grid.beadCount() > BeadRoad::kColumns * BeadRoad::kRows) gcfuzz::fault("bead count");
        HistoryStrip strip;
        strip.setRoad(road);
        strip.older();
        strip.newer();
    }

    BJLGameDelegate* delegate_ = nullptr;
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
