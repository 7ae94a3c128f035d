/*
 * Hands both callbacks, the game's identity and its area count to the shared base.
 */
#include "games/wheel/ffniao/AnimalDelegate.h"

#include "lobby/PlatformInfo.h"

namespace Animal {

AnimalDelegate::AnimalDelegate(IAnimalSceneCallback* scene, IGameSessionCallback* session)
    : WheelRoundDelegate(scene, session, GAME_FFNIAO, kName, kAreaCount) {}

}  // namespace Animal
