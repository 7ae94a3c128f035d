// Niuniu's protocol object: five seat records and the room record, the two flags, the senders
// (grab, stake, show and the shared ones) and the message switch that calls the table scene
// through INNUISceneCallback.
#pragma once

#include "games/seat/GrabTableDelegate.h"
#include "games/seat/niuniu/NNTypes.h"

extern template class GrabTableDelegate<NiuniuGame>;

class NNGameDelegate final : public GrabTableDelegate<NiuniuGame> {
public:
    NNGameDelegate(INNUISceneCallback* scene, IGameSessionCallback* session) : GrabTableDelegate(scene, session) {}
    // The table scene, which implements both interfaces.
    template <class Scene>
    explicit NNGameDelegate(Scene* scene)
        : NNGameDelegate(static_cast<INNUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}
};
