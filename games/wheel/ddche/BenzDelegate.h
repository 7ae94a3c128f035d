// The car-logo wheel's protocol object: it owns BenzData, stores the login reply, the room message
// and the bet reply in it and reports each to the scene; it sends the round's eight stakes.
//
// The frame (WheelDelegate) drops a login reply of fewer than 6 fields, a room message of fewer
// than 9 and an accepted bet reply of fewer than 5, and any of them whose number fields are not
// finite. The room's history length is clamped to 0 .. 1000 and a result time that is not a
// number above 0 is 3 s. A prize outside 1 to 8 is stored as it came: the scene settles such a
// round without a run.
#pragma once

#include "games/wheel/WheelSession.h"
#include "games/wheel/ddche/BenzData.h"
#include "games/wheel/ddche/BenzSceneCallback.h"

namespace Benz {

class BenzDelegate final : public wheel::WheelDelegate {
public:
    BenzDelegate(IBenzSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit BenzDelegate(Scene* scene)
        : BenzDelegate(static_cast<IBenzSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    BenzData* getGameData() { return &data_; }
    const BenzData* getGameData() const { return &data_; }
    // The stakes and the round's total back to 0.
    void resetCurrentTurnData() { data_.reset(); }
    void resetGame() {}
    void reset() {}

    // One MsgBet with the stakes of logos 1 to 8; false when nothing was sent.
    bool sendBet() { return WheelDelegate::sendBet(data_.areaStakes(), kAreaCount); }

protected:
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    void onEnterRoom(const NetMessage& m);
    void onBetReply(const NetMessage& m);

    BenzData data_;
};

}  // namespace Benz
