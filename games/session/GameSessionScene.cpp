/*
 * Drives one visit to a game, from entering the stage to going back to the hall. What differs
 * between games is read from the row that initWithRules stores, so that call must come before the
 * layer enters the stage. onEnter sets up delegate, nodes and connection; after that, control
 * comes in through the delegate's callbacks, the scheduler, the corner menu and the back key. The
 * scene owns the delegate, while the connection merely points to it, so that pointer is cleared
 * before the delegate is deleted. The flags sessionStarted_ and leaving_ keep the start and the
 * leave from running twice.
 */
#include "games/session/GameSessionScene.h"

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/net/InetAddress.h"
#include "core/net/SocketServer.h"
#include "core/ui/UIDialog.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Random.h"
#include "lobby/LoadingScene.h"
#include "lobby/PlatformInfo.h"

namespace {
constexpr float kLobbyDesignWidth = 1136;
constexpr float kLobbyDesignHeight = 640;
constexpr int kMaxPort = 65535;
}  // namespace

GameSessionScene::~GameSessionScene() {
    // The scene may be destroyed after the director is gone, and then there is no scheduler to
    // ask.
    if (auto* director = engine::Director::getInstanceIfAlive()) {
        director->getScheduler()->unschedule(schedule_selector(GameSessionScene::heartBeat), this);
    }
    // Also covers a layer whose init failed: rules_ is still null then and must not be read below.
    if (!delegate_) return;
    SocketServer* socket = SocketServer::sharedDelegate();
    // The connection reports to nobody rather than to a delegate that is gone, and a report from
    // the close below puts no box on a screen that is being destroyed.
    const bool ownsConnection = socket->getDelegate() == delegate_;
    // The comparison is made before this line, since afterwards it could no longer match. If
    // another delegate has taken over the connection, neither the pointer nor the link is touched.
    if (ownsConnection) socket->setDelegate(nullptr);
    if (rules_->leaveOnDestroy && ownsConnection) {
        delegate_->sendLeaveMessages();
        GameAudio::getInstance()->stopAll();
        socket->close();
    }
    delete delegate_;
}

bool GameSessionScene::initWithRules(const GameSessionRules& rules) {
    if (!Layer::init()) return false;
    rules_ = &rules;
    if (rules_->handover == DelegateHandover::InInit) {
        // This runs after construction, so the virtual call reaches the game's own createDelegate;
        // rules_ must be set first because the base version reads it.
        delegate_ = createDelegate();
        handOverDelegate();
    }
    return true;
}

// The delegate keeps a pointer to this scene and a reference to the row, so it must not outlive
// either.
GameSessionDelegate* GameSessionScene::createDelegate() { return new GameSessionDelegate(this, *rules_); }

void GameSessionScene::handOverDelegate() { SocketServer::sharedDelegate()->setDelegate(delegate_); }

void GameSessionScene::onEnter() {
    // Comes before the layout so that the nodes are built under the game's own size.
    if (rules_->stageDesignWidth > 0) changeDesignSize(true);
    Layer::onEnter();
    // On a second entry only what onExit undid is restored, the design size and the back key;
    // connection, nodes and music are not started again.
    if (sessionStarted_) {
        addBackKeyListener();
        return;
    }
    sessionStarted_ = true;
    if (!delegate_) delegate_ = createDelegate();
    if (rules_->handover == DelegateHandover::OnEnterBeforeLayout) handOverDelegate();
    if (rules_->connectBeforeLayout) {
        initGameConfig();
        addBackKeyListener();
        initUI();
        playGameMusic();
        return;
    }
    initUI();
    if (rules_->handover == DelegateHandover::OnEnterAfterLayout) handOverDelegate();
    initGameConfig();
    playGameMusic();
    addBackKeyListener();
}

