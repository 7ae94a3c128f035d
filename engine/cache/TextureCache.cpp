#include "engine/cache/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
TextureCache* g_cache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!g_cache) g_cache = new TextureCache();
    return g_cache;
}

void TextureCache::destroyInstance() {
    if (g_cache) g_cache->release();
    g_cache = nullptr;
}

TextureCache::~TextureCache() {
    for (auto& kv : textures_) kv.second->release();
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    std::string key = keyFor(file);
    if (key.empty()) {
        engine::log("texture cache: image %s not found", file.c_str());
        return nullptr;
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Texture2D* t = Texture2D::createFromFile(key);
    if (!t) return nullptr;
    t->retain();
    textures_[key] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(keyFor(file));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second == texture) {
            it->second->release();
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    auto it = textures_.find(keyFor(file));
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
