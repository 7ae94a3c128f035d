#include "engine/platform/DeviceId.h"

#include <sodium.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
constexpr size_t kIdBytes = 16;
// The hash key keeps this id apart from any other id derived from the same machine id.
const char kHashKey[] = "gameclient device id v1";

std::string toHex(const unsigned char* data, size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(&hex[0], hex.size(), data, size);
    hex.pop_back();
    return hex;
}

std::string trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool isIdText(const std::string& text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string storedRandomId() {
    std::string path = FileUtils::getInstance()->getWritablePath() + "DeviceId.txt";
    std::string text;
    if (FileUtils::readFileAtPath(path, text) && isIdText(trimmed(text))) return trimmed(text);
    unsigned char bytes[kIdBytes];
    randombytes_buf(bytes, sizeof bytes);
    std::string id = toHex(bytes, sizeof bytes);
    if (!FileUtils::writeFileAtomically(path, id + "\n", 0600))
        engine::log("DeviceId: cannot keep the device id in %s", path.c_str());
    return id;
}
}  // namespace

std::string getDeviceId() { return getDeviceId({"/etc/machine-id", "/var/lib/dbus/machine-id"}); }

std::string getDeviceId(const std::vector<std::string>& machineIdFiles) {
    if (sodium_init() < 0) engine::log("DeviceId: libsodium did not start");
    for (const auto& file : machineIdFiles) {
        std::string text;
        if (!FileUtils::readFileAtPath(file, text)) continue;
        std::string machineId = trimmed(text);
        if (machineId.empty()) continue;
        unsigned char hash[kIdBytes];
        crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(machineId.data()),
                           machineId.size(), reinterpret_cast<const unsigned char*>(kHashKey), sizeof kHashKey - 1);
        return toHex(hash, sizeof hash);
    }
    return storedRandomId();
}

}  // namespace engine
