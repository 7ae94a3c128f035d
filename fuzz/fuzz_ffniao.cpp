// The birds-and-beasts wheel's delegate on hostile messages, with a checking scene in place of the
// screen: the texts of the input go to AnimalDelegate as received messages, and every report is
// checked the way the screen uses it. The scene faults when a room gives a history length outside
// 0 to 1000 or a result time that is not a number above 0, when a reported number is not finite,
// or when an operation the delegate never calls is called. On each result it plans the ring's run
// the screen would play (a prize without cells ends on cell 27) and pages a history with it.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzWheel.h"
#include "games/wheel/WheelRules.h"
#include "games/wheel/ffniao/AnimalDelegate.h"
#include "games/wheel/ffniao/AnimalRingPlan.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace {

class CheckingScene final : public gcfuzz::CheckingWheelScene<Animal::IAnimalSceneCallback> {
public:
    void attach(Animal::AnimalDelegate* delegate) { delegate_ = delegate; }

    void onLoginSuccess() override { finite(delegate_->getGameData()->getUserGold(), "balance"); }
    void onEnterRoom() override { gcfuzz::checkLightWheelRoom(delegate_, history_, Animal::kAreaCount, Animal::isArea); }
    void onResult() override {
        const Animal::AnimalData* d = delegate_->getGameData();
        gcfuzz::checkLightWheelAmounts(d);
        const int prize = d->getPrizeIcon();
        const int target = Animal::ringCellOf(prize, prize);
        const Animal::RingPlan plan = Animal::ringPlan(cell_, target, prize & 1);
        const int expected = target < 0 ? Animal::kFallbackCell : target;
        if (plan.endCell != expected || int(plan.waits.size()) != plan.stepCount) gcfuzz::fault("run does not end on its cell");
        if (target >= 0 && Animal::ANIMAL_RING_ICONS[size_t(target)] != prize) gcfuzz::fault("cell of another icon");
        cell_ = plan.endCell;
        gcfuzz::pageHistoryWith(history_, prize);
    }

private:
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
