/*
 * Passes on the engine's device id unchanged, keeping no copy.
 */
#include "core/util/DeviceInfo.h"

#include "engine/platform/DeviceId.h"

std::string DeviceInfo::GetSerialNumber() { return engine::getDeviceId(); }
