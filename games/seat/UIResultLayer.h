// The result lists of the seat tables: at the end of a hand, a framed panel over a dim shade with
// one row per player in a few columns (player, win or lose mark, amount, and per game a banker
// mark, a rank, a hand type, a stake). It opens with an animation, shows its columns after a
// short delay, can be dragged with a finger, and carries the continue button (tag 1600), which
// plays the click sound and calls the scene's onGameContinue().
//
// The scene fills the columns from the settlement in the order of its own list (the player's own
// entry first); each setter appends one row (or a group of rows) per entry, so the scene passes
// columns of one length. Values that index a table (hand types) are checked: a bad one is logged
// and gives an empty row, which keeps the columns side by side.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "games/cards/SeatAnimation.h"

// Niuniu hand names by hand type (NN_CardType 0 to 11).
extern const std::array<std::string, 12> NNHandNameTable;
// Text-table keys of the three-card points hand names by hand type (YE_CardType 0 to 12).
extern const std::array<std::string, 13> YEHandKeyTable;

struct ResultColumn {
    const char* list;  // the list view of the result node
    const char* row;   // its template row, found by name inside the list
};

// What tells the five lists apart, besides their setters.
struct ResultLayerConfig {
    const char* frameFile;       // the frame node, an animation layout
    const char* timelineFile;    // the timeline run on the frame node
    const char* resultNodeFile;  // the columns, added to the frame node
    uint8_t shadeOpacity;
    std::vector<ResultColumn> columns;
    float listsDelay;  // from the opening to the columns
    bool hasContinueButton;
    const char* clickSound;
    bool resetHidesLayer;
};

class SeatResultLayer : public engine::Layer {
public:
    static constexpr int kContinueTag = 1600;
    static constexpr FrameRange kOpen{0, 50};
    static constexpr FrameRange kClose{51, 65};
    static constexpr float kCloseDelay = 0.3f;
    static constexpr int kPendingClearTag = 0x5c;
    static const char* const kEmptyMark;
    static const char* const kLoseMark;

    bool init() override;
    ~SeatResultLayer() override;

    // The continue button calls the scene's onGameContinue() (the scene is not owned).
    template <typename SceneCallback>
    void setSceneUicallback(SceneCallback* scene) {
        continue_ = scene ? std::function<void()>([scene] { scene->onGameContinue(); }) : nullptr;
    }
    void setContinueCallback(std::function<void()> callback) { continue_ = std::move(callback); }

    // Registers a new drag of the frame (the current one is replaced, an earlier one stays).
    void addTouchEvent();
    // Opening: the layer shows, the frame plays "kaishi", the columns appear after the delay.
    void showResultActionBegin();
    // Closing: the frame plays "jieshu", the columns hide at once and the list empties 0.3 s later.
    // A settlement that comes before then takes that emptying at once, before its first row (or
    // its drag, or its opening), so the late one never empties the list it shows.
    void showResultActionEnd();
    // The closing's emptying is still to come.
    bool isClearPending() const;
    // Empties every column, puts the frame back at the window centre and ends the current drag.
    void resetUI();
    void showListView(bool show);
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The parts, for the scene and for tests.
    const ResultLayerConfig& getConfig() const { return config_; }
    engine::LayerColor* getShade() const { return shade_; }
    engine::Node* getFrameNode() const { return frame_.node; }
    engine::ActionTimeline* getTimeline() const { return frame_.timeline.get(); }
    engine::Node* getResultNode() const { return resultNode_; }
    engine::ui::Button* getContinueButton() const { return button_; }
    engine::ui::ListView* getColumn(size_t index) const;
    size_t getColumnCount() const { return columns_.size(); }
    const engine::Vec2& getHomePosition() const { return home_; }

protected:
    explicit SeatResultLayer(const ResultLayerConfig& config) : config_(config) {}

    void initUI();
    // A copy of the column's template row (nullptr when the column has none), for rows that are
    // more than one text or picture.
    engine::ui::Widget* copyRow(size_t column);
    // Appends a copy of the column's template row: a text with the given text, or a picture that
    // keeps the template's own (the positive mark) or shows `other`.
    void addTextRow(size_t column, const std::string& text);
    void addPictureRow(size_t column, bool keep, const std::string& other);

private:
    struct Column {
        engine::ui::ListView* list = nullptr;
        engine::RefPtr<engine::ui::Widget> row;  // kept for copying after the lists dropped it
    };
    void callBackShow(engine::Node*);   // end of the closing
    void callBackShow2(engine::Node*);  // the columns' delay of the opening
    void removeDrag(engine::EventListenerTouchOneByOne* listener);
    // The closing's emptying, now, when it is still to come.
    void takePendingClear();

