// The player's text table "chinese.json" on hostile content, read through the search paths as the
// application does, and looked up by the keys the screens use and by keys taken from the input.
#include <string>

#include "core/config/ChineseConfig.h"
#include "engine/platform/FileUtils.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    // The scratch folder's "chinese.json" comes before the assets' own.
    engine::FileUtils::getInstance()->addSearchPath(gcfuzz::scratchDir(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gcfuzz::writeScratchFile("chinese.json", data, size);
    ChineseConfig::destroyInstance();
    ChineseConfig* texts = ChineseConfig::getInstance();
    for (const char* key : {"Disconnect", "Connect_Error", "Connect_Timeout", "WantToExitGame", "", "\x01"}) {
        (void)texts->getValueByName(key);
    }
    // Keys cut from the input itself, so that present keys of every value type are looked up too.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t quote = text.find('"'); quote != std::string::npos && quote + 1 < text.size();
         quote = text.find('"', quote + 1)) {
        const size_t close = text.find('"', quote + 1);
        if (close == std::string::npos) break;
        (void)texts->getValueByName(text.substr(quote + 1, close - quote - 1));
        quote = close;
    }
    ChineseConfig::destroyInstance();
    return 0;
}
