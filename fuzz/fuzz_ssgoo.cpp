// The fruit machine's delegate on hostile messages, with a checking scene in place of the screen:
// the texts of the input go to SSGooDelegate as received messages, and every report is checked the
// way the screen uses it. The scene faults when a run's stop or lit lamp leaves the ring (99 only
// in a bonus of type 99), when the lit lamps and their wins differ in number, when a guess's drawn
// number leaves 1 to 13, when the rate is not above 0 after a room, or when an operation the
// delegate never calls is called; on each room it presses every area the rules allow and sends.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzWheel.h"
#include "games/wheel/ssgoo/SSGooDelegate.h"

namespace {

class CheckingScene final : public gcfuzz::CheckingWheelScene<SSGoo::ISSGooSceneCallback> {
public:
    void attach(SSGoo::SSGooDelegate* delegate) { delegate_ = delegate; }

    void onLoginSuccess() override {}
    void onEnterRoom() override {
        SSGoo::SSGooData* d = delegate_->getGameData();
        if (!(d->getExactRate() > 0) || !(d->getRate() > 0)) gcfuzz::fault("rate not above 0");
        for (int area = 0; area < SSGoo::kAreaCount; ++area) d->addBetGold(area);
        (void)d->getCanJiabei();
        (void)d->getCanGoLast();
        delegate_->sendBet();
    }
    void onResult() override {
        const SSGoo::SSGooData* d = delegate_->getGameData();
        if (d->getIconPositon() < 0 || d->getIconPositon() >= SSGoo::kLampCount) gcfuzz::fault("stop lamp off the ring");
        if (d->litPositions().size() != d->winUnits().size()) gcfuzz::fault("lamps and wins differ");
        if (d->litPositions().size() > size_t(SSGoo::kLampCount)) gcfuzz::fault("more lamps than the ring");
        for (int lamp : d->litPositions()) {
            const bool all = lamp == SSGoo::kAllLamps && d->getBonusType() == SSGoo::kAllLamps;
            if (!all && (lamp < 0 || lamp >= SSGoo::kLampCount)) gcfuzz::fault("lit lamp off the ring");
        }
        delegate_->reset();
    }
    void onCaiDaxiaoResult() override {
        const int draw = delegate_->getGameData()->getCaiDaxiaoDianShu();
        if (draw < 1 || draw > 13) gcfuzz::fault("drawn number outside 1..13");
    }
    void onGetCaichi() override {}
    void onRoundSettled() override {}

private:
    SSGoo::SSGooDelegate* delegate_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::runWheelDelegate<SSGoo::SSGooDelegate, CheckingScene>(data, size);
    return 0;
}
