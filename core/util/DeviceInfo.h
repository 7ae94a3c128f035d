// The device id for the login encoding, from the platform's device id bridge.
#pragma once

#include <string>

class DeviceInfo {
public:
    // The device id text; the empty text when the platform gives none.
    static std::string GetSerialNumber();
};
