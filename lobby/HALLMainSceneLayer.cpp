/*
 * Fills one scrolling strip with either a tab's games or a game's rooms and acts on touches.
 * Buttons share one touch handler, and btnCallback tells them apart by tag range: hall buttons,
 * then games, then rooms. Choosing a game stores its id and asks the screen for its rooms; the
 * screen then calls setGameRoom once and AddGameRoom per room. Choosing a room stores its server
 * in PlatformInfo and switches to the loading scene of the stored game. cardTab_ and roomsShown_
 * record what the strip shows, so the ways back know where to go.
 */
#include "lobby/HALLMainSceneLayer.h"

#include <arpa/inet.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/config/ChineseConfig.h"
#include "core/ui/UIDialog.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingScene.h"
#include "lobby/PlatformInfo.h"
#include "lobby/WebPages.h"

namespace {
using engine::ui::Button;
using engine::ui::TextureResType;
using engine::ui::Widget;

constexpr const char* kLayout = "HALLMainSceneLayer.csb";
constexpr const char* kRoomLayout = "HALLRoomButtonNode.csb";

// Card tab first (6 games), then the arcade tab (8).
constexpr int kTabGames[HALLMainSceneLayer::kCardGameCount + HALLMainSceneLayer::kArcadeGameCount] = {
    GAME_DIZHU,  GAME_NIUNIU,   GAME_JINHUA,  GAME_YEYEYE, GAME_TEXAS, GAME_SHOWHAND, GAME_SHUIHU,
    GAME_BACCARAT, GAME_FISHING, GAME_NIUNIU2, GAME_DDCHE, GAME_FFNIAO, GAME_SSGOO, GAME_UUPAN,
};

// Indexed by game id - 1, which is not the order of kTabGames; a new game needs its picture at the
// place of its id.
const char* const kGameImages[] = {
    "GameHall/qp_dezhouditu.png",  "GameHall/qp_suohadity.png",  "GameHall/qp_dizhuditu.png",
    "GameHall/qp_jinhuaditu.png",  "GameHall/qp_niuniudity.png", "GameHall/dw_buyuditu.png",
    "GameHall/dw_baijiaditu.png",  "GameHall/dw_shuihuditu.png", "GameHall/dw_benchiditu.png",
    "GameHall/dw_feiqingditu.png", "GameHall/qp_sangongditu1.png", "GameHall/dw_baibianditu.png",
    "GameHall/dw_shuiguojiditu.png", "GameHall/dw_hongheidazhanditu.png",
};

constexpr float kGameButtonScale = 0.75f;
// Taken off the unscaled width to get the distance between buttons. A picture 300 wide gives steps
// of 250 and is drawn 225 wide at scale 0.75, which leaves a gap of 25.
constexpr float kGameButtonOverlap = 50;
constexpr float kRoomSpacing = 1.2f;
const engine::Vec2 kNoticePosition(275, 505);

constexpr const char* kGirlFrames = "BackGround/GameHall/dating_nv_0%d.png";
// Runs forward and then back so the loop has no jump: 10 frames of 0.15 s take 1.5 s, followed by
// the 3 s pause.
constexpr int kGirlSequence[] = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
constexpr float kGirlFrameTime = 0.15f;
constexpr const char* kCardTabGlow = "GameHall/dating_btn_lx_qipai_%d.png";
constexpr const char* kArcadeTabGlow = "GameHall/dating_btn_lx_dianwan_%d.png";
constexpr int kGlowFirst = 3, kGlowLast = 16;
constexpr float kGlowFrameTime = 0.05f;
constexpr float kAnimationPause = 3;

constexpr const char* kRoomPicture = "GameHall/dating_btn_ff_0%d.png";
// These numbers complete kRoomPicture, so they must match the names of the frames in the sheet.
constexpr int kPlainRoomPicture = 3, kMatchRoomPicture = 1, kMatchOverPicture = 2;
constexpr int kMatchOver = 2;
constexpr const char* kMatchOverMark = "GameHall/dating_btn_ffxs_saiwan.png";

// fmt must take exactly one int. A result longer than 127 characters is cut, not overrun.
std::string format(const char* fmt, int n) {
    char name[128];
    std::snprintf(name, sizeof name, fmt, n);
    return name;
}

// A number in the shortest default stream form (up to 6 significant digits).
std::string tostr(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void setText(engine::Node* parent, const char* name, const std::string& text) {
    // A missing parent, a missing label and a node of another type end the same way, in a log
    // line, so a changed layout costs a text and not the hall.
    auto* label = parent ? dynamic_cast<engine::ui::Text*>(parent->findDescendantByName(name)) : nullptr;
    if (label)
        label->setString(text);
    else
        engine::log("hall: no text %s", name);
}

void loadRoomPicture(Button* button, int k) {
    const std::string picture = format(kRoomPicture, k);
    // The same picture serves the three button states. PLIST means it is a frame from a sprite
    // sheet, so the hall's sheets must be in the frame cache before rooms are added.
    button->loadTextures(picture, picture, picture, TextureResType::PLIST);
}

bool isDottedIPv4(const std::string& ip) {
    in_addr address;
    // inet_pton takes only the full four-part form: host names, IPv6 addresses and short forms
    // such as 10.1 are refused.
    return inet_pton(AF_INET, ip.c_str(), &address) == 1;
}

// A room whose button can be made and entered: its tag stays in the room range, its server has a
// port and an address, its stakes are numbers.
bool isEnterableRoom(int id, float antes, float limitpoint, int port, const std::string& ip) {
    // The upper bound keeps kRoomTag + id from overflowing an int, and id > 0 keeps the tag above
    // kRoomTag, where btnCallback looks for rooms. isfinite refuses both infinities and NaN.
    return id > 0 && id <= INT_MAX - HALLMainSceneLayer::kRoomTag && port > 0 && port <= 65535 && isDottedIPv4(ip) &&
           std::isfinite(antes) && std::isfinite(limitpoint);
}
}  // namespace

// The text means "open all day". It is both shown and compared, so callers must pass this
// constant, not their own wording, for a room without a match.
const char* const HALLMainSceneLayer::kNoRaceTime = "全天开放";

HALLMainSceneLayer* HALLMainSceneLayer::create() { return engine::createWithInit<HALLMainSceneLayer>(); }

HALLMainSceneLayer::~HALLMainSceneLayer() = default;

bool HALLMainSceneLayer::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void HALLMainSceneLayer::onEnter() {
    Layer::onEnter();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    // Added on each entry and removed in onExit, so that re-entering does not leave two listeners
    // answering one key press.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void HALLMainSceneLayer::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void HALLMainSceneLayer::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK) onExitGame();
}

// Builds what it can: without the layout there is no strip and there are no hall buttons, but the
// notice line, the menu and the web pages are still made. The strip has to be found and rowY_ set
// before setGameType places buttons on that row.
void HALLMainSceneLayer::initUI() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (root_) {
        addChild(root_);
        if (auto* girl = dynamic_cast<engine::Sprite*>(root_->findDescendantByName("Sprite_niuniu"))) {
            std::vector<std::string> files;
            for (int n : kGirlSequence) files.push_back(format(kGirlFrames, n));
            auto* animation = engine::Animation::create();
            engine::Sprite::addImageFramesTo(animation, files);
            animation->setDelayPerUnit(kGirlFrameTime);
            girl->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::Animate::create(animation), engine::DelayTime::create(kAnimationPause))));
        }
        if (engine::Node* panel = root_->findDescendantByName("Panel_buttons")) {
            // Relies on the HallButton tags being consecutive, from 1001 to 1012. A new button
            // needs a tag inside this range, as a direct child of the panel, and a case in
            // btnCallback.
            for (int tag = BTN_CARD_TAB; tag <= BTN_PROMOTION; ++tag) {
                auto* button = dynamic_cast<Button*>(panel->getChildByTag(tag));
                if (!button) {
                    engine::log("hall: no button %d", tag);
                    continue;
                }
                button->addTouchEventListener(touchHandler());
                if (tag == BTN_CARD_TAB) addTabGlow(button, kCardTabGlow);
                if (tag == BTN_ARCADE_TAB) addTabGlow(button, kArcadeTabGlow);
            }
        }
        strip_ = dynamic_cast<engine::ui::ScrollView*>(root_->findDescendantByName("ScrollView_games"));
    } else {
        engine::log("hall: %s did not load", kLayout);
    }
    if (strip_) {
        rowY_ = strip_->getContentSize().height / 2;
        strip_->setScrollBarOpacity(0);
    }
    // Opens the arcade tab as the default; setGameRoomOutofGame may switch it afterwards.
    setGameType(false);

    notice_ = UINotice::create();
    if (notice_) {
        notice_->setPosition(kNoticePosition);
        addChild(notice_);
    }

    if (UIMainMenu* menu = UIMainMenu::create()) {
        addChild(menu);
        menu->m_returnCallback = [this] { onMenuReturn(); };
        menu->setGameHallIcon();
    }

    webPages_ = HALLWebPageLayer::create();
    addChild(webPages_);
}

