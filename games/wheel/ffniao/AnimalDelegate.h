// The birds-and-beasts wheel's protocol object: it owns AnimalData, stores the login reply, the
// room message and the bet reply in it and reports each to the scene; it sends the round's eleven
// stakes.
//
// The frame (WheelDelegate) drops a login reply of fewer than 6 fields, a room message of fewer
// than 9 and an accepted bet reply of fewer than 5, and any of them whose number fields are not
// finite. The history length is clamped to 0 .. 1000 and a result time that is not a number above
// 0 is 3 s. A prize outside 0 to 13 is stored as it came: the screens show no picture for it.
#pragma once

#include "games/wheel/WheelSession.h"
#include "games/wheel/ffniao/AnimalData.h"
#include "games/wheel/ffniao/AnimalSceneCallback.h"

namespace Animal {

class AnimalDelegate final : public wheel::WheelDelegate {
public:
    AnimalDelegate(IAnimalSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit AnimalDelegate(Scene* scene)
        : AnimalDelegate(static_cast<IAnimalSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    AnimalData* getGameData() { return &data_; }
    const AnimalData* getGameData() const { return &data_; }
    void resetCurrentTurnData() { data_.reset(); }
    void resetGame() {}
    void reset() {}

    // One MsgBet with the stakes of icons 1 to 11; false when nothing was sent.
    bool sendBet() { return WheelDelegate::sendBet(data_.areaStakes(), kAreaCount); }

protected:
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    void onEnterRoom(const NetMessage& m);
    void onBetReply(const NetMessage& m);

    AnimalData data_;
};

}  // namespace Animal
