// The car-logo wheel's delegate on hostile messages, with a checking scene in place of the
// screen: the texts of the input go to BenzDelegate as received messages, and every report is
// checked the way the screen uses it. The scene faults when a room gives a history length outside
// 0 to 1000 or a result time that is not a number above 0, when a reported number is not finite,
// or when an operation the delegate never calls is called. On each result it plans the run the
// screen would play (when the prize has cells), pages a history with it and writes the stakes text.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzWheel.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/ddche/BenzDelegate.h"
#include "games/wheel/ddche/BenzRunPlan.h"

namespace {

class CheckingScene final : public gcfuzz::CheckingWheelScene<Benz::IBenzSceneCallback> {
public:
    void attach(Benz::BenzDelegate* delegate) { delegate_ = delegate; }

    void onLoginSuccess() override { finite(delegate_->getGameData()->getUserGold(), "balance"); }
    void onEnterRoom() override { gcfuzz::checkLightWheelRoom(delegate_, history_, Benz::kAreaCount, Benz::isCarIcon); }
    void onResult() override {
        const Benz::BenzData* d = delegate_->getGameData();
        gcfuzz::checkLightWheelAmounts(d);
        const int prize = d->getPrizeIcon();
        if (!Benz::isCarIcon(prize)) return;  // settled without a run
        const int target = Benz::cellOfIcon(prize, prize);
        const Benz::CarRunPlan plan = Benz::carRunPlan(cell_, target, Benz::kMinRamp + prize % 3);
        if (plan.steps.empty() || plan.steps.back().cell != target) gcfuzz::fault("run does not end on its target");
        cell_ = target;
        gcfuzz::pageHistoryWith(history_, prize);
    }

private:
    Benz::BenzDelegate* delegate_ = nullptr;
    wheel::PagedHistory history_{13, 26};
    int cell_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::runWheelDelegate<Benz::BenzDelegate, CheckingScene>(data, size);
    return 0;
}
