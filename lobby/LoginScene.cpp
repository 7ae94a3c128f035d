#include "lobby/LoginScene.h"

#include "core/config/ChineseConfig.h"
#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "core/http/QVHttpRequest.h"
#include "core/ui/CursorTextField.h"
#include "core/ui/UIDialog.h"
#include "core/ui/UIGonggao.h"
#include "core/ui/UIWaiting.h"
#include "core/ui/UIWarning.h"
#include "core/util/DeviceInfo.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "lobby/GameHallScene.h"
#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"

#include "lobby/WebPages.h"

namespace {
const char* const kScreenLayout = "HALLGameLoginLayer.csb";
const char* const kFormLayout = "HALLGameLoginNode.csb";
const char* const kSheet = "LoginRes.plist";
const char* const kFont = "Fnt/MicrosoftYaHeiGB.ttf";
const char* const kRememberOn = "Login/denglu_xs_jizhu_02.png";
const char* const kRememberOff = "Login/denglu_xs_jizhu_01.png";
const char* const kUnsentError = "no service address";

bool isServiceAddress(const std::string& url) {
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

std::string text(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }

engine::Layer* createWebPageLayer() { return HALLWebPageLayer::create(); }

void openWebPage(engine::Layer* layer, int type) { static_cast<HALLWebPageLayer*>(layer)->setWebButton(type); }
}  // namespace

engine::Scene* LoginScene::createScene() {
    auto* scene = engine::Scene::create();
    if (auto* layer = engine::createWithInit<LoginScene>()) scene->addChild(layer);
    return scene;
}

LoginScene::LoginScene() { QVHttpRequest::getInstance()->addObserver(this); }

LoginScene::~LoginScene() { QVHttpRequest::getInstance()->removeObserver(this); }

void LoginScene::onEnter() {
    engine::Layer::onEnter();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) { onKeyReleased(key); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    sendGetRegPage();
    sendGetNotice();
}

void LoginScene::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    engine::Layer::onExit();
}

bool LoginScene::init() {
    if (!engine::Layer::init() || !initUI()) return false;
    useSetting();
    PlatformInfo::getInstance()->reset();
    return true;
}

bool LoginScene::initUI() {
    // The first screen of the program comes before any loading screen, so it brings its own sheet
    // (a sheet already loaded is not read again).
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);

    engine::Node* screen = engine::LayoutLoader::createNode(kScreenLayout);
    if (!screen) return false;
    addChild(screen);
    engine::Node* place = screen->getChildByName("Node_Login");
    formNode_ = engine::LayoutLoader::createNode(kFormLayout);
    if (!place || !formNode_) {
        engine::log("LoginScene: the login form cannot be built");
        return false;
    }
    addChild(formNode_);
    formNode_->setPosition(place->getPosition());

    auto* panel = formNode_->getChildByName("Panel_loginkuang");
    for (int tag : {kLoginButtonTag, kRememberButtonTag, kServiceButtonTag}) {
        auto* button = panel ? dynamic_cast<engine::ui::Button*>(panel->getChildByTag(tag)) : nullptr;
        if (!button) {
            engine::log("LoginScene: the form has no button %d", tag);
            return false;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType event) { btnCallback(sender, event); });
        if (tag == kRememberButtonTag) rememberButton_ = button;
    }

    accountField_ = formNode_->getChildByName<engine::ui::TextField*>("TextField_username");
    passwordField_ = formNode_->getChildByName<engine::ui::TextField*>("TextField_password");
    if (!accountField_ || !passwordField_) {
        engine::log("LoginScene: the form has no account or password field");
        return false;
    }
    accountCursor_ = CursorTextField::createWithTextField(accountField_, kFont, accountField_->getFontSize());
    passwordCursor_ = CursorTextField::createWithTextField(passwordField_, kFont, passwordField_->getFontSize());
    formNode_->addChild(accountCursor_);
    formNode_->addChild(passwordCursor_);
    passwordCursor_->setIsPW(true);

    webPageLayer_ = createWebPageLayer();
    addChild(webPageLayer_);
    return true;
}

void LoginScene::useSetting() {
    auto* settings = GameConfig::getInstance();
    account_ = settings->getAccount();
    password_ = settings->getPassword();
    remember_ = settings->getRemberpwd();
    setRememberBut(remember_);
    accountField_->setString(account_);
    if (remember_) passwordField_->setString(password_);
}

void LoginScene::setRememberBut(bool on) {
    rememberButton_->loadTextureNormal(on ? kRememberOn : kRememberOff, engine::ui::TextureResType::PLIST);
}

void LoginScene::sendGetNotice() {
    UIWaiting::showWaiting(this);
    post(operator_service::kTagNotice, operator_service::clientDataUrl(), operator_service::noticeBody());
}

void LoginScene::sendGetRegPage() {
    post(operator_service::kTagRegPage, operator_service::clientDataUrl(), operator_service::regPageBody());
}

void LoginScene::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
    if (event != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kRememberButtonTag:
            remember_ = !remember_;
            setRememberBut(remember_);
            break;
        case kServiceButtonTag:
            openWebPage(webPageLayer_, kServicePageType);
            break;
        case kLoginButtonTag:
            loginAction();
            break;
        default:
            break;
    }
}

