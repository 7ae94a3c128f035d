// Whether a finger reaches a button: the widgets of a screen that act on a touch, and a tap at a
// button's centre sent the way the platform sends it (a touch that begins and ends at a design
// point, through the view and the event dispatcher), with what it reached: the listeners that
// claimed the touch and whether the button acted on it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace gctest {

// The widgets under `root` (itself included) that act on a touch now: touch enabled, enabled, on
// the stage and visible with all their ancestors, either a check box or with a touch or click
// callback set, and with the centre inside every clipping layout above them (a widget scrolled out
// of its scroll view's sight is reached by scrolling first). In draw order.
std::vector<engine::ui::Widget*> actingWidgetsUnder(engine::Node* root);

// The names from the running scene's child down to the node, joined by "/"
// ("NN2GameScene/UIMainMenu/Button_return"); a node without a name shows its type.
std::string pathOf(const engine::Node* node);

// What a tap at a widget's centre reached.
struct TapReach {
    engine::Vec2 centre;      // in design points
    bool onScreen = false;    // the centre lies inside the design area
    std::vector<std::string> claimants;  // each listener that claimed the touch: its node's path, or "priority N"
    bool claimedByItself = false;        // the widget's own listener is among them
    bool acted = false;                  // the widget's touch ended inside it (ENDED, and its click)

    // The centre is on the screen, the widget alone claimed the touch, and it acted.
    bool reached() const { return onScreen && claimedByItself && claimants.size() == 1 && acted; }
    std::string describe() const;
};

// A tap (touch id 0) at the widget's centre. The widget's own callbacks stand aside during the tap
// and are put back (a check box is turned back), so that it acts without doing anything; every
// other listener that claims the touch does what it does on a tap.
TapReach tapAtCentre(engine::ui::Widget* widget);

}  // namespace gctest
