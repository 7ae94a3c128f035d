// The car-logo wheel's protocol object (WheelRoundDelegate with BenzData): the login reply, the
// room and the bet reply stored and reported, the eight stakes sent. A prize outside 1 to 8 is
// stored as it came: the scene settles such a round without a run.
#pragma once

#include "games/wheel/WheelRoundDelegate.h"
#include "games/wheel/ddche/BenzData.h"
#include "games/wheel/ddche/BenzSceneCallback.h"

namespace Benz {

class BenzDelegate final : public wheel::WheelRoundDelegate<BenzData> {
public:
    BenzDelegate(IBenzSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit BenzDelegate(Scene* scene)
        : BenzDelegate(static_cast<IBenzSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

protected:
    bool isKnownPrize(int prize) const override { return isCarIcon(prize); }
};

}  // namespace Benz
