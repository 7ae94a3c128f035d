/*
 * Connects the hall layer to the operator's service. Entering the screen builds the layer and asks
 * for the balances and notices; later requests come from the layer through the callbacks set in
 * initUI. Requests go out through send, and their replies come back to onHttpResponse, which picks
 * the handler by tag and passes the result to the layer. The layer must exist before a reply can
 * be shown, so it is built before the first request.
 */
#include "lobby/GameHallScene.h"

#include "core/config/ChineseConfig.h"
#include "core/http/QVHttpRequest.h"
#include "core/ui/UIGonggao.h"
#include "core/ui/UIWaiting.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/LoadingScene.h"
#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"
#include "resources/ResourceTables.h"

namespace {
bool isTag(const std::string& tag, HttpTagKind kind) { return tag == HttpTagTable[kind]; }
}  // namespace

engine::Scene* GameHallScene::createScene() {
    auto* scene = engine::Scene::create();
    // If the hall cannot be created the caller still gets a scene, only an empty one.
    if (GameHallScene* hall = create()) scene->addChild(hall);
    return scene;
}

GameHallScene* GameHallScene::create() { return engine::createWithInit<GameHallScene>(); }

// Observes from construction to destruction, not just while on stage, so a reply can arrive while
// there is no hall layer yet; onHttpResponse checks for that.
GameHallScene::GameHallScene() { QVHttpRequest::getInstance()->addObserver(this); }

GameHallScene::~GameHallScene() { QVHttpRequest::getInstance()->removeObserver(this); }

bool GameHallScene::init() {
    if (!Layer::init()) return false;
    engine::log("GameHall Init()");
    return true;
}

void GameHallScene::onEnter() {
    Layer::onEnter();
    // Coming back to this screen neither rebuilds the layer nor repeats the requests below.
    if (hall_) return;  // built on the first entry
    initUI();
    sendGetCoinsInfo();
    sendGetGonggao();
    sendGetUserNotice();
}

void GameHallScene::onExit() { Layer::onExit(); }

void GameHallScene::initUI() {
    // The login screen opens the hall directly, not through the loading screen, so on that road
    // the hall's sheets are not in the frame cache yet: load any that are missing (a sheet already
    // loaded is not read again).
    LoadingRun run = loadingRunOf(GAME_HALL);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // A negative first means there is no run of sheets for the hall, and the loop is then skipped.
    for (int i = run.first; run.first >= 0 && i < run.first + run.count; ++i) {
        std::string sheet = LoadingSheetTable[static_cast<size_t>(i)];
        frames->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    }
    hall_ = HALLMainSceneLayer::create();
    addChild(hall_);
    hall_->onGameChosen = [this](int game) { sendGetRoom(game); };
    hall_->onRefreshCoins = [this] { sendGetCoinsInfo(); };
    hall_->onActivity = [this] { sendGetActivity(); };
    // Comes after the layer is built, because it refills the strip that the layer's own init has
    // set up.
    hall_->setGameRoomOutofGame();
}

// The requests share one address, so the tag is what tells their replies apart. The waiting sign
// put up here is taken down in onHttpResponse.
void GameHallScene::send(int tagKind, const std::string& body) {
    UIWaiting::showWaiting(this);
    QVHttpRequest::getInstance()->request(HttpTagTable[tagKind], engine::HttpRequest::Type::POST,
                                          operator_service::clientDataUrl(), body);
}

void GameHallScene::sendGetCoinsInfo() {
    auto* info = PlatformInfo::getInstance();
    send(HTTP_TAG_GETCOINS, operator_service::coinsBody(info->getAccount(), info->getSerialID()));
}

void GameHallScene::sendGetGonggao() { send(HTTP_TAG_GETNOTICE, operator_service::hallNoticeBody()); }

void GameHallScene::sendGetUserNotice() {
    send(HTTP_TAG_GETUSERNOTICE, operator_service::userNoticeBody(PlatformInfo::getInstance()->getAccount()));
}

void GameHallScene::sendGetRoom(int game) {
    auto* info = PlatformInfo::getInstance();
    // Counted before sending, so that a reply finds its request in the count however soon it
    // comes.
    ++roomListsOut_;
    send(HTTP_TAG_GETROOMS, operator_service::roomsBody(gameKeyOf(game), info->getAccount(), info->getSerialID()));
}

void GameHallScene::sendGetActivity() { send(HTTP_TAG_GETACTIVITY, operator_service::activityBody()); }

void GameHallScene::onHttpResponse(const std::string& tag, bool succeeded, const std::string& body) {
    engine::log("request name: %s", tag.c_str());
    engine::log("is successed: %d", succeeded ? 1 : 0);
    // The login reply carries the login key.
    if (tag != operator_service::kTagLogin) engine::log("response data: %s", body.c_str());
    // Done before the checks below, so a failed or unhandled reply also takes the waiting sign
    // down.
    UIWaiting::removeWaiting(this);
    if (!hall_) return;

    if (isTag(tag, HTTP_TAG_GETROOMS)) {
        // Failed replies count too, otherwise the count would never return to 0 and later lists
        // would stay hidden. With two games chosen quickly the count is 2: the first reply lowers
        // it to 1 and is dropped, the second lowers it to 0 and is shown.
        if (roomListsOut_ > 0) --roomListsOut_;
        if (roomListsOut_ > 0) return;  // the list of a game chosen earlier: a newer one is coming
        showRooms(body);
    } else if (isTag(tag, HTTP_TAG_GETCOINS)) {
        // Judged by the body alone: one that is empty or cannot be read leaves the labels as they
        // were.
        operator_service::CoinsReply coins;
        if (!body.empty() && operator_service::readCoinsReply(body, coins))
            hall_->setTextInfo(coins.nick, coins.bank, coins.qpcoin, coins.dwcoin);
    } else if (isTag(tag, HTTP_TAG_GETNOTICE)) {
        if (succeeded && !body.empty()) {
            PlatformInfo::getInstance()->setGonggao(body);
            hall_->setNotice(body);
        }
    } else if (isTag(tag, HTTP_TAG_GETUSERNOTICE)) {
        std::string content;
        if (succeeded && !body.empty() && operator_service::readUserNotice(body, content) && !content.empty())
            UIGonggao::showWarning(content, this);
    } else if (isTag(tag, HTTP_TAG_GETACTIVITY)) {
        // The content is not used; a filled reply is just the signal to open the activity page.
        if (succeeded && !body.empty()) hall_->setActivity();
    }
}

void GameHallScene::showRooms(const std::string& body) {
    if (body.empty()) {
        hall_->onWarning(ChineseConfig::getInstance()->getValueByName("getRoom_error"), false);
        return;
    }
    std::vector<operator_service::Room> rooms;
    // The strip is cleared only after the list has been read, so an unreadable reply leaves the
    // games on show.
    if (!operator_service::readRoomList(body, rooms)) return;
    hall_->setGameRoom();
    for (const operator_service::Room& r : rooms) {
        if (r.roomtype != 0) continue;
        // An empty match time becomes kNoRaceTime, the text AddGameRoom compares with to tell a
        // plain room from a match room.
        hall_->AddGameRoom(r.id, r.name, static_cast<float>(r.antes), static_cast<float>(r.limitpoint),
                           r.raceTime.empty() ? HALLMainSceneLayer::kNoRaceTime : r.raceTime, r.port, r.ip,
                           r.raceStatus);
    }
}