Widget::ccWidgetTouchCallback HALLMainSceneLayer::touchHandler() {
    return [this](engine::Ref* sender, Widget::TouchEventType type) { btnCallback(sender, type); };
}

void HALLMainSceneLayer::addTabGlow(engine::Node* button, const char* frameFormat) {
    constexpr int frames = kGlowLast - kGlowFirst + 1;
    // Frames 3 to 16 are 14 pictures, so the time passed is 0.05 x 14 = 0.7 s.
    engine::Animation* animation =
        PlatformUtils::createAnimation(frameFormat, kGlowFirst, kGlowLast, false, kGlowFrameTime * frames, 1);
    auto* glow = engine::Sprite::create();
    const engine::Size size = button->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    // As a child of the button the glow moves with it, and its position is counted from the
    // button's own corner, hence half the size for the centre.
    button->addChild(glow);
    glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Animate::create(animation), engine::DelayTime::create(kAnimationPause))));
}

int HALLMainSceneLayer::getGameID(bool tab, int i) {
    // GAME_HALL stands for "no such entry". Arcade entries follow the card games in the table, so
    // arcade entry 0 is kTabGames[6], GAME_SHUIHU.
    if (tab) return (i >= 0 && i < kCardGameCount) ? kTabGames[i] : GAME_HALL;
    return (i >= 0 && i < kArcadeGameCount) ? kTabGames[kCardGameCount + i] : GAME_HALL;
}

