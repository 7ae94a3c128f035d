/*
 * Wraps node lookup, text, pictures, touches and number formatting so that a gap in a layout does
 * not stop a screen. child logs what it cannot find and returns nullptr, which the setters and
 * onTouchEnded accept and ignore.
 */
#include "games/wheel/WheelNodes.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/audio/GameAudio.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"

namespace wheel {

engine::Node* child(engine::Node* parent, const std::string& name, const char* owner) {
    engine::Node* found = parent ? parent->getChildByName(name) : nullptr;
    if (!found) engine::log("%s: no %s in its layout", owner, name.c_str());
    return found;
}

engine::Node* loadLayout(engine::Node* parent, const char* file, const char* owner) {
    engine::Node* root = engine::LayoutLoader::createNode(file);
    if (!root) {
        engine::log("%s: %s did not load", owner, file);
        root = engine::Node::create();
    }
    parent->addChild(root);
    return root;
}

std::string nameOf(const char* format, int n) {
    char text[96];
    // snprintf cuts the result at 95 characters plus the terminator. The format must take exactly
    // one int.
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Tries each label type in turn; a null node fails every cast, and a node of another type is left
// alone without a log line.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) {
        atlas->setString(text);
    } else if (auto* font = dynamic_cast<engine::ui::TextBMFont*>(node)) {
        font->setString(text);
    } else if (auto* plain = dynamic_cast<engine::Label*>(node)) {
        plain->setString(text);
    }
}

std::string textOf(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::ui::Text*>(node)) return label->getString();
    if (auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) return atlas->getString();
    if (auto* font = dynamic_cast<const engine::ui::TextBMFont*>(node)) return font->getString();
    if (auto* plain = dynamic_cast<const engine::Label*>(node)) return plain->getString();
    return "";
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showFrame(engine::Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return;
    if (frameName.empty()) {
        sprite->setVisible(false);
        return;
    }
    sprite->setSpriteFrame(frameName);
    // Needed because an earlier empty name may have hidden the sprite.
    sprite->setVisible(true);
}

// At most six significant digits, without trailing zeros: 12.50 gives "12.5" and 1234567 gives
// "1.23457e+06".
std::string gText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string moneyText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", value);
    return text;
}

std::string streamText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Rounding matters: 0.53 as a float times 100 is about 52.999997, which a plain cast would cut to
// 52.
int percentOf(float fraction) { return int(std::lround(double(fraction) * 100.0)); }

// The listener keeps its own copy of the callback, so whatever that captures must live as long as
// the listener can fire. An empty std::function would throw when called.
void onTouchEnded(engine::ui::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) callback();
    });
}

void playEffect(const char* file) { GameAudio::getInstance()->playEffect(file, false); }

}  // namespace wheel