    ResultLayerConfig config_;
    engine::LayerColor* shade_ = nullptr;
    LayoutAnimation frame_;
    engine::Node* resultNode_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    std::vector<Column> columns_;
    engine::EventListenerTouchOneByOne* drag_ = nullptr;
    std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> drags_;  // every one still registered
    engine::Vec2 lastTouch_;
    engine::Vec2 home_;
    std::function<void()> continue_;
};

// --- Texas hold'em and show hand: player ids, amounts with win or lose and rank -----------------

class SeatRankResultLayer : public SeatResultLayer {
public:
    // One player row per id, in decimal.
    void setVecID(std::vector<unsigned int>& ids);

protected:
    SeatRankResultLayer(const ResultLayerConfig& config, size_t ids, size_t marks, size_t ranks, size_t amounts)
        : SeatResultLayer(config), ids_(ids), marks_(marks), ranks_(ranks), amounts_(amounts) {}
    // Per amount: the amount, the win mark (above 0) or the lose mark, and the rank from 1.
    void addIncome(const std::vector<float>& amounts);

private:
    size_t ids_, marks_, ranks_, amounts_;
};

class DZUIResultLayer : public SeatRankResultLayer {
public:
    ENGINE_CREATE_FUNC(DZUIResultLayer)
    static const ResultLayerConfig kConfig;
    static const char* const kBankerMark;
    enum Column : size_t { NICKNAME, SHENG, ZHUANG, RANK, WIN };
    DZUIResultLayer() : SeatRankResultLayer(kConfig, NICKNAME, SHENG, RANK, WIN) {}

    // The seats are not shown.
    void setVecIncome(std::vector<float>& amounts, std::vector<int>& seats);
    // The banker mark or the empty mark.
    void setVecZhuang(std::vector<bool>& banker);
};

class SHUIResultLayer : public SeatRankResultLayer {
public:
    ENGINE_CREATE_FUNC(SHUIResultLayer)
    static const ResultLayerConfig kConfig;
    enum Column : size_t { NICKNAME, SHENG, RANK, WIN };
    SHUIResultLayer() : SeatRankResultLayer(kConfig, NICKNAME, SHENG, RANK, WIN) {}

    void setVecIncome(std::vector<float>& amounts) { addIncome(amounts); }
};

// --- jinhua: player ids, coins with win or lose ---------------------------------------------------

class JHUIResultLayer : public SeatResultLayer {
public:
    ENGINE_CREATE_FUNC(JHUIResultLayer)
    static const ResultLayerConfig kConfig;
    enum Column : size_t { NICKNAME, WIN, COIN };
    JHUIResultLayer() : SeatResultLayer(kConfig) {}

    void setVecNickname(std::vector<unsigned int>& ids);
    // Per amount: the coins, and the win mark (above 0) or the lose mark.
    void setVecCoin(std::vector<float>& amounts);
};

// --- niuniu and three-card points: nickname, banker, hand type, win, stake, coins ---------------

class SeatHandResultLayer : public SeatResultLayer {
public:
    enum Column : size_t { NICKNAME, ZHUANG, PAIXING, WIN, DIZHU, COIN };

    void setVecNickname(std::vector<std::string>& names);
    // The banker mark or the empty mark.
    void setVecZhuang(std::vector<bool>& banker);
    void setVecPaixing(std::vector<int>& types);
    // The win mark, or the game's mark of a loss.
    void setVecWin(std::vector<bool>& wins);
    // A stake of 0 shows one space.
    void setVecDizhu(std::vector<float>& stakes);
    void setVecCoin(std::vector<float>& coins);

protected:
    SeatHandResultLayer(const ResultLayerConfig& config, const char* noWinMark)
        : SeatResultLayer(config), noWinMark_(noWinMark) {}
    // The shown name of a hand type; "" (logged) outside the game's table.
    virtual std::string handName(int type) const = 0;

private:
    const char* noWinMark_;
};

class NNUIResultLayer : public SeatHandResultLayer {
public:
    ENGINE_CREATE_FUNC(NNUIResultLayer)
    static const ResultLayerConfig kConfig;
    NNUIResultLayer() : SeatHandResultLayer(kConfig, kEmptyMark) {}

protected:
    std::string handName(int type) const override;
};

class YEUIResultLayer : public SeatHandResultLayer {
public:
    ENGINE_CREATE_FUNC(YEUIResultLayer)
    static const ResultLayerConfig kConfig;
    YEUIResultLayer() : SeatHandResultLayer(kConfig, kLoseMark) {}

protected:
    std::string handName(int type) const override;
};
