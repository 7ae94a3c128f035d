// The own player's action widgets of the betting tables (Texas hold'em, show hand, jinhua): a node
// built from a layout whose buttons act when a touch ends, with the click sound and the log line
// "button %d clicked !!" (the tag), then the game's handling of the tag. Two kinds slide in and out
// of the screen: the action bar, whose buttons take pictures by a group state, and the raise panel,
// which holds the amount of a raise. A game derives its own from them and gives a table of its
// differences (SeatOperatorConfig): layout, buttons, click sound, the slide's places and time, the
// picture formats and the group states' stems; its press tables are its override of onPress().
//
// Slides. visibleControl(show) is the widget's own slide: while one runs it is ignored (a slide
// is never interrupted or reversed, so a second tap of the raise button within the slide does
// nothing). To show, the node is put at the hidden place and moves to the shown one; to hide, it
// moves to the hidden place; it is visible while it moves and takes the target's visibility when
// the move ends. requestVisible(show) is the table's own show or hide: made during a slide it is
// kept (the last one counts) and repeated when the slide ends, unless the slide ended where it
// asks to be. hideAtOnce() is the table's reset: the slide stops, the node is hidden and counts
// as hidden, a kept request is dropped and the turn (below) ends.
//
// The bar and the panel talk only through two custom events of the engine: the bar's raise button
// dispatches "CUSTOM_EVENT_JIAZHU_CLICKED" (the panel toggles with its own slide, so a double tap
// stays ignored) and the bar's slide-out dispatches "CUSTOM_EVENT_CLOSE_CHIPNODE" (the panel hides
// as the table asks it to, so the close is not lost when the panel is still sliding).
//
// A game's bar, for example (its panel likewise from SeatRaisePanel, with valueLabel and format):
//   const SeatOperatorConfig DZButtonNode::kConfig = {
//       "texas action bar", "DZButtonNode.csb",
//       {"Button_left", "Button_mid", "Button_right", "Button_allin"},
//       "Sound/dz_sh/dz_effect_btn_click.mp3", {{565, 40}, {565, -100}, 0.3f},
//       {"DZPoke/%s_01.png", "DZPoke/%s_02.png", DZButtonNameTable, {{3, 1, 4, 5}, {3, 2, 4, 5}, {3, 5, 0, 0}}}};
//   class DZButtonNode : public SeatActionBar {
//       ... DZButtonNode() : SeatActionBar(kConfig) {}
//       void onPress(int tag) override;  // 101: sendForTurn(tag, [&] { delegate->sendChipIn(-1); }) ...
//   };
// The scene calls requestVisible() and hideAtOnce(), never visibleControl().
//
// One action per own turn. A bar and its panel share a turn (shareTurnWith): the scene opens it at
// the own prompt or exchange offer (openTurn) and ends it at another seat's prompt (endTurn); the
// first press that sends ends it too, and until it opens again presses send nothing (a log line
// says so). A press that is refused (a call above the hand chips) sends nothing and keeps the turn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerCustom;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

extern const char* const kJiazhuClickedEvent;  // "CUSTOM_EVENT_JIAZHU_CLICKED"
extern const char* const kCloseChipNodeEvent;  // "CUSTOM_EVENT_CLOSE_CHIPNODE"

// Where a sliding widget is shown and hidden (in its parent's coordinates) and how long a move takes.
struct SeatSlide {
    engine::Vec2 shown;
    engine::Vec2 hidden;
    float seconds;
};

// The pictures of the bar's buttons: for each group state the stem of each button (an index into
// `stems`; the stem "" hides the button), and the formats that turn a stem into the sprite-frame
// names of the normal and the pressed picture.
struct SeatButtonPictures {
    const char* normalFormat;   // e.g. "DZPoke/%s_01.png"
    const char* pressedFormat;  // e.g. "DZPoke/%s_02.png"
    std::vector<const char*> stems;
    std::vector<std::vector<int>> groups;  // groups[state][button] = stem index
};

