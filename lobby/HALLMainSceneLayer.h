// The hall layer: two tabs of game buttons (card games and arcade games), the room list of the
// chosen game in the same scrolling strip, the balance labels, the rolling notice line, the
// buttons of the operator's web pages and the corner menu. The hall screen (GameHallScene) owns it
// and answers its requests for the network.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

class HALLWebPageLayer;
class UINotice;

// One room of a room list, as the service gave it.
struct hall_roominfo {
    int id = 0;
    std::string name;
    float antes = 0;
    float limitpoint = 0;
    std::string race_time;
    int port = 0;
    std::string ip;
    int race_status = 3;
};

class HALLMainSceneLayer : public engine::Layer {
public:
    // Hall buttons of "Panel_buttons", by tag.
    enum HallButton {
        BTN_CARD_TAB = 1001,
        BTN_ARCADE_TAB = 1002,
        BTN_RECHARGE = 1003,
        BTN_EXCHANGE = 1004,
        BTN_BANK = 1005,
        BTN_ACCOUNT = 1006,
        BTN_MATCHES = 1007,
        BTN_ACTIVITIES = 1008,
        BTN_SERVICE = 1009,
        BTN_REFRESH = 1010,
        BTN_SIGN_IN = 1011,
        BTN_PROMOTION = 1012,
    };
    // Game buttons are tagged kGameTag + game id, room buttons kRoomTag + room id.
    static constexpr int kGameTag = 10000;
    static constexpr int kRoomTag = 20000;
    static constexpr int kCardGameCount = 6;
    static constexpr int kArcadeGameCount = 8;
    // Shown in "Text_time" for a room without a match time (and marks such a room).
    static const char* const kNoRaceTime;

    static HALLMainSceneLayer* create();
    ~HALLMainSceneLayer() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    // Set by the screen: a game was chosen (its room list is wanted), the balances are wanted
    // again, the match pages are wanted.
    std::function<void(int game)> onGameChosen;
    std::function<void()> onRefreshCoins;
    std::function<void()> onActivity;

    void initUI();
    // Entry i of a tab (true: card games, false: arcade games).
    static int getGameID(bool tab, int i);
    // The picture (an image file) of a game's button; game 1's for any other value.
    static std::string getGameImageName(int game);

    // Shows a tab's games in the strip.
    void setGameType(bool tab);
    // Empties the strip for a room list.
    void setGameRoom();
    // Adds one room's button to the strip; a room that cannot be entered is left out.
    void AddGameRoom(int id, const std::string& name, float antes, float limitpoint, const std::string& race_time,
                     int port, const std::string& ip, int race_status);
    void setTextInfo(int nick, float bank, float qpcoin, float dwcoin);
    void setNotice(const std::string& text);
    void setActivity();
    // A one-button message box; its button leaves the hall when `leave` is true.
    void onWarning(const std::string& text, bool leave);
    // Reopens the tab of the game just left.
    void setGameRoomOutofGame();
    // The Back key: closes an open page, or goes from a room list back to the games, or asks
    // whether to leave the hall.
    void onExitGame();
    // Leaves the hall for the login screen (through the loading screen).
    void GameStop(engine::Node* node);
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool isCardTab() const { return cardTab_; }
    bool isRoomsShown() const { return roomsShown_; }
    const std::vector<engine::ui::Button*>& getStripButtons() const { return buttons_; }
    const std::vector<hall_roominfo>& getRooms() const { return rooms_; }
    engine::ui::ScrollView* getStrip() const { return strip_; }
    HALLWebPageLayer* getWebPageLayer() const { return webPages_; }
    UINotice* getNoticeLine() const { return notice_; }
    engine::Node* getLayoutRoot() const { return root_; }

private:
    // The corner menu's return button.
    void onMenuReturn();
    void addTabGlow(engine::Node* button, const char* frameFormat);
    engine::ui::Widget::ccWidgetTouchCallback touchHandler();

    std::vector<engine::ui::Button*> buttons_;
    std::vector<hall_roominfo> rooms_;
    engine::Node* root_ = nullptr;
    engine::ui::ScrollView* strip_ = nullptr;
    HALLWebPageLayer* webPages_ = nullptr;
    UINotice* notice_ = nullptr;
    float rowY_ = 0;
    bool cardTab_ = false;
    bool roomsShown_ = false;
};
