// The one-line notice that scrolls a text from right to left a number of times (the hall's notice,
// the servers' marquee messages). The text moves 1 point a frame through a window of the 600 x 30
// area; each pass starts at x = 700 and ends once the text is 100 points past the left edge.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

class UINotice : public engine::Node {
public:
    static constexpr const char* kFont = "Fnt/chaoyuan.ttf";
    static constexpr float kFontSize = 18;
    static constexpr float kAreaWidth = 600, kAreaHeight = 30;
    // Left edge and width of the window the text shows through.
    static constexpr float kWindowLeft = 25;
    static constexpr float kGap = 100;

    static UINotice* create() { return engine::createWithInit<UINotice>(); }
    // Builds the label and its clipped window (once; a second call changes nothing).
    bool init() override;
    ~UINotice() override;

    // Scrolls the text (line breaks taken out) for that many passes (0 or less: one pass), from the
    // right; a text already scrolling stops and the new one starts.
    void showNotice(const std::string& text, int passes);
    // Hides the text and stops scrolling.
    void stopRollText();

    bool isRolling() const;
    int getPassesLeft() const { return passesLeft_; }
    engine::Label* getLabel() const { return label_; }
    const engine::Size& getAreaSize() const { return area_; }

    UINotice() = default;

protected:
    // One frame of scrolling (the frame time is not used: one point a frame).
    void rollStep();

    engine::Label* label_ = nullptr;
    engine::Size area_;
    int passesLeft_ = 0;
};
