// The login screen, the first screen of the program and the one the hall goes back to.
//
// It shows the account and password form filled from the stored settings, asks the operator's
// service for the registration page address and the login notice when it enters, and logs the
// player in with the encoded credentials. A login reply that cannot be used turns the backup
// switch of Config over: the first such reply sends the attempt again to the backup address, the
// second shows "login_error" and turns the switch off, so the next attempt starts at the primary
// address again. A refused login shows the server's text. A successful one stores the account
// and the login key in PlatformInfo, saves the settings (the password only when the player asks
// to remember it, and then only through GameConfig's protected store) and opens the hall.
//
// Keys: Tab moves the keyboard between the two fields, Enter logs in, Back closes an open box or
// page or asks whether to quit. None of them acts on the form while a box or page is open.
//
// The login reply carries the login key and is never written to the log; neither is the password
// or the encoded credentials.
#pragma once

#include <string>

#include "core/http/QVHttpDelegate.h"
#include "engine/events/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class CursorTextField;

namespace engine {
namespace ui {
class Button;
class TextField;
}  // namespace ui
}  // namespace engine

class LoginScene : public engine::Layer, public QVHttpDelegate {
public:
    // Tags of the form's buttons.
    static constexpr int kLoginButtonTag = 1000;
    static constexpr int kRememberButtonTag = 1001;
    static constexpr int kServiceButtonTag = 1002;
    // Tags by which the screen finds what is open over it: the first message box, the
    // announcement box, and a page of the web-page layer.
    static constexpr int kWarningTag = 50000;
    static constexpr int kAnnouncementTag = 45000;
    static constexpr int kWebPageTag = 10000;
    // The web page type of the customer-service page.
    static constexpr int kServicePageType = 6;

    // A new scene holding a new login screen; the scene stays empty when the screen cannot be
    // built (its layouts are missing).
    static engine::Scene* createScene();

    // Registers the screen as an HTTP observer; the destructor unregisters it.
    LoginScene();
    ~LoginScene() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode key);
    void onHttpResponse(const std::string& name, bool succeeded, const std::string& body) override;
    // A one-button message box with the text and no callback.
    virtual void onWarning(const std::string& text);

    bool initUI();
    // The stored account, password and remember flag into the form.
    void useSetting();
    // Shows the remember button on or off.
    void setRememberBut(bool on);
    void sendGetNotice();
    void sendGetRegPage();
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType event);
    // True while a message box, the announcement box or a web page is open over the form.
    bool isHasWindow() const;
    // Closes an open web page, or asks whether to quit.
    void onExitGame();
    // Ends the program (the OK of the quit question).
    void GameStop(engine::Node* node);
    void sendLogin(const std::string& account, const std::string& password);
    void messageLoginError();
    // Stores the account, the remember flag and, when it is on, the password.
    void saveSetting();

    // The credential text of the login request, encoded for the service; false when the account
    // is too long for it.
    static bool EnCodeAccountInfo(const std::string& account, const std::string& password, std::string& encoded);

    // For the screen's owner and tests: the remember flag, and the layer the screen's web pages
    // open in.
    bool isRemember() const { return remember_; }
    engine::Layer* getWebPageLayer() const { return webPageLayer_; }

private:
    // The login button and the Enter key: the texts of the two fields become the attempt.
    void loginAction();
    void onLoginReply(const std::string& body);
    // An unusable login reply: the backup switch turns over (see the file comment).
    void failOver();
    // Closes the first message box, the announcement box and an open web page.
    void closeWindows();
    // Sends one POST to the service. An address that is not an http(s) address is never sent
    // anywhere: the request is answered as failed at the next frame, as a failed connection would be.
    void post(const std::string& tag, const std::string& url, const std::string& body);

    CursorTextField* accountCursor_ = nullptr;
    CursorTextField* passwordCursor_ = nullptr;
    engine::Node* formNode_ = nullptr;
    engine::ui::TextField* accountField_ = nullptr;
    engine::ui::TextField* passwordField_ = nullptr;
    std::string account_;
    std::string password_;
    engine::Layer* webPageLayer_ = nullptr;
    engine::ui::Button* rememberButton_ = nullptr;
    bool remember_ = true;
    unsigned unsentRequests_ = 0;  // names the callbacks that answer requests never sent
};
