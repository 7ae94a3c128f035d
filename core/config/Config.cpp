#include "core/config/Config.h"

#include "core/util/Base64.h"
#include "core/util/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
const char* const kAddressFile = "config.json";
Config* g_instance = nullptr;

// Replaces `target` with the member's text when the object has it as a string.
void takeString(const rapidjson::Value& object, const char* name, std::string& target) {
    auto it = object.FindMember(name);
    if (it != object.MemberEnd() && it->value.IsString())
        target.assign(it->value.GetString(), it->value.GetStringLength());
}
}  // namespace

Config* Config::getInstance() {
    if (!g_instance) {
        g_instance = new Config();
        g_instance->parseConfig();
    }
    return g_instance;
}

void Config::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool Config::parseConfig() {
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kAddressFile)) {
        engine::log("json file is not find [%s]", kAddressFile);
        return false;
    }
    const std::string json = base64_decode(files->getStringFromFile(kAddressFile));
    rapidjson::Document doc;
    // The iterative parse keeps its nesting on the heap: a text nested thousands deep is
    // refused or read, never a stack overflow.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsArray()) {
        engine::log("get json data err!");
        return false;
    }
    // Later elements win; an element without a member leaves that address as it was.
    for (const auto& element : doc.GetArray()) {
        if (!element.IsObject()) continue;
        takeString(element, "phoneIP", phoneIP_);
        takeString(element, "pcIP", pcIP_);
        takeString(element, "BYphoneIP", beiyongPhoneIP_);
        takeString(element, "BYpcIP", beiyongPCIP_);
    }
    return true;
}
