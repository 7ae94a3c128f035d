/*
 * Passes this game's id, name and area count to the shared round delegate.
 */
#include "games/wheel/ddche/BenzDelegate.h"

#include "lobby/PlatformInfo.h"

namespace Benz {

BenzDelegate::BenzDelegate(IBenzSceneCallback* scene, IGameSessionCallback* session)
    : WheelRoundDelegate(scene, session, GAME_DDCHE, kName, kAreaCount) {}

}  // namespace Benz
