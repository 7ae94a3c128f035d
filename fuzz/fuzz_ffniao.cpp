// The birds-and-beasts wheel's delegate on hostile messages, with a checking scene in place of the
// screen: the texts of the input go to AnimalDelegate as received messages, and every report is
// checked the way the screen uses it. The scene faults when a room gives a history length outside
// 0 to 1000 or a result time that is not a number above 0, when a reported number is not finite,
// or when an operation the delegate never calls is called. On each result it plans the ring's run
// the screen would play (a prize without cells ends on cell 27) and pages a history with it.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include <cmath>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzWheel.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/ffniao/AnimalDelegate.h"
#include "games/wheel/ffniao/AnimalRingPlan.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace {

class CheckingScene final : public Animal::IAnimalSceneCallback, public gcfuzz::QuietSession {
public:
    void attach(Animal::AnimalDelegate* delegate) { delegate_ = delegate; }

    void onLoginSuccess() override { finite(delegate_->getGameData()->getUserGold(), "balance"); }
    void onEnterRoom() override {
        const Animal::AnimalData* d = delegate_->getGameData();
        if (d->getRandomCount() < 0 || d->getRandomCount() > wheel::kMaxHistory) gcfuzz::fault("history length");
        if (!(d->getResultTime() > 0) || !std::isfinite(d->getResultTime())) gcfuzz::fault("result time");
        finite(d->getMaxTotalBet(), "total limit");
        finite(d->getMaxSimpleBet(), "area limit");
        history_.setCapacity(d->getRandomCount());
        for (int chip = 0; chip < wheel::kChipCount; ++chip) {
            for (int icon = 0; icon <= Animal::kAreaCount + 1; ++icon) {
                if (delegate_->getGameData()->canBet(chip, icon) == 0 && Animal::isArea(icon)) {
                    delegate_->getGameData()->betGold(chip, icon);
                }
            }
        }
        (void)wheel::stakesText(d->areaStakes(), Animal::kAreaCount);
        delegate_->resetCurrentTurnData();
    }
    void onResult() override {
        const Animal::AnimalData* d = delegate_->getGameData();
        finite(d->getUserGold(), "balance");
        finite(d->getShuying(), "result");
        finite(d->getCurrentBetGold(), "stake");
        const int prize = d->getPrizeIcon();
        const int target = Animal::ringCellOf(prize, prize);
        const Animal::RingPlan plan = Animal::ringPlan(cell_, target, prize & 1);
        const int expected = target < 0 ? Animal::kFallbackCell : target;
        if (plan.endCell != expected || int(plan.waits.size()) != plan.stepCount) gcfuzz::fault("run does not end on its cell");
        if (target >= 0 && Animal::ANIMAL_RING_ICONS[size_t(target)] != prize) gcfuzz::fault("cell of another icon");
        cell_ = plan.endCell;
        history_.insert(prize);
        history_.turnLeft();
        history_.turnRight();
        if (history_.size() > 0 && (history_.first() < 0 || history_.last() >= history_.size())) gcfuzz::fault("window");
    }
    void onMarquee(std::string&, int) override { gcfuzz::fault("onMarquee is never called"); }
    void onSystemMessage(std::string&) override {}
    void onSystemDisconnect(std::string&) override {}
    void onGameContinue() override { gcfuzz::fault("onGameContinue is never called"); }
    void onBetRefused() override {}

private:
    static void finite(double v, const char* what) {
        if (!std::isfinite(v)) gcfuzz::fault(what);
    }

    Animal::AnimalDelegate* delegate_ = nullptr;
    wheel::PagedHistory history_{14, 28};
    int cell_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::runWheelDelegate<Animal::AnimalDelegate, CheckingScene>(data, size);
    return 0;
}