std::string HALLMainSceneLayer::getGameImageName(int game) {
    // Ids start at 1 and the table at 0. The check keeps an unknown id from reading outside the
    // table.
    return kGameImages[isGameId(game) ? game - 1 : GAME_TEXAS - 1];
}

void HALLMainSceneLayer::setGameType(bool tab) {
    cardTab_ = tab;
    roomsShown_ = false;
    // buttons_ holds plain pointers to children of the strip, so it is emptied together with the
    // strip; otherwise it would point at removed buttons.
    buttons_.clear();
    if (!strip_) return;
    strip_->removeAllChildren();
    const int count = tab ? kCardGameCount : kArcadeGameCount;
    float spacing = 0;
    for (int i = 0; i < count; ++i) {
        const int game = getGameID(tab, i);
        Button* button = Button::create(getGameImageName(game));
        button->addTouchEventListener(touchHandler());
        // The content size does not include the scale. The last button's step also sets the
        // strip's inner width below, so the pictures of a tab are expected to be equally wide.
        spacing = button->getContentSize().width - kGameButtonOverlap;
        button->setScale(kGameButtonScale);
        // The half step puts the centre of the first button half a step from the left edge: with
        // steps of 250 the centres are at 125, 375, 625.
        button->setPosition(spacing * (static_cast<float>(i) + 0.5f), rowY_);
        strip_->addChild(button, 0, kGameTag + game);
        buttons_.push_back(button);
    }
    strip_->setInnerContainerSize(engine::Size(spacing * static_cast<float>(buttons_.size()), strip_->getContentSize().height));
    strip_->jumpToLeft();
}

void HALLMainSceneLayer::setGameRoom() {
    // cardTab_ is left alone, so that leaving the room list reopens the tab the game was chosen
    // from.
    roomsShown_ = true;
    buttons_.clear();
    rooms_.clear();
    if (strip_) strip_->removeAllChildren();
}

