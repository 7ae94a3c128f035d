/*
 * Keeps one retained texture per resolved path and fills the map either at once or through a
 * single worker thread. A synchronous load goes from path lookup to the map and, on a miss,
 * through Texture2D to insert(). An asynchronous one leaves a Request on the main thread and a Job
 * for the worker, which reads the bytes and posts a completion under the request's ticket;
 * deliverFinished() later runs finishRequest(), which touches the map and the callback. The
 * threads share jobs_, working_ and stopping_ under jobMutex_. The worker must be joined before
 * the cache is freed, because its loop and its completions use this.
 */
#include "engine/cache/TextureCache.h"

#include <chrono>
#include <fstream>
#include <sstream>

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
    if (!g_cache) return;
    // The worker and the delivery go now even if someone still holds the cache.
    g_cache->stopWorker();
    unregisterDelivery(g_cache);
    g_cache->release();
    g_cache = nullptr;
}

TextureCache::TextureCache() { registerDelivery(this); }

TextureCache::~TextureCache() {
    stopWorker();
    unregisterDelivery(this);
    for (auto& kv : textures_) kv.second->release();
}

// Gives an empty string for a file that is not found. Both loading paths turn an empty key back
// before insert(), so looking one up simply finds nothing.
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
    return t ? insert(key, t) : nullptr;
}

// The retain is the cache's own hold on the texture; each removal method pairs it with one
// release.
Texture2D* TextureCache::insert(const std::string& key, Texture2D* texture) {
    texture->retain();
    textures_[key] = texture;
    return texture;
}

// --- asynchronous loads -----------------------------------------------------------------------

void TextureCache::addImageAsync(const std::string& file, AsyncCallback callback) {
    // The ticket is taken before the outcome is known, so it fixes the place in the order. If
    // request 1 needs a slow read and request 2 is already cached, 2 completes first but is still
    // delivered after 1.
    uint64_t ticket = completions_.takeTicket();
    std::string key = keyFor(file);
    requests_[ticket] = Request{file, key, std::move(callback)};
    if (key.empty() || textures_.count(key)) {
        // Nothing to read: answered in its turn all the same.
        completions_.complete(ticket, [this, ticket] { finishRequest(ticket, false, Size::ZERO, ""); });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(jobMutex_);
        jobs_.push_back(Job{ticket, key});
        // The thread starts with the first job that needs a read. That job is already queued, so
        // the new loop finds work as soon as it gets the lock.
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    jobCv_.notify_all();
}

void TextureCache::workerLoop() {
    std::unique_lock<std::mutex> lock(jobMutex_);
    for (;;) {
        jobCv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so a waiter cannot see an empty queue and take the
        // job in hand for finished.
        working_ = true;
        lock.unlock();

        // Only plain reads here: textures, the log and the file search belong to the main thread.
        std::string error;
        int w = 0, h = 0;
        std::ifstream in(job.path, std::ios::binary);
        std::ostringstream bytes;
        // Streaming an empty file sets the fail bit on bytes, so a file of zero length is also
        // reported as unreadable.
        if (!in || !(bytes << in.rdbuf())) {
            error = "cannot read";
        } else if (!Texture2D::readPngSize(bytes.str(), w, h)) {
            error = "is not a PNG image";
        }
        Size size(static_cast<float>(w), static_cast<float>(h));
        uint64_t ticket = job.ticket;
        completions_.complete(ticket, [this, ticket, size, error] { finishRequest(ticket, true, size, error); });

        lock.lock();
        // Cleared only after the completion is posted: when waitForAsyncLoads() returns true, the
        // results are ready to deliver.
        working_ = false;
        jobCv_.notify_all();
    }
}

void TextureCache::finishRequest(uint64_t ticket, bool read, const Size& size, const std::string& error) {
    auto it = requests_.find(ticket);
    if (it == requests_.end()) return;
    // The request leaves the map before its callback runs, so the callback may add or unbind
    // requests without disturbing this one.
    Request request = std::move(it->second);
    requests_.erase(it);
    Texture2D* texture = nullptr;
    if (request.key.empty()) {
        engine::log("texture cache: image %s not found", request.file.c_str());
    } else if (!error.empty()) {
        engine::log("texture cache: image %s %s", request.key.c_str(), error.c_str());
    } else {
        // An earlier request for the same file may have cached it meanwhile; a texture cached at
        // request time may have been removed since, and is then read here.
        auto cached = textures_.find(request.key);
        if (cached != textures_.end()) {
            texture = cached->second;
        } else if (read) {
            texture = insert(request.key, Texture2D::createWithImageSize(request.key, size));
        } else {
            texture = addImage(request.file);
        }
    }
    if (request.callback) request.callback(texture);
}

void TextureCache::deliverFinished() { completions_.drain(); }

void TextureCache::unbindImageAsync(const std::string& file) {
    std::string key = keyFor(file);
    // Matching the key as well catches another spelling of the same path. Empty keys are not
    // compared, or one missing file would unbind every other missing file.
    for (auto& kv : requests_)
        if (kv.second.file == file || (!key.empty() && kv.second.key == key)) kv.second.callback = nullptr;
}

void TextureCache::unbindAllImageAsync() {
    for (auto& kv : requests_) kv.second.callback = nullptr;
}

bool TextureCache::waitForAsyncLoads(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(jobMutex_);
    return jobCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return jobs_.empty() && !working_; });
}

// The join happens outside the lock because the worker needs jobMutex_ to finish its current job.
// A second call, as from the destructor after destroyInstance(), finds no thread to join.
void TextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(jobMutex_);
        stopping_ = true;
        jobs_.clear();
    }
    jobCv_.notify_all();
    if (worker_.joinable()) worker_.join();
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
        // A count of 1 is the cache's own retain from insert().
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
