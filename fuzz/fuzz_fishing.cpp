// The fishing delegate on hostile messages, with a checking scene in place of the fishing screen:
// the texts of the input go to FISHGameDelegate as received messages, and every report is checked
// the way the screen uses it. It faults when a stored price, fire time or highest level would stop
// the screen (not above 0, not finite, below 1), when the coins are not finite, when a judgement's
// win is not finite (not above 0 is a no-catch) or a taken amount is negative or not finite, or
// when the counts the screen makes from them (coins of a catch, their row, the shots left) leave
// their ranges. It also sends the hit report
// the screen would send for the judged fish.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cmath>
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/fishing/FISHGameDelegate.h"
#include "games/fishing/FISHWorld.h"

namespace {

class CheckingScene final : public IFISHUISceneCallback, public IGameSessionCallback {
public:
    void attach(FISHGameDelegate* delegate) { delegate_ = delegate; }

    void onEnterRoom() override {
        const FISHRoomInfo& room = *delegate_->getRoomInfo();
        if (!(room.getBetBottomPrice() > 0) || !std::isfinite(room.getBetBottomPrice())) gcfuzz::fault("price not above 0");
        if (!(room.getFireTime() > 0) || !std::isfinite(room.getFireTime())) gcfuzz::fault("fire time not above 0");
        if (room.getMaxLevel() < 1) gcfuzz::fault("highest level below 1");
        checkGold();
        const long shots = fishworld::shotsLeft(delegate_->getPlayerInfo()->getGold(), room.getBetBottomPrice());
        if (std::labs(shots) > 1000000000000000L) gcfuzz::fault("shots left out of range");
        for (int level = 1; level <= 3; ++level) {
            const int next = fishworld::nextPaoLevel(level, room.getMaxLevel(), true);
            if (next < 1 || next > room.getMaxLevel()) gcfuzz::fault("level outside 1..max");
        }
    }
    void onWarning(std::string&, bool) override {}
    void onGameMarquee(std::string&, int) override {}
    void onDayuResult(int serial, float amount, float win) override {
        if (!std::isfinite(amount)) gcfuzz::fault("judgement amount not finite");
        if (!std::isfinite(win)) gcfuzz::fault("judgement win not finite");  // not above 0: no catch
        const int coins = fishworld::judgementCoins(win, delegate_->getRoomInfo()->getBetBottomPrice());
        if (coins < 0 || coins > 9999) gcfuzz::fault("coin count outside 0..9999");
        const fishworld::CoinRow row = fishworld::coinRow(coins);
        if (row.size() < 0 || row.size() > 999 + 9) gcfuzz::fault("coin row too long");
        delegate_->sendDayu(1, serial, 1, delegate_->getRoomInfo()->getBetBottomPrice());
    }
    void onUpdateMenberCoin(float amount) override {
        if (!std::isfinite(amount) || amount < 0) gcfuzz::fault("taken amount negative or not finite");
        checkGold();
    }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    void checkGold() const {
        if (!std::isfinite(delegate_->getPlayerInfo()->getGold())) gcfuzz::fault("coins not finite");
    }

    FISHGameDelegate* delegate_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    FISHGameDelegate delegate(&scene);
    scene.attach(&delegate);
    gcfuzz::forEachReceived(data, size, [&delegate](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
    return 0;
}