void LoginScene::onKeyReleased(engine::EventKeyboard::KeyCode key) {
    using Key = engine::EventKeyboard::KeyCode;
    switch (key) {
        case Key::KEY_TAB:
            if (!isHasWindow()) (accountCursor_->isActive() ? passwordCursor_ : accountCursor_)->attachWithIME();
            break;
        case Key::KEY_ENTER:
            if (!isHasWindow()) loginAction();
            break;
        case Key::KEY_BACK:
            if (isHasWindow())
                closeWindows();
            else
                onExitGame();
            break;
        default:
            break;
    }
}

bool LoginScene::isHasWindow() const {
    return getChildByTag(kWarningTag) || getChildByTag(kAnnouncementTag) || webPageLayer_->getChildByTag(kWebPageTag);
}

void LoginScene::closeWindows() {
    removeChildByTag(kWarningTag);
    removeChildByTag(kAnnouncementTag);
    webPageLayer_->removeChildByTag(kWebPageTag);
}

void LoginScene::onExitGame() {
    if (webPageLayer_->getChildByTag(kWebPageTag)) {
        webPageLayer_->removeChildByTag(kWebPageTag);
        return;
    }
    UIDialog::showDialog(text("WantToExitGame"), this, callfuncN_selector(LoginScene::GameStop));
}

void LoginScene::GameStop(engine::Node*) { engine::Director::getInstance()->end(); }

void LoginScene::loginAction() {
    account_ = accountField_->getString();
    password_ = passwordField_->getString();
    sendLogin(account_, password_);
}

bool LoginScene::EnCodeAccountInfo(const std::string& account, const std::string& password, std::string& encoded) {
    std::string credentials;
    if (!operator_service::buildCredentialText(account, password, DeviceInfo::GetSerialNumber(),
                                               GameConfig::getInstance()->getguid(), credentials))
        return false;
    encoded = operator_service::encodeCredentials(credentials);
    return true;
}

void LoginScene::sendLogin(const std::string& account, const std::string& password) {
    std::string encoded;
    if (!EnCodeAccountInfo(account, password, encoded)) {
        // An account too long for the credential text is refused here; nothing is sent.
        messageLoginError();
        return;
    }
    UIWaiting::showWaiting(this);
    post(operator_service::kTagLogin, operator_service::loginUrl(), "p=" + encoded);
}

void LoginScene::post(const std::string& tag, const std::string& url, const std::string& body) {
    if (isServiceAddress(url)) {
        QVHttpRequest::getInstance()->request(tag, engine::HttpRequest::Type::POST, url, body);
        return;
    }
    engine::log("LoginScene: no service address, %s not sent", tag.c_str());
    scheduleOnce([this, tag](float) { onHttpResponse(tag, false, kUnsentError); }, 0,
                 "unsent" + std::to_string(++unsentRequests_));
}

void LoginScene::onWarning(const std::string& message) { UIWarning::showWarning(message, this, nullptr); }

void LoginScene::messageLoginError() { onWarning(text("login_error")); }

void LoginScene::onHttpResponse(const std::string& name, bool succeeded, const std::string& body) {
    engine::log("request name: %s", name.c_str());
    engine::log("is successed: %d", succeeded ? 1 : 0);
    // The login reply carries the login key.
    if (name != operator_service::kTagLogin) engine::log("response data: %s", body.c_str());
    UIWaiting::removeWaiting(this);

    if (name == operator_service::kTagLogin) {
        onLoginReply(body);
    } else if (name == operator_service::kTagNotice) {
        if (succeeded) UIGonggao::showWarning(body, this);
    } else if (name == operator_service::kTagRegPage) {
        if (succeeded) GameConfig::getInstance()->setregPage(body);
    }
}

void LoginScene::onLoginReply(const std::string& body) {
    operator_service::LoginReply reply;
    if (!operator_service::readLoginReply(body, reply)) {
        failOver();
        return;
    }
    if (!reply.success) {
        onWarning(reply.msg);
        return;
    }
    auto* config = Config::getInstance();
    auto* settings = GameConfig::getInstance();
    config->setPCIP(settings->getpcIP());
    config->setPhoneIP(settings->getphoneIP());
    config->setBeiyongPCIP(settings->getBYpcIP());
    config->setBeiyongPhoneIP(settings->getBYphoneIP());
    PlatformInfo::getInstance()->setAccount(account_);
    PlatformInfo::getInstance()->setSerialID(reply.msg);
    engine::Director::getInstance()->replaceScene(GameHallScene::createScene());
    saveSetting();
}

void LoginScene::failOver() {
    auto* config = Config::getInstance();
    if (config->getIsUseBYIP()) {
        config->setIsUseBYIP(false);
        messageLoginError();
        return;
    }
    config->setIsUseBYIP(true);
    if (!isHasWindow()) loginAction();
}

void LoginScene::saveSetting() {
    auto* settings = GameConfig::getInstance();
    settings->setAccount(account_);
    if (remember_) settings->setPassword(password_);
    settings->setRemberpwd(remember_);
    settings->saveData();
}
