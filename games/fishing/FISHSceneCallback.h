// What the fishing delegate reports to its scene, in slot order.
#pragma once

#include <string>

class IFISHUISceneCallback {
public:
    // The room's parameters have arrived (every MsgEnterRoom).
    virtual void onEnterRoom() = 0;
    // A box with the text; exit: its button leaves the game.
    virtual void onWarning(std::string& text, bool exit) = 0;
    // The server's notice for that many passes.
    virtual void onGameMarquee(std::string& text, int passes) = 0;
    // The judgement of the own hit report on fish `serial`: `win` coins credited (0: no catch);
    // `amount` is the reply's first amount, passed through.
    virtual void onDayuResult(int serial, float amount, float win) = 0;
    // `amount` coins are taken from the player.
    virtual void onUpdateMenberCoin(float amount) = 0;

protected:
    ~IFISHUISceneCallback() = default;
};