void GameSessionScene::onExit() {
    if (rules_->stageDesignWidth > 0) changeDesignSize(false);
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void GameSessionScene::addBackKeyListener() {
    if (ownsCornerControls()) return;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) onExitGame();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void GameSessionScene::initUI() {
    // mainMenu_ and notice_ then stay null, and so they do when creation fails; users of either
    // must check.
    if (ownsCornerControls()) return;
    mainMenu_ = UIMainMenu::create();
    if (mainMenu_) {
        mainMenu_->m_returnCallback = [this]() { onExitGame(); };
        switch (rules_->menu) {
            case MenuPlacement::Default: break;
            case MenuPlacement::Fishing: mainMenu_->setFishingIcon(); break;
            case MenuPlacement::Shuihu: mainMenu_->setShuihuIcon(); break;
            case MenuPlacement::SSGoo: mainMenu_->setSSgooIcon(); break;
        }
        addChild(mainMenu_, 1);
    }
    if (rules_->showsMarquee) {
        notice_ = UINotice::create();
        if (notice_) {
            notice_->setPosition(rules_->noticeX, rules_->noticeY);
            addChild(notice_);
        }
    }
}

void GameSessionScene::playGameMusic() {
    const auto& music = rules_->music;
    // Needed before the draw: an empty list would give the range 0 to -1. Three files give 0 to 2.
    if (music.empty()) return;
    const int pick = engine::random(0, int(music.size()) - 1);
    GameAudio::getInstance()->playMusic(music[size_t(pick)], true);
}

void GameSessionScene::initGameConfig() {
    auto* info = PlatformInfo::getInstance();
    int port = info->getPort();
    // Checked before the cast to 16 bits, which would turn 65537 into port 1. A bad port becomes 0
    // and the connect is still tried.
    if (port < 0 || port > kMaxPort) {
        engine::log("game server port %d out of range", port);
        port = 0;
    }
    SocketServer* socket = SocketServer::sharedDelegate();
    socket->setInetAddress(InetAddress(info->getIp(), uint16_t(port)));
    if (rules_->handover == DelegateHandover::InInitGameConfig) handOverDelegate();
    socket->connect();
}

void GameSessionScene::scaleBox(engine::Node* box) const {
    if (box && rules_->boxScale != 1.0f) box->setScale(rules_->boxScale);
}

void GameSessionScene::onExitGame() {
    const std::string text = ChineseConfig::getInstance()->getValueByName("WantToExitGame");
    // With leaveOnDestroy the OK only changes the scene, and the destructor sends the leave
    // messages and closes the link.
    const engine::SEL_CallFuncN ok = rules_->leaveOnDestroy ? callfuncN_selector(GameSessionScene::replaceWithHall)
                                                            : callfuncN_selector(GameSessionScene::GameStop);
    engine::Node* box = rules_->exitDialogAlwaysNew ? UIDialog::showMulUIDialog(text, this, ok)
                                                    : UIDialog::showDialog(text, this, ok);
    scaleBox(box);
}

void GameSessionScene::GameStop(engine::Node*) {
    // An exit question and a fatal box can be open together; the second button pressed must not
    // leave again. replaceWithHall shares the flag.
    if (leaving_) return;
    leaving_ = true;
    if (rules_->showCursorOnLeave) {
        if (auto* view = engine::Director::getInstance()->getOpenGLView()) view->setCursorVisible(true);
    }
    if (rules_->designRestore == DesignRestore::BeforeLeaveMessages) changeDesignSize(false);
    // The messages need the open link, so they go out before the close below.
    if (delegate_) delegate_->sendLeaveMessages();
    if (rules_->designRestore == DesignRestore::AfterLeaveMessages) changeDesignSize(false);
    GameAudio::getInstance()->stopAll();
    SocketServer::sharedDelegate()->close();
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene(0));
}

void GameSessionScene::replaceWithHall(engine::Node*) {
    if (leaving_) return;
    leaving_ = true;
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene(0));
}

void GameSessionScene::heartBeat(float) {
    if (delegate_) delegate_->sendHeartPackage();
}

void GameSessionScene::startHeartBeat(int beatsAtOnce) {
    // Dropping the old timer makes the full interval count from now. For Dou dizhu's login two
    // beats go out here and the next comes 10 seconds later.
    stopHeartBeat();
    for (int i = 0; i < beatsAtOnce; ++i) heartBeat(0);
    schedule(schedule_selector(GameSessionScene::heartBeat), rules_->heartbeatInterval);
}

void GameSessionScene::stopHeartBeat() { unschedule(schedule_selector(GameSessionScene::heartBeat)); }

bool GameSessionScene::isHeartBeatRunning() const { return isScheduled(schedule_selector(GameSessionScene::heartBeat)); }

void GameSessionScene::onSessionWarning(const std::string& text, bool fatal) {
    // A plain warning passes no callback, so its button leaves the session running.
    engine::Node* box = fatal ? UIWarning::showMulWarning(text, this, callfuncN_selector(GameSessionScene::GameStop))
                              : UIWarning::showWarning(text, this, nullptr);
    scaleBox(box);
}

void GameSessionScene::onSessionMarquee(const std::string& text, int passes) {
    if (notice_) notice_->showNotice(text, passes);
}

void GameSessionScene::changeDesignSize(bool stage) {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const bool own = stage && rules_->stageDesignWidth > 0;
    const float w = own ? rules_->stageDesignWidth : kLobbyDesignWidth;
    const float h = own ? rules_->stageDesignHeight : kLobbyDesignHeight;
    view->setCursorVisible(!own);
    const engine::Size frame = view->getFrameSize();
    const float rx = frame.width / w;
    const float ry = frame.height / h;
    view->setDesignResolutionSize(w, h, engine::ResolutionPolicy::SHOW_ALL);
    // Shrinks one side so that the design gets the screen's aspect and SHOW_ALL leaves no bars.
    // For the lobby size, a 1280 x 640 frame gives rx 1.127 and ry 1, so the height becomes 568; a
    // 1024 x 768 frame gives 0.901 and 1.2, so the width becomes about 853. Equal ratios keep the
    // size set above.
    if (rx > ry) {
        view->setDesignResolutionSize(w, h * ry / rx, engine::ResolutionPolicy::SHOW_ALL);
    } else if (rx < ry) {
        view->setDesignResolutionSize(w * rx / ry, h, engine::ResolutionPolicy::SHOW_ALL);
    }
}
