// The slot game's screen: it owns the game delegate (handed to the connection when the scene is
// built), keeps the session (connect, heartbeat from the login reply, the marquee request, the leave
// on destruction: GameSessionScene with the slot's row), holds exactly one of the three sub-game
// layers at a time (slot, double-up, bonus wheel) and forwards the delegate's calls to it: a call
// for a sub-game that is not the current one does nothing. It also opens the help pages and the
// rank list.
//
// The corner menu, the notice line and the back key belong to the slot screen alone
// (ownsCornerControls): the double-up and the bonus wheel have none, and a marquee that arrives
// while one of them is shown is dropped.
#pragma once

#include <string>
#include <vector>

#include "games/session/GameSessionScene.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuSceneCallback.h"

class ShuihuLayer;
class BibeiLayer;
class MaliLayer;

// The sub-game.
enum SHuGames { SHU_GAME_NONE = 0, SHU_GAME_SLOT = 1, SHU_GAME_BIBEI = 2, SHU_GAME_MALI = 3 };

class ShuihuGameScene : public GameSessionScene, public IShuihuSceneCallback {
public:
    // A new engine scene holding a new slot screen; the loading screen calls it for game 8.
    static engine::Scene* createScene();

    // Removes the current sub-game's layer with clean-up and adds the new one (none for another
    // value).
    void changeGame(int game);
    int getCurrentGame() const { return current_; }
    ShuihuLayer* getShuihuLayer() const { return slot_; }
    BibeiLayer* getBibeiLayer() const { return bibei_; }
    MaliLayer* getMaliLayer() const { return mali_; }
    SHuGameDelegate* getGameDelegate() const { return game_; }

    void openHelp();

    // --- IShuihuSceneCallback -------------------------------------------------------------------
    void onLoginSuccess() override;
    void onEnterRoom() override;
    void onShuihuResult() override;
    void onBibeiResult() override;
    void onMaliResult() override;
    void onMaliTimes() override;
    void onChangeScene() override;
    void onWarning(const std::string& text) override;
    void onGameMarquee(const std::string& text, int passes) override;
    void onWarningAndExit(const std::string& text) override;
    void openRank(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                  const std::vector<std::string>& times) override;
    void onShuihuResultDropped() override;

protected:
    GameSessionDelegate* createDelegate() override;
    // The slot screen.
    void initUI() override;
    bool ownsCornerControls() const override { return true; }

private:
    friend class GameSessionScene;
    ShuihuGameScene() = default;

    SHuGameDelegate* game_ = nullptr;
    int current_ = SHU_GAME_NONE;
    ShuihuLayer* slot_ = nullptr;
    BibeiLayer* bibei_ = nullptr;
    MaliLayer* mali_ = nullptr;
};
