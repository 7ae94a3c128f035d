// What the delegate of a grab-the-bank seat game (niuniu, three-card points) reports to its table
// scene: one operation per message, all pure virtual, in slot order. The scene reads the records
// it needs from copies taken from the delegate.
#pragma once

#include <string>
#include <vector>

template <class Game>
class IGrabTableSceneCallback {
public:
    virtual void onLogin() = 0;
    virtual void onEnterRoom() = 0;
    virtual void onGameBegin() = 0;
    // A seat is asked whether it grabs the banker's place.
    virtual void onQiangzhuang(float seconds, int seat) = 0;
    virtual void onQZResult(int seat, bool grabbed) = 0;
    // The stakes open; the records say which seats may stake and the five values.
    virtual void onBetChoice(float seconds) = 0;
    virtual void onBetResult(int seat) = 0;
    // Deal the cards already stored in the records.
    virtual void onOutCard() = 0;
    // The players may arrange and show their hands.
    virtual void onGameBainiu(float seconds) = 0;
    virtual void onGameBainiuResult(int seat) = 0;
    // The settlement list; entry k of every list belongs to the same player, the own entry first.
    virtual void onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                            std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                            std::vector<int> handTypes) = 0;
    virtual void onGameContinue() = 0;
    virtual void onPlayerDisConnect(int seat) = 0;
    virtual void onPlayerConnect(int seat) = 0;
    // Never called by the delegate.
    virtual void onEndShowCard() = 0;
    virtual void onBeforeGameOver() = 0;
    virtual void onGameMarquee(std::string& text, int passes) = 0;
    // A snapshot of a round in progress: restore the round's cards and marks.
    virtual void onConnectBack() = 0;
    virtual void onWarning(std::string& text, bool fatal) = 0;
    virtual void onUpdateMyCard() = 0;

protected:
    // The delegate only borrows the scene and never deletes it through this interface.
    ~IGrabTableSceneCallback() = default;
};
