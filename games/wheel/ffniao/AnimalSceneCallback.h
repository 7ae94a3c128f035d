// What the birds-and-beasts wheel's delegate reports to its scene: the wheel frame's seven reports
// (and the refused bet), in slot order.
#pragma once

#include "games/wheel/WheelSession.h"

namespace Animal {

class IAnimalSceneCallback : public wheel::IWheelSceneCallback {
protected:
    ~IAnimalSceneCallback() = default;
};

}  // namespace Animal
