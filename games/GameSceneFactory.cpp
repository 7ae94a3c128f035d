/*
 * Maps a game id to a newly created screen and gives that mapping to the loading screen as a plain
 * function pointer. registerGameScenes only passes the pointer on; a scene is built later, when
 * the maker is called with an id. The mapping keeps no state, so each call asks the chosen scene
 * class for its scene again.
 */
#include "games/GameSceneFactory.h"

#include "games/fishing/FISHGameScene.h"
#include "games/seat/jinhua/JHGameScene.h"
#include "games/banker/baccarat/BJLGameScene.h"
#include "games/dizhu/DDZGameScene.h"
#include "games/banker/niuniu2/NN2GameScene.h"
#include "games/seat/niuniu/NNGameScene.h"
#include "games/seat/points/YEGameScene.h"
#include "games/seat/showhand/SHGameScene.h"
#include "games/seat/texas/DZGameScene.h"
#include "games/session/PlainSessionScene.h"
#include "games/shuihu/ShuihuGameScene.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "games/wheel/ssgoo/SSGooGameScene.h"
#include "games/wheel/uupan/UPGameScene.h"
#include "lobby/LoadingScene.h"
#include "lobby/PlatformInfo.h"

// A game whose own scene is there gets it; every other game runs its session on the plain session
// screen until its scene takes its row here.
engine::Scene* createGameScene(int gameId) {
    // Every row returns what the scene's own createScene gave, unchecked, so a failed creation
    // reaches the caller as it is. A new game needs its include above and a row here.
    switch (gameId) {
        case GAME_TEXAS: return DZGameScene::createScene();
        case GAME_NIUNIU: return NNGameScene::createScene();
        case GAME_SHOWHAND: return SHGameScene::createScene();
        case GAME_YEYEYE: return YEGameScene::createScene();
        case GAME_FISHING: return FISHGameScene::createScene();
        case GAME_SHUIHU: return ShuihuGameScene::createScene();
        case GAME_JINHUA: return JHGameScene::createScene();
        case GAME_BACCARAT: return BJLGameScene::createScene();
        case GAME_DDCHE: return Benz::BenzGameScene::createScene();
        case GAME_FFNIAO: return Animal::AnimalGameScene::createScene();
        case GAME_DIZHU: return DDZ::DDZGameScene::createScene();
        case GAME_NIUNIU2: return NN2GameScene::createScene();
        case GAME_SSGOO: return SSGoo::SSGooGameScene::createScene();
        case GAME_UUPAN: return UPGameScene::createScene();
        // An id without a row is no error here: it is passed on, and PlainSessionScene decides
        // what comes back for it.
        default: return PlainSessionScene::createScene(gameId);
    }
}

void registerGameScenes() { LoadingScene::setGameSceneMaker(&createGameScene); }
