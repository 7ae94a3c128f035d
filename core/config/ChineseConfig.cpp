#include "core/config/ChineseConfig.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
const char* const kTextFile = "chinese.json";
ChineseConfig* g_instance = nullptr;
}  // namespace

ChineseConfig* ChineseConfig::getInstance() {
    if (!g_instance) {
        g_instance = new ChineseConfig();
        g_instance->init();
    }
    return g_instance;
}

void ChineseConfig::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool ChineseConfig::init() { return parseConfig(); }

bool ChineseConfig::parseConfig() {
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kTextFile)) {
        engine::log("json file is not find [%s]", kTextFile);
        return false;
    }
    std::string text = files->getStringFromFile(kTextFile);
    // The iterative parse keeps its nesting on the heap: a text nested thousands deep is
    // refused or read, never a stack overflow.
    doc_.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc_.HasParseError() || !doc_.IsObject()) {
        engine::log("get json data err!");
        return false;
    }
    return true;
}

std::string ChineseConfig::getValueByName(const std::string& key) const {
    if (!doc_.IsObject() || doc_.MemberCount() == 0) return "";
    auto it = doc_.FindMember(rapidjson::Value(key.c_str(), static_cast<rapidjson::SizeType>(key.size())));
    if (it == doc_.MemberEnd()) return "";
    // A value of another type shows as the empty text rather than being read as a string.
    if (!it->value.IsString()) return "";
    return std::string(it->value.GetString(), it->value.GetStringLength());
}
