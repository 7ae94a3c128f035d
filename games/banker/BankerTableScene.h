// The table screen that both banker tables share, on the session screen (GameSessionScene): it
// builds the table from the game's layout, follows the four phases the server drives, runs the
// clocks, answers the chip buttons, the table buttons and the taps on the betting areas, draws the
// chips of everybody's bets, and shows the result in three steps (the game's deal, then its
// flashes, then the result panel and the records). `Traits` gives the game:
//   Traits::Game        the records' description (areas ...)
//   Traits::Delegate    the game's delegate (a BankerTableDelegate)
//   Traits::look()      a BankerSceneLook: layouts, sounds and pictures
// and the game's scene derives and fills the hooks.
//
// Timers, started by the first room message: the countdown (1 s; the clock sound at 4 to 0 while
// betting, then 0 kept), the chips of others (0.05 s), the cheering (4 s), the player-list flag
// and the apply flag (the room's intervals, at least 0.05 s); the heartbeat is the session's (8 s
// from the room message).
//
// Clearing the table (a new round, betting opens) cancels a result still on its way: the deal,
// the flashes and the delayed steps stop, and their record updates (the game's histories and the
// player panel) are applied at once, so no round is lost and nothing lands on the new table. A
// room message does the same and takes down what an earlier result still shows (its panel and
// shade, the flashes, the cards); a room in the result phase then shows its own at once.
//
// Chips: each area and kind draws at most 100 pictures; its count and value still advance, so the
// labels stay right and no loop runs on a server count. The implementation is in
// BankerTableScene.inl, instantiated once by each game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/banker/BankerPanels.h"
#include "games/banker/BankerSceneCallback.h"
#include "games/session/GameSessionScene.h"

namespace engine::ui {
class Button;
}

struct BankerSceneLook {
    const char* name;  // in log lines
    const char* layout;
    const char* roomLayout;
    const char* playerListLayout;
    const char* resultLayout;
    uint8_t resultDimOpacity;
    banker::BankerPanelLook panel;
    const char* soundClock;
    const char* soundChear;
    const char* soundChip;
    const char* soundStart;
    const char* soundOver;
    std::array<const char*, 3> tips;  // a new banker, back after a disconnect, betting starts
    const std::string* chipPictures;       // six plain chips by kind
    const std::string* chipValuePictures;  // the chips of 1, 5, 10, 50, 100, 500
};

template <class Traits>
class BankerTableScene : public GameSessionScene, public IBankerSceneCallback {
public:
    using Game = typename Traits::Game;
    using Delegate = typename Traits::Delegate;
    static constexpr int kAreas = Game::kAreaCount;
    static constexpr int kKinds = 6;
    static constexpr int kMaxPictures = 100;  // chip pictures per area and kind
    static constexpr float kMinInterval = 0.05f;

    // Tags of the layout.
    static constexpr int kTagOwnBet = 1001;
    static constexpr int kTagOwnBed = 1008;
    static constexpr int kTagTotal = 2001;
    static constexpr int kTagTotalBed = 2008;
    static constexpr int kTagFlash = 3001;
    static constexpr int kTagChipButton = 4001;
    static constexpr int kTagArea = 5001;
    static constexpr int kTagApply = 7001;
    static constexpr int kTagRoad = 7003;
    static constexpr int kTagLimits = 7004;
    static constexpr int kTagPlayerList = 7005;

    void onEnter() override;

    // IBankerSceneCallback
    void onWarning(std::string& text, bool exitAfter) override;
    void onLogin() override;
    void onEnterRoom() override;
    void onGameBegin() override;
    void onBeginBet() override;
    void onBetResult(int area, int chipIndex) override;
    void onUpdateChipAreaAdd() override;
    void onBetWillEnd() override;
    void onGameResult() override;
    void onApplyBankerResult() override;
    void onUpdateBankList(int mode) override;
    void onUpdateLuziList() override;
    void onUpDataPlayerList() override;
    void onUpDataPlayerListAdd() override;

    // The steps of the table, public for the tests.
    void resetUI();
    bool onTableTouch(const engine::Vec2& point);
    void btnCallback(engine::Ref* sender);
    void butChipSelected(int chip, engine::Node* button = nullptr);
    void setChipButEnable();
    void setChipButtonText();
    void updateSZButton();
    void setPlayerInfo();
    void setTime();
    void showSprite_flag(int type);
    void setFlashLight(int area);
    void setFlashLightWithoutAct(int area, bool show);
    void setChipAreaPersonChipNum();
    void setChipAreaTotalChipNum();
    void MoveAreaChip(int area, int kind);
    void UpdateChipArea();
    bool getIsCanChip() const;

