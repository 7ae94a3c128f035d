// The table of texts shown to the player, read once from the asset "chinese.json": a JSON object
// from text key to text. Every failure (missing file, broken JSON, absent key, a value that is
// not a string) gives the empty text.
#pragma once

#include <string>

#include "core/util/Json.h"

class ChineseConfig {
public:
    static ChineseConfig* getInstance();
    // Deletes the shared instance (the application's tear-down); the next use reads the file again.
    static void destroyInstance();

    std::string getValueByName(const std::string& key) const;

    bool init();
    bool parseConfig();

private:
    ChineseConfig() = default;
    rapidjson::Document doc_;
};
