// The roulette plate's delegate on hostile messages, with a checking scene in place of the screen:
// the texts of the input go to UPGameDelegate as received messages, and every report is checked
// the way the screen uses it. The scene faults when the stored number or its breakdown leaves its
// table, when a spin to it does not end on the number's angle, when the history length or the
// result time is out of range, or when a number it shows is not finite; on each room it stakes a
// chip on every area the chip rule allows and sends the stakes.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include <cmath>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzWheel.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/uupan/UPGameDelegate.h"

namespace {

class CheckingScene final : public gcfuzz::CheckingWheelScene<IUPUISceneCallback> {
public:
    void attach(UPGameDelegate* delegate) { delegate_ = delegate; }

    void onLoginSuccess() override { finite(delegate_->getPlayerInfo().getGold(), "balance"); }
    void onEnterRoom() override {
        const UPRoomInfo& room = delegate_->getRoomInfo();
        if (room.getMaxLuziNum() < 0 || room.getMaxLuziNum() > wheel::kMaxHistory) gcfuzz::fault("history length");
        if (!(room.getEndKuangTime() >= 0) || !std::isfinite(room.getEndKuangTime())) gcfuzz::fault("result time");
        UPPlayerInfo& player = delegate_->getPlayerInfo();
        for (int area = 0; area < UP::kAreaCount; ++area) {
            const float chip = room.getChipsValue(area % wheel::kChipCount);
            if (UP::getCanChipIn(player.getGold(), player.getBetTotal(), player.getChipinValue(area), chip,
                                 room.getMaxCanBetTotal(), room.getMaxCanBetArea()) == 0) {
                player.setGold(player.getGold() - chip);
                player.setChipinValue(area, player.getChipinValue(area) + chip);
            }
        }
        delegate_->sendChipIn();
    }
    void onResult() override {
        const UP::UPResultType& t = delegate_->getRoomInfo().getResultType();
        if (!UP::isNumber(t.number)) gcfuzz::fault("number outside 0..36");
        for (int area : UP::winningAreas(t.number)) {
            if (!UP::isArea(area) || !UP::areaCovers(area, t.number)) gcfuzz::fault("a blinking area misses the number");
        }
        const UP::SpinPlan plan = UP::spinPlan(rotation_, t.number);
        if (std::fabs(std::fmod(plan.endRotation, 360.0f) - UP::getRotationByResult(t.number)) > 0.01f) {
            gcfuzz::fault("the spin ends off its number");
        }
        rotation_ = plan.endRotation;
        if (rotation_ > 1e6f) rotation_ = 0;
        finite(delegate_->getPlayerInfo().getGold(), "balance");
        delegate_->resetData();
    }
    void onUpdateGold() override { finite(delegate_->getPlayerInfo().getGold(), "balance"); }
    void onBetRefused() override { gcfuzz::fault("the roulette reports refusals as texts"); }

private:
    UPGameDelegate* delegate_ = nullptr;
    float rotation_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::runWheelDelegate<UPGameDelegate, CheckingScene>(data, size);
    return 0;
}
