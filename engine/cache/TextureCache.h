// The texture cache: textures by full path, loaded once and shared.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/cache/Texture.h"

namespace engine {

class TextureCache : public Ref {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Loads (or returns the cached) texture of an image found through the search paths.
    // nullptr with a log line when it cannot be found or read.
    Texture2D* addImage(const std::string& file);
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    size_t textureCount() const { return textures_.size(); }

protected:
    TextureCache() = default;
    ~TextureCache() override;
    std::string keyFor(const std::string& file) const;
    std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
