// What the wheel games' fuzz targets share: a session callback that takes every report and does
// nothing, the base of their checking scenes (the reports no wheel game makes fault), the checks of
// the car-logo and birds-and-beasts wheels' room and result, and the run of one input through a
// delegate with a checking scene.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/session/GameSessionDelegate.h"
#include "games/wheel/WheelRules.h"

namespace gcfuzz {

class QuietSession : public IGameSessionCallback {
public:
    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}
};

// A checking scene's base: a marquee or a game continued is a fault (no wheel game reports
// them), texts, the lost link and a refused bet are taken.
template <class SceneCallback>
class CheckingWheelScene : public SceneCallback, public QuietSession {
public:
    void onMarquee(std::string&, int) override { fault("onMarquee is never called"); }
    void onSystemMessage(std::string&) override {}
    void onSystemDisconnect(std::string&) override {}
    void onGameContinue() override { fault("onGameContinue is never called"); }
    void onBetRefused() override {}

protected:
    static void finite(double v, const char* what) {
        if (!std::isfinite(v)) fault(what);
    }
};

// The room of a car-logo or birds-and-beasts wheel as its screen uses it: the history length in
// 0 to 1000 and the result time a finite number above 0, the limits finite; then the history's
// capacity set, a chip of each value on every area that takes it (isArea picks the areas among
// 0 to areaCount + 1), the stakes text written and the round cleared.
template <class Delegate, class IsArea>
void checkLightWheelRoom(Delegate* delegate, wheel::PagedHistory& history, int areaCount, IsArea isArea) {
    auto* d = delegate->getGameData();
    if (d->getRandomCount() < 0 || d->getRandomCount() > wheel::kMaxHistory) fault("history length");
    if (!(d->getResultTime() > 0) || !std::isfinite(d->getResultTime())) fault("result time");
    if (!std::isfinite(d->getMaxTotalBet())) fault("total limit");
    if (!std::isfinite(d->getMaxSimpleBet())) fault("area limit");
    history.setCapacity(d->getRandomCount());
    for (int chip = 0; chip < wheel::kChipCount; ++chip) {
        for (int icon = 0; icon <= areaCount + 1; ++icon) {
            if (d->canBet(chip, icon) == 0 && isArea(icon)) d->betGold(chip, icon);
        }
    }
    (void)wheel::stakesText(d->areaStakes(), areaCount);
    delegate->resetCurrentTurnData();
}

// A result of those two wheels: the balance, the result and the stake finite.
template <class Data>
void checkLightWheelAmounts(const Data* d) {
    if (!std::isfinite(d->getUserGold())) fault("balance");
    if (!std::isfinite(d->getShuying())) fault("result");
    if (!std::isfinite(d->getCurrentBetGold())) fault("stake");
}

// The prize into the history, its window paged both ways and kept inside the history.
inline void pageHistoryWith(wheel::PagedHistory& history, int prize) {
    history.insert(prize);
    history.turnLeft();
    history.turnRight();
    if (history.size() > 0 && (history.first() < 0 || history.last() >= history.size())) fault("window");
}

// The input's texts to a fresh Delegate built with a fresh Scene (which has attach(delegate)),
// then the lost link.
template <class Delegate, class Scene>
void runWheelDelegate(const uint8_t* data, size_t size) {
    Scene scene;
    Delegate delegate(&scene);
    scene.attach(&delegate);
    forEachReceived(data, size, [&](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
}

}  // namespace gcfuzz
