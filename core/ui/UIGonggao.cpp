#include "core/ui/UIGonggao.h"

#include <algorithm>


namespace {
const char* const kLayout = "UIGonggao.csb";
const char* const kMeasureFont = "Fnt/MicrosoftYaHeiGB.ttf";
constexpr float kWrapMargin = 20;

// Bytes of the UTF-8 character that starts at text[i] (a stray byte counts alone).
size_t characterBytes(const std::string& text, size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    return std::min(n, text.size() - i);
}
}  // namespace

bool UIGonggao::showWarning(const std::string& text, engine::Node* parent) {
    if (!parent) return false;
    if (auto* shown = dynamic_cast<UIGonggao*>(parent->getChildByTag(kTag))) {
        shown->setString(text);
        return true;
    }
    return engine::createWithInit<UIGonggao>(text, parent) != nullptr;
}

bool UIGonggao::init(const std::string& text, engine::Node* parent) {
    if (!parent || !engine::Node::init() || !buildBox(kLayout, 1)) return false;
    scroll_ = coreui::findLayoutChild<engine::ui::ScrollView>(root_, "ScrollView_text", kLayout);
    text_ = coreui::findLayoutChild<engine::ui::Text>(scroll_, "Text_context", kLayout);
    close_ = coreui::findLayoutChild<engine::ui::Button>(root_, "Button_close", kLayout);
    if (!scroll_ || !text_ || !close_) return false;
    close_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) removeFromParent();
    });
    setString(text);
    parent->addChild(this, kTag, kTag);
    placeAtCentre();
    return true;
}

void UIGonggao::setString(const std::string& text) {
    const float limit = scroll_->getContentSize().width - kWrapMargin;
    coreui::TextRuler ruler(kMeasureFont, text_->getFontSize());
    std::string result, line;
    // Whole UTF-8 characters, so that a line never ends inside one.
    for (size_t i = 0, n = 0; i < text.size(); i += n) {
        n = characterBytes(text, i);
        if (text[i] == '\n') {
            result += line + "\n";
            line.clear();
            continue;
        }
        line.append(text, i, n);
        if (line.size() > kUnmeasuredBytes && ruler.widthOf(line) > limit) {
            result += line + "\n";
            line.clear();
        }
    }
    result += line;
    text_->setString(result);

    float height = std::max(scroll_->getContentSize().height, text_->getContentSize().height);
    scroll_->setInnerContainerSize(engine::Size(scroll_->getContentSize().width, height));
    text_->setPosition(0, height);
}
