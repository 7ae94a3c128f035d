// The checking scene of the banker tables' fuzz targets (fuzz_baccarat, fuzz_niuniu2): every
// report of the delegate is checked the way the table would use it. It copies the records, as the
// table does, and faults when a value the table indexes or draws with lies outside its table: an
// area or chip kind, a chip count; or when a number it prints is not finite. A game adds its own
// checks (cards, hands) and what it builds from the history (road, grid).
#pragma once

#include <cmath>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "games/banker/BankerRecords.h"
#include "games/banker/BankerSceneCallback.h"
#include "games/session/GameSessionDelegate.h"

template <class Delegate>
class BankerCheckingScene : public IBankerSceneCallback, public IGameSessionCallback {
public:
    void attach(Delegate* delegate) { delegate_ = delegate; }

    void onWarning(std::string&, bool) override {}
    void onLogin() override { checkTable(); }
    void onEnterRoom() override {
        checkTable();
        checkHistory();
    }
    void onGameBegin() override { checkTable(); }
    void onBeginBet() override { checkTable(); }
    void onBetResult(int area, int chipIndex) override {
        checkTable();
        if (area < 0 || area >= Delegate::kAreas) gcfuzz::fault("bet area outside the areas");
        if (chipIndex < 0 || chipIndex >= kBankerChipKinds) gcfuzz::fault("chip index outside 0..5");
    }
    void onUpdateChipAreaAdd() override { checkTable(); }
    void onBetWillEnd() override { checkTable(); }
    void onGameResult() override {
        checkTable();
        checkHistory();
    }
    void onApplyBankerResult() override { checkTable(); }
    void onUpdateBankList(int) override { checkTable(); }
    void onUpdateLuziList() override { checkHistory(); }
    void onUpDataPlayerList() override { checkTable(); }
    void onUpDataPlayerListAdd() override { checkTable(); }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

protected:
    ~BankerCheckingScene() = default;

    static void checkFinite(double value, const char* what) {
        if (!std::isfinite(value)) gcfuzz::fault(what);
    }
    // The game's checks of the records, and what it builds from the history.
    virtual void checkGame() const = 0;
    virtual void checkHistory() const = 0;

    Delegate* delegate_ = nullptr;

private:
    void checkTable() const {
        const auto room = delegate_->getRoomInfo();
        const auto player = delegate_->getPlayerInfo();
        for (int area = 0; area < Delegate::kAreas; ++area) {
            for (int kind = 0; kind < kBankerChipKinds; ++kind) {
                const int count = room.getAreaChipNum(area, kind);
                if (count < 0 || count > kMaxAreaChipCount) gcfuzz::fault("chip count outside 0..100000");
            }
            checkFinite(room.getAreaHasChipIn(area), "area total not finite");
            checkFinite(player.getChipinValue(area), "own bet not finite");
        }
        for (int i = 0; i < Delegate::RoomInfo::kCanBet; ++i) checkFinite(room.getCanChipValue(i), "can-bet value not finite");
        for (int kind = 0; kind < kBankerChipKinds; ++kind) checkFinite(room.getChipsValue(kind), "chip value not finite");
        checkFinite(player.getGold(), "gold not finite");
        checkFinite(player.getCanChipNum(), "can-chip number not finite");
        if (room.getBankerListNickName().size() < room.getBankerListCoin().size() &&
            room.getBankerListNickName().size() < room.getBankerListAddress().size()) {
            gcfuzz::fault("queue values without names");
        }
        checkGame();
    }
};
