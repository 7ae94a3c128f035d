#include "engine/cache/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/loader/LayoutAttributes.h"
#include "engine/loader/TextLines.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
SpriteFrameCache* g_frames = nullptr;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frames) g_frames = new SpriteFrameCache();
    return g_frames;
}

void SpriteFrameCache::destroyInstance() {
    delete g_frames;
    g_frames = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frameSheet_.erase(name);
    frame->retain();
    frame->setName(name);
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        engine::log("sprite frame cache: frame '%s' not found", name.c_str());
        return nullptr;
    }
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
    frameSheet_.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    bool removed = false;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            frameSheet_.erase(it->first);
            it = frames_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // A sheet that lost frames must be loaded again to be complete.
    if (removed) loadedSheets_.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : frames_) kv.second->release();
    frames_.clear();
    loadedSheets_.clear();
    frameSheet_.clear();
}

// --- sheets -----------------------------------------------------------------------------------

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The picture a list names: beside the list first, then through the search paths.
Texture2D* sheetTexture(const std::string& listFile, const std::string& name) {
    auto* files = FileUtils::getInstance();
    std::string beside = folderOf(listFile) + name;
    if (name[0] != '/' && beside != name && files->isFileExist(beside)) return TextureCache::getInstance()->addImage(beside);
    return TextureCache::getInstance()->addImage(name);
}

// A frame's rectangle must lie inside its picture (a rotated frame lies turned by a quarter).
bool insideTexture(const Rect& r, bool rotated, const Texture2D* t) {
    float w = rotated ? r.size.height : r.size.width, h = rotated ? r.size.width : r.size.height;
    Size s = t->getContentSize();
    return r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + w <= s.width && r.origin.y + h <= s.height;
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile) { loadSheet(listFile, nullptr); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const std::string& textureFile) {
    loadSheet(listFile, &textureFile);
}

void SpriteFrameCache::loadSheet(const std::string& listFile, const std::string* textureFile) {
    if (isSpriteFramesWithFileLoaded(listFile)) return;
    std::string text;
    if (!FileUtils::getInstance()->readFile(listFile, text)) {
        engine::log("sprite frame cache: frame list %s not found", listFile.c_str());
        return;
    }
    std::vector<textlines::Line> lines;
    std::string error;
    if (!textlines::split(text, lines, error)) {
        engine::log("sprite frame cache: %s: %s", listFile.c_str(), error.c_str());
        return;
    }
    if (lines.empty() || lines[0].words.size() != 2 || lines[0].words[0] != "texture" || lines[0].words[1].empty() ||
        !lines[0].attributes.empty()) {
        engine::log("sprite frame cache: %s is not a frame list (its first line must be 'texture <picture>')",
                    listFile.c_str());
        return;
    }
    Texture2D* texture = textureFile ? TextureCache::getInstance()->addImage(*textureFile)
                                     : sheetTexture(listFile, lines[0].words[1]);
    if (!texture) {
        engine::log("sprite frame cache: %s: picture %s missing, no frames added", listFile.c_str(),
                    textureFile ? textureFile->c_str() : lines[0].words[1].c_str());
        return;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        const textlines::Line& line = lines[i];
        LayoutAttributes attrs(listFile, line.number, line.attributes);
        if (line.words.size() != 2 || line.words[0] != "frame" || line.words[1].empty() || !attrs.has("rect")) {
            attrs.fail("expected 'frame <name> rect=x,y,w,h ...'");
            continue;
        }
        Rect rect = attrs.getRect("rect");
        bool rotated = attrs.getBool("rotated", false);
        Vec2 offset = attrs.getVec2("offset", Vec2::ZERO);
        Size original = attrs.getSize("original", rect.size);
        for (const auto& key : attrs.unusedKeys()) attrs.fail("unknown key " + key);
        if (!attrs.ok()) continue;
        if (rect.size.width <= 0 || rect.size.height <= 0 || !insideTexture(rect, rotated, texture)) {
            attrs.fail("frame " + line.words[1] + " lies outside its picture or is empty");
            continue;
        }
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, original), line.words[1]);
        frameSheet_[line.words[1]] = listFile;
    }
    markSheetLoaded(listFile);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& listFile) {
    loadedSheets_.erase(listFile);
    for (auto it = frameSheet_.begin(); it != frameSheet_.end();) {
        if (it->second != listFile) {
            ++it;
            continue;
        }
        auto frame = frames_.find(it->first);
        frame->second->release();
        frames_.erase(frame);
        it = frameSheet_.erase(it);
    }
}

}  // namespace engine