void HALLMainSceneLayer::AddGameRoom(int id, const std::string& name, float antes, float limitpoint,
                                     const std::string& race_time, int port, const std::string& ip, int race_status) {
    // Port 0 is passed over silently, while other unusable rooms are logged.
    if (port == 0) return;
    if (!isEnterableRoom(id, antes, limitpoint, port, ip)) {
        engine::log("hall: room %d left out (its id, port, address or stakes are unusable)", id);
        return;
    }
    if (!strip_) return;
    // btnCallback later looks up the port and address here by room id. Recorded only once a button
    // is sure to follow, so rooms_ and buttons_ stay in step.
    rooms_.push_back({id, name, antes, limitpoint, race_time, port, ip, race_status});

    Button* button = Button::create();
    // The picture is loaded before the button's size is read further down, since the spacing is
    // worked out from that size.
    loadRoomPicture(button, kPlainRoomPicture);
    button->addTouchEventListener(touchHandler());
    engine::Node* node = engine::LayoutLoader::createNode(kRoomLayout);
    if (node) {
        button->addChild(node);
        setText(node, "Text_incoin", tostr(limitpoint));
        setText(node, "Text_fenfang", tostr(antes));
        setText(node, "Text_time", race_time);
        if (auto* inGame = dynamic_cast<Widget*>(node->findDescendantByName("Button_ingame"))) {
            // The layout's own button is hidden and made deaf to touches, so that the room button
            // around it, which carries the tag, gets them.
            inGame->setVisible(false);
            inGame->setTouchEnabled(false);
        }
        auto* mark = dynamic_cast<engine::Sprite*>(node->findDescendantByName("Sprite_sai"));
        // Compares the text, not the pointer, because race_time is a std::string. Any other text
        // makes this a match room.
        if (race_time != kNoRaceTime) {
            if (race_status == kMatchOver) {
                loadRoomPicture(button, kMatchOverPicture);
                if (mark) mark->setSpriteFrame(kMatchOverMark);
            } else {
                loadRoomPicture(button, kMatchRoomPicture);
            }
            if (mark) mark->setVisible(true);
        } else {
            if (auto* time = dynamic_cast<engine::ui::Text*>(node->findDescendantByName("Text_time")))
                time->setTextColor(engine::Color4B(255, 255, 255, 255));
            if (mark) mark->setVisible(false);
        }
    } else {
        engine::log("hall: %s did not load", kRoomLayout);
    }
    // In the arcade tab the picture goes by id and replaces the one chosen above: room 7 gets 7 %
    // 3 + 1 = 2. The match mark stays as set.
    if (!cardTab_) loadRoomPicture(button, id % 3 + 1);

    button->setScale(1);
    const engine::Size size = button->getContentSize();
    // The count before this button is added, so it is also the button's index. With a picture 200
    // wide the step is 240: the third room has n = 2, its centre at 600 and an inner width of 720.
    const float n = static_cast<float>(buttons_.size());
    button->setPosition(kRoomSpacing * size.width * (n + 0.5f), rowY_);
    if (node) node->setPosition(size.width / 2, size.height / 2);
    strip_->addChild(button, 0, kRoomTag + id);
    buttons_.push_back(button);
    strip_->setInnerContainerSize(engine::Size(kRoomSpacing * size.width * (n + 1), strip_->getContentSize().height));
    strip_->jumpToLeft();
}

void HALLMainSceneLayer::setTextInfo(int nick, float bank, float qpcoin, float dwcoin) {
    engine::Node* panel = root_ ? root_->findDescendantByName("Panel_text") : nullptr;
    // Room enough for any float in "%.2f": at most 39 digits, a sign, the point and two decimals.
    char text[64];
    std::snprintf(text, sizeof text, "%d", nick);
    setText(panel, "Text_nickname", text);
    std::snprintf(text, sizeof text, "%.2f", bank);
    setText(panel, "Text_bankcoin", text);
    std::snprintf(text, sizeof text, "%.2f", qpcoin);
    setText(panel, "Text_qipaicoin", text);
    std::snprintf(text, sizeof text, "%.2f", dwcoin);
    setText(panel, "Text_dianwancoin", text);
}

void HALLMainSceneLayer::setNotice(const std::string& text) {
    if (notice_) notice_->showNotice(text, 10);
}

void HALLMainSceneLayer::setActivity() { webPages_->setWebButton(HALLWEB_ACTIVITY); }

void HALLMainSceneLayer::onWarning(const std::string& text, bool leave) {
    // With no callback the box just closes and the player stays in the hall.
    UIWarning::showWarning(text, this, leave ? callfuncN_selector(HALLMainSceneLayer::GameStop) : nullptr);
}

