// The texture cache: textures by full path, loaded once and shared.
//
// Asynchronous loads: addImageAsync() reads and checks the image on the cache's worker thread and
// hands the texture to its callback on the main thread, at a frame boundary (the director's
// delivery step), strictly in the order of the requests and once per request. A request for a
// texture already cached, or for a file that does not exist, is answered the same way: never from
// inside addImageAsync(), always in its turn. A file that cannot be read as an image gives the
// callback nullptr (and a log line).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Delivery.h"
#include "engine/cache/Texture.h"

namespace engine {

class TextureCache : public Ref, private MainThreadDelivery {
public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();
    // Stops the worker (a load it is in the middle of is finished first, later ones are dropped
    // without their callbacks) and frees the cache.
    static void destroyInstance();

    // Loads (or returns the cached) texture of an image found through the search paths.
    // nullptr with a log line when it cannot be found or read.
    Texture2D* addImage(const std::string& file);
    void addImageAsync(const std::string& file, AsyncCallback callback);
    // The pending requests for this file (or all of them) keep their place in the order and still
    // fill the cache, but their callbacks are not called.
    void unbindImageAsync(const std::string& file);
    void unbindAllImageAsync();
    // Requests made and not yet delivered.
    size_t pendingAsyncCount() const { return completions_.pending(); }
    // Blocks up to timeoutMs until the worker has finished every request made so far (their
    // callbacks then run at the next frame boundary). For tests and the runner.
    bool waitForAsyncLoads(int timeoutMs) const;

    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    size_t textureCount() const { return textures_.size(); }

protected:
    TextureCache();
    ~TextureCache() override;
    std::string keyFor(const std::string& file) const;
    std::map<std::string, Texture2D*> textures_;

private:
    struct Request {
        std::string file;  // as asked for
        std::string key;   // full path, "" when not found
        AsyncCallback callback;
    };
    struct Job {
        uint64_t ticket;
        std::string path;
    };

    void deliverFinished() override;
    void workerLoop();
    void stopWorker();
    // Main thread: the answer to one request, in its turn.
    void finishRequest(uint64_t ticket, bool read, const Size& size, const std::string& error);
    Texture2D* insert(const std::string& key, Texture2D* texture);

    OrderedCompletions completions_;
    std::map<uint64_t, Request> requests_;  // main thread only

    mutable std::mutex jobMutex_;
    mutable std::condition_variable jobCv_;
    std::deque<Job> jobs_;
    bool working_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