struct SeatOperatorConfig {
    const char* name;  // in log lines: "texas action bar"
    const char* layoutFile;
    std::vector<const char*> buttons;  // nodes of the layout (the first of the name, depth first), in picture order
    const char* clickSound;
    SeatSlide slide;
    SeatButtonPictures pictures;  // the bar's; a panel leaves it empty
    // The raise panel's amount: its label (found like the buttons) and its format.
    const char* valueLabel = nullptr;
    const char* valueFormat = "%g";
};

// The turn that a bar and its panel share.
class SeatTurn {
public:
    void open() { open_ = true; }
    void end() { open_ = false; }
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

class SeatOperatorNode : public engine::Node {
public:
    static constexpr int kSlideActionTag = 0x51de;

    bool init() override;

    // The widget's own slide; false when it was ignored because a slide runs.
    bool visibleControl(bool show);
    // The table's own show or hide (kept and repeated after a running slide).
    void requestVisible(bool show);
    // The table's reset: hidden now and counted as hidden; the turn ends.
    void hideAtOnce();
    // The end of a slide.
    void moveCallback(engine::Node* node);

    // The handler of every button of the layout.
    void btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The own turn (see above).
    void openTurn() { turn_->open(); }
    void endTurn() { turn_->end(); }
    bool isTurnOpen() const { return turn_->isOpen(); }
    void shareTurnWith(SeatOperatorNode& other) { turn_ = other.turn_; }

    // The state, for the scene and for tests.
    const SeatOperatorConfig& getConfig() const { return config_; }
    bool isMoving() const { return moving_; }
    bool getRequestedVisible() const { return requested_; }
    bool hasKeptRequest() const { return kept_ != Kept::None; }
    engine::Node* getLayoutRoot() const { return root_; }
    // The button of that index in the config's list; nullptr outside it or when it is missing.
    engine::ui::Button* getButton(size_t index) const;

protected:
    explicit SeatOperatorNode(const SeatOperatorConfig& config) : config_(config) {}

    // The game's handling of a press, after the sound and the log line.
    virtual void onPress(int tag) = 0;
    // Before a slide starts (the bar closes its panel on the way out).
    virtual void beforeSlide(bool /*show*/) {}

    // A button found otherwise (by tag, in a second layout of the game's own) takes the handler
    // and the next index; nullptr keeps the index empty.
    void addButton(engine::ui::Button* button);
    // Runs `send` when the turn is open, and ends the turn; otherwise sends nothing and logs.
    bool sendForTurn(int tag, const std::function<void()>& send);

private:
    enum class Kept { None, Show, Hide };

    SeatOperatorConfig config_;
    engine::Node* root_ = nullptr;
    std::vector<engine::ui::Button*> buttons_;
    std::shared_ptr<SeatTurn> turn_ = std::make_shared<SeatTurn>();
    bool moving_ = false;
    bool requested_ = false;
    Kept kept_ = Kept::None;
};

// The action bar: a group state chooses the buttons' pictures.
class SeatActionBar : public SeatOperatorNode {
public:
    // Stores the state; a state of the table gives each button its stem's pictures (or hides it),
    // any other changes no picture.
    void setGroupState(int state);
    int getGroupState() const { return groupState_; }
    // Hides the button for the empty stem; otherwise shows it with the stem's two pictures.
    void changeButtonState(const char* stem, engine::ui::Button* button);

protected:
    using SeatOperatorNode::SeatOperatorNode;

    // The raise button's step: "CUSTOM_EVENT_JIAZHU_CLICKED".
    void toggleRaisePanel();
    void beforeSlide(bool show) override;

private:
    int groupState_ = 0;
};

// The raise panel: an amount shown in its label, toggled and closed by the bar's events while it
// is on the stage.
class SeatRaisePanel : public SeatOperatorNode {
public:
    void onEnter() override;
    void onExit() override;

    // The amount, shown with the config's format.
    void updateText(float value);
    float getValue() const { return value_; }
    engine::ui::Text* getValueLabel() const;

protected:
    using SeatOperatorNode::SeatOperatorNode;

private:
    void removeListeners();

    float value_ = 0;
    engine::EventListenerCustom* toggle_ = nullptr;
    engine::EventListenerCustom* close_ = nullptr;
};
