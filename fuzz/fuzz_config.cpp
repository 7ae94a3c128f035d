// The server-address file "config.json" on hostile content: the input is the file, once as it is
// and once as the Base64 text of the input (so the fuzzer reaches the JSON reader directly), read
// at start through the search paths as the application does.
#include <string>

#include "core/config/Config.h"
#include "core/util/Base64.h"
#include "engine/platform/FileUtils.h"
#include "fuzz/FuzzSupport.h"

namespace {

void readAsConfig(const uint8_t* data, size_t size) {
    gcfuzz::writeScratchFile("config.json", data, size);
    Config::destroyInstance();
    Config* config = Config::getInstance();
    (void)config->getIP();
    config->setIsUseBYIP(true);
    (void)config->getIP();
    (void)config->getPCIP();
    (void)config->getBeiyongPCIP();
    Config::destroyInstance();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    // The scratch folder's "config.json" comes before the assets' own.
    engine::FileUtils::getInstance()->addSearchPath(gcfuzz::scratchDir(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readAsConfig(data, size);
    const std::string encoded = base64_encode(reinterpret_cast<const unsigned char*>(data), size);
    readAsConfig(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size());
    return 0;
}
