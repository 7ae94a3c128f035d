// What the car-logo wheel's delegate reports to its scene: the wheel frame's seven reports (and
// the refused bet), in slot order.
#pragma once

#include "games/wheel/WheelSession.h"

namespace Benz {

class IBenzSceneCallback : public wheel::IWheelSceneCallback {
protected:
    ~IBenzSceneCallback() = default;
};

}  // namespace Benz
