// The sprite-frame cache: frames by name. A sheet's frame list adds all its frames at once; a miss
// returns nullptr (and logs), never crashes.
//
// A sheet is one picture and its frame list, a text file of ours (docs/layout-format.md):
//     texture PublicRes.png
//     frame Public/gy_an_queding.png rect=2,2,180,64
//     frame Public/gy_xs_gerenjishi.png rect=184,2,90,90 rotated=true offset=1,0 original=94,92
// Frames are rectangles of the picture in pixels with the origin at the picture's top-left.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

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

    // Adds every frame of a sheet's frame list (found through the search paths). The picture is
    // the list's "texture" line, looked for beside the list first, then through the search paths.
    // A sheet already loaded is not read again. A missing list or picture logs and adds nothing;
    // a malformed frame line logs and is skipped, the others are added.
    void addSpriteFramesWithFile(const std::string& listFile);
    // The same with the picture given (the list's own texture line is then not used).
    void addSpriteFramesWithFile(const std::string& listFile, const std::string& textureFile);
    // Removes the frames that this sheet added (a frame of the same name since added by another
    // sheet or by hand stays) and forgets that the sheet was loaded.
    void removeSpriteFramesFromFile(const std::string& listFile);

    // Sheets (frame lists) already loaded, by the name they were loaded with.
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const { return loadedSheets_.count(sheet) > 0; }
    void markSheetLoaded(const std::string& sheet) { loadedSheets_.insert(sheet); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void loadSheet(const std::string& listFile, const std::string* textureFile);

    // By name, looked up by every sprite a layout makes: hashed, so a look-up compares one name
    // (frame names share long prefixes such as "CardRes/").
    std::unordered_map<std::string, SpriteFrame*> frames_;
    std::set<std::string> loadedSheets_;
    // The sheet each frame came from, by frame name (frames added one by one have none).
    std::map<std::string, std::string> frameSheet_;
};

}  // namespace engine
