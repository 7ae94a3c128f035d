// Small node helpers of the wheel games' screens: children looked up with a log line when the
// layout lacks them, labels of any text type, sprite pictures, button and touch hooks, number
// texts and sounds.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

namespace wheel {

// The child of `parent` named `name` (nullptr, with a log line naming `owner`, when there is none
// or `parent` is missing).
engine::Node* child(engine::Node* parent, const std::string& name, const char* owner);
template <class T>
T* childAs(engine::Node* parent, const std::string& name, const char* owner) {
    return dynamic_cast<T*>(child(parent, name, owner));
}
// The layout file's tree added to `parent`; a file that does not load gives an empty node instead
// (with a log line naming `owner`), so the screen still builds.
engine::Node* loadLayout(engine::Node* parent, const char* file, const char* owner);
// `format` filled with one integer ("Sprite_light%d" with 3).
std::string nameOf(const char* format, int n);

// The text of a label (a text widget, an atlas or a bitmap-font label, or an engine label);
// nothing for a missing node.
void setText(engine::Node* label, const std::string& text);
std::string textOf(const engine::Node* label);
void show(engine::Node* node, bool visible);
// Shows the sprite frame on the sprite; an empty name hides the sprite.
void showFrame(engine::Node* sprite, const std::string& frameName);

// "%g", "%0.2f" and the stream format of tostr<float>.
std::string gText(double value);
std::string moneyText(double value);
std::string streamText(float value);
// The commission as a whole percent, rounded to the nearest (0.53 is 53).
int percentOf(float fraction);

// The callback runs when a touch on the widget ends on it.
void onTouchEnded(engine::ui::Widget* widget, std::function<void()> callback);

void playEffect(const char* file);

}  // namespace wheel
