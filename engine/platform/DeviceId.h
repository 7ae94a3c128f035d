// The device id bridge: a stable id string of this installation's machine, for the login encoding.
//
// On Linux the id is derived from the machine id (/etc/machine-id, else
// /var/lib/dbus/machine-id): a keyed BLAKE2b hash of it, so the raw machine id never leaves the
// device. Without either file, a random id is made once and kept in <writable path>/DeviceId.txt.
// Either way the result is 32 lower-case hexadecimal digits and the same at every call.
#pragma once

#include <string>
#include <vector>

namespace engine {

std::string getDeviceId();

// As getDeviceId(), with the machine-id files to try in order (tests pass their own).
std::string getDeviceId(const std::vector<std::string>& machineIdFiles);

}  // namespace engine