void HALLMainSceneLayer::setGameRoomOutofGame() {
    const int game = PlatformInfo::getInstance()->getGameID();
    // No game has been chosen yet, so the tab opened by initUI stays. An id found in neither tab
    // changes nothing either.
    if (game <= 0) return;
    for (int i = 0; i < kCardGameCount; ++i)
        if (getGameID(true, i) == game) {
            setGameType(true);
            return;
        }
    for (int i = 0; i < kArcadeGameCount; ++i)
        if (getGameID(false, i) == game) {
            setGameType(false);
            return;
        }
}

// Undoes one level per press, topmost first: an open page, then the room list, then the hall
// itself. Checking the rooms first would change the strip behind a page that is still open.
void HALLMainSceneLayer::onExitGame() {
    if (webPages_ && webPages_->getChildByTag(HALLWebPageLayer::kPopupTag)) {
        webPages_->removeChildByTag(HALLWebPageLayer::kPopupTag);
        return;
    }
    if (roomsShown_) {
        setGameType(cardTab_);
        return;
    }
    // Leaving happens only through the dialog's callback, GameStop.
    UIDialog::showDialog(ChineseConfig::getInstance()->getValueByName("login_exit"), this,
                         callfuncN_selector(HALLMainSceneLayer::GameStop));
}

void HALLMainSceneLayer::GameStop(engine::Node*) {
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene(GAME_LOGIN));
}

// Unlike the Back key this leaves for the login screen without asking.
void HALLMainSceneLayer::onMenuReturn() {
    if (roomsShown_) {
        setGameType(cardTab_);
        return;
    }
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene(GAME_LOGIN));
}

void HALLMainSceneLayer::btnCallback(engine::Ref* sender, Widget::TouchEventType type) {
    // Acts only on a finished touch; pressing, moving and cancelling also arrive here and would
    // otherwise trigger the button several times.
    if (type != Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    switch (tag) {
        case BTN_CARD_TAB: setGameType(true); return;
        case BTN_ARCADE_TAB: setGameType(false); return;
        case BTN_RECHARGE: webPages_->setWebButton(HALLWEB_RECHARGE); return;
        case BTN_EXCHANGE: webPages_->setWebButton(HALLWEB_EXCHANGE); return;
        case BTN_BANK: webPages_->setWebButton(HALLWEB_BANK); return;
        case BTN_ACCOUNT: webPages_->setWebButton(HALLWEB_ACCOUNT); return;
        case BTN_MATCHES: webPages_->setWebButton(HALLWEB_MATCH); return;
        case BTN_ACTIVITIES: webPages_->setWebButton(HALLWEB_ACTIVITY); return;
        case BTN_SERVICE: webPages_->setWebButton(HALLWEB_KEFU); return;
        case BTN_REFRESH:
            if (onRefreshCoins) onRefreshCoins();
            return;
        case BTN_SIGN_IN: webPages_->setWebButton(HALLWEB_QIANDAO); return;
        case BTN_PROMOTION: webPages_->setWebButton(HALLWEB_TUIGUANG); return;
        default: break;
    }
    // Tag 10005 is game 5 and 20042 is room 42. kRoomTag itself falls on the game side, which is
    // free of clashes because room ids start at 1. Other tags up to kGameTag do nothing.
    if (tag > kGameTag && tag <= kRoomTag) {
        const int game = tag - kGameTag;
        // Stored before the rooms are asked for: the room branch below takes the scene to open
        // from it, and setGameRoomOutofGame the tab to reopen.
        PlatformInfo::getInstance()->setGameID(game);
        if (onGameChosen) onGameChosen(game);
    } else if (tag > kRoomTag) {
        const int roomId = tag - kRoomTag;
        auto* info = PlatformInfo::getInstance();
        info->setRoomID(format("%d", roomId));
        // The first entry with the id wins if a list repeats one. Port and address are stored
        // before the scene is created, so they are in place when it starts.
        for (const hall_roominfo& room : rooms_) {
            if (room.id != roomId) continue;
            info->setPort(room.port);
            info->setIp(room.ip);
            engine::Director::getInstance()->replaceScene(LoadingScene::createScene(info->getGameID()));
            return;
        }
        engine::log("hall: room %d is not in the list", roomId);
    }
}
