// The sprite-frame cache: frames by name. A sheet's frame list adds all its frames at once; a miss
// returns nullptr (and logs), never crashes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/cache/Texture.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr, with a log line, when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    void removeSpriteFrameByName(const std::string& name);
    // Drops frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }

    // Sheets (frame lists) already loaded, by the name they were loaded with.
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const { return loadedSheets_.count(sheet) > 0; }
    void markSheetLoaded(const std::string& sheet) { loadedSheets_.insert(sheet); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    std::map<std::string, SpriteFrame*> frames_;
    std::set<std::string> loadedSheets_;
};

}  // namespace engine
