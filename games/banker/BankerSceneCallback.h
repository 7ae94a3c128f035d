// What a banker table's delegate tells its scene, in the order the scene implements it.
#pragma once

#include <string>

class IBankerSceneCallback {
public:
    // A box with the text; exitAfter: its button leaves the game.
    virtual void onWarning(std::string& text, bool exitAfter) = 0;
    virtual void onLogin() = 0;                       // the login reply is stored
    virtual void onEnterRoom() = 0;                   // the room message (5)
    virtual void onGameBegin() = 0;                   // a new round (12)
    virtual void onBeginBet() = 0;                    // betting opened (15)
    virtual void onBetResult(int area, int chipIndex) = 0;  // the own bet was accepted (14)
    virtual void onUpdateChipAreaAdd() = 0;           // everybody's new chips (16)
    virtual void onBetWillEnd() = 0;                  // betting about to close (17)
    virtual void onGameResult() = 0;                  // the round's result (20)
    virtual void onApplyBankerResult() = 0;           // the own banker application accepted (24)
    virtual void onUpdateBankList(int mode) = 0;      // the banker queue replaced (29)
    virtual void onUpdateLuziList() = 0;              // the history replaced (92)
    virtual void onUpDataPlayerList() = 0;            // the player list replaced (93)
    virtual void onUpDataPlayerListAdd() = 0;         // players added to the list (94)
    // The server's notice: the banker tables read it and show nothing.
    virtual void onGameMarquee(std::string&, int) {}

protected:
    ~IBankerSceneCallback() = default;
};
