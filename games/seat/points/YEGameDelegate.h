// The three-card points game's protocol object: niuniu's protocol over the points game's tables
// (YETypes.h). Five seat records and the room record, the two flags, the senders (grab, stake,
// show and the shared ones) and the message switch that calls the table scene through
// IYEUISceneCallback.
#pragma once

#include "games/seat/GrabTableDelegate.h"
#include "games/seat/points/YETypes.h"

extern template class GrabTableDelegate<PointsGame>;

class YEGameDelegate final : public GrabTableDelegate<PointsGame> {
public:
    YEGameDelegate(IYEUISceneCallback* scene, IGameSessionCallback* session) : GrabTableDelegate(scene, session) {}
    // The table scene, which implements both interfaces.
    template <class Scene>
    explicit YEGameDelegate(Scene* scene)
        : YEGameDelegate(static_cast<IYEUISceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}
};