    Delegate* getGameDelegate() const { return static_cast<Delegate*>(getDelegate()); }
    engine::Node* getLayoutRoot() const { return root_; }
    engine::Node* getChipLayer() const { return newChips_; }
    engine::Node* getFlashSprite(int area) const;
    engine::ui::Button* getChipButton(int kind) const;
    engine::ui::Button* getApplyButton() const { return apply_; }
    engine::Node* getTableButton(int tag) const { return root_ ? root_->getChildByTag(tag) : nullptr; }
    engine::Node* getOwnBetLabel(int area) const;
    engine::Node* getTotalLabel(int area) const;
    engine::Node* getPlayerLabel(const char* name) const;
    engine::Node* getTipSprite() const { return flag_; }
    engine::Node* getSelectedMark() const { return mark_; }
    banker::BankerBankInfoNode* getBankInfo() const { return bankInfo_; }
    banker::BankerRoomInfoNode* getRoomInfoNode() const { return roomInfo_; }
    banker::BankerPlayerListNode* getPlayerListNode() const { return playerList_; }
    banker::BankerResultLayer* getResultLayer() const { return result_; }
    const engine::Rect& getAreaRect(int area) const { return rects_[size_t(area)]; }
    int getSelectedChip() const { return selected_; }
    float getCountdown() const { return countdown_; }
    bool getApplyFlag() const { return applyFlag_; }
    bool getPlayerListFlag() const { return listFlag_; }
    bool isResultPending() const { return resultPending_; }
    int getDrawnCount(int area, int kind) const { return drawn_[size_t(area)][size_t(kind)]; }
    float getDrawnValue(int area) const { return drawnValue_[size_t(area)]; }

protected:
    BankerTableScene() = default;

    GameSessionDelegate* createDelegate() override { return new Delegate(this); }
    void initUI() override;

    // The game's hooks.
    // After the limits and list popups: the game's own panels, then the result layer follows.
    virtual void createGamePanels() = 0;
    // Clearing the table: the game's own nodes.
    virtual void resetGameUI() = 0;
    // The banker panel's can-bet texts.
    virtual void showCanBet() = 0;
    // Room sequence: the histories (before or after the banker, by the game), the result of a
    // room in phase 20 shown at once.
    virtual void enterHistories() = 0;
    virtual void enterResult() = 0;
    // A room message sets the own-bet labels also in phase 12.
    virtual bool ownBetLabelsInFreeTime() const = 0;
    // Result: starts the game's deal and gives the seconds until beginShowResult; the seconds
    // from there to the result panel; the flashes and voice; the round's record updates.
    virtual float startDeal() = 0;
    virtual float resultPanelDelay() const = 0;
    virtual void beginShowResult() = 0;
    virtual void applyRoundRecords() = 0;
    // A table button of the game (the road); false when the tag is not its own.
    virtual bool onGameButton(int) { return false; }
    // Half the spread of a chip around the centre of its area (x, y).
    virtual engine::Vec2 chipSpread(int area) const = 0;

    const BankerSceneLook& look() const { return Traits::look(); }
    engine::Node* rootChild(const char* name) const;
    engine::Vec2 markerPosition(const char* name) const;
    void playEffect(const char* sound) const;

    engine::Node* root_ = nullptr;

private:
    void AddAreaChip(int area, int kind);
    // Every chip the counts hold that is not drawn yet, drawn now (at most 100 pictures per kind).
    void drawMissingChips();
    void clearDrawnChips();
    void setAreaLabel(int area, int labelTag, int bedTag, float value);
    void startTimers();
    void timeCount();
    void showResult();
    // A result still on its way: its steps stop and its records are applied now.
    void finishPendingResult();

    float countdown_ = 0;
    int selected_ = 6;
    std::array<engine::Rect, kAreas> rects_{};
    bool listFlag_ = true;
    bool applyFlag_ = true;
    bool resultPending_ = false;
    std::array<std::array<int, kKinds>, kAreas> drawn_{};
    std::array<std::array<int, kKinds>, kAreas> pictures_{};
    std::array<float, kAreas> drawnValue_{};

    engine::Node* chipsIn_ = nullptr;
    engine::Node* flashes_ = nullptr;
    engine::Node* chipButtons_ = nullptr;
    engine::Node* playerPanel_ = nullptr;
    engine::Node* newChips_ = nullptr;
    engine::Node* mark_ = nullptr;
    engine::Node* flag_ = nullptr;
    engine::ui::Button* apply_ = nullptr;

    banker::BankerBankInfoNode* bankInfo_ = nullptr;
    banker::BankerRoomInfoNode* roomInfo_ = nullptr;
    banker::BankerPlayerListNode* playerList_ = nullptr;
    banker::BankerResultLayer* result_ = nullptr;

protected:
    // The game's panels are made through these (the bank panel may be the game's own).
    virtual banker::BankerBankInfoNode* createBankInfo() { return banker::BankerBankInfoNode::create(look().panel); }
};
