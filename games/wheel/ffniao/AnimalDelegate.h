// The birds-and-beasts wheel's protocol object (WheelRoundDelegate with AnimalData): the login
// reply (its balance kept twice, as the balance and the login balance), the room and the bet reply
// stored and reported, the eleven stakes sent. A prize outside 0 to 13 is stored as it came: the
// screens show no picture for it.
#pragma once

#include "games/wheel/WheelRoundDelegate.h"
#include "games/wheel/ffniao/AnimalData.h"
#include "games/wheel/ffniao/AnimalSceneCallback.h"

namespace Animal {

class AnimalDelegate final : public wheel::WheelRoundDelegate<AnimalData> {
public:
    AnimalDelegate(IAnimalSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit AnimalDelegate(Scene* scene)
        : AnimalDelegate(static_cast<IAnimalSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

protected:
    bool isKnownPrize(int prize) const override { return isIcon(prize); }
    void afterLoginReply(const NetMessage& m) override { data_.setLoginGold(doubleOf(m, 1)); }
};

}  // namespace Animal
