#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {
FileUtils* g_instance = nullptr;

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// join() in place: `out` becomes join(out, part).
void appendJoined(std::string& out, const std::string& part) {
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
}
}  // namespace

FileUtils::FileUtils() = default;

FileUtils* FileUtils::getInstance() {
    if (!g_instance) g_instance = new FileUtils();
    return g_instance;
}

void FileUtils::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void FileUtils::setResourceRoot(const std::string& root) {
    // Kept absolute, so the full paths handed out stay valid as they are passed around.
    char* resolved = ::realpath(root.c_str(), nullptr);
    root_ = resolved ? resolved : root;
    std::free(resolved);
    purgeCachedFullPaths();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    purgeCachedFullPaths();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    purgeCachedFullPaths();
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

std::string FileUtils::resolve(const std::string& dir) const {
    if (!dir.empty() && dir[0] == '/') return dir;
    return join(root_, dir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    auto known = fullPaths_.find(name);
    if (known != fullPaths_.end()) {
        if (isRegularFile(known->second)) return known->second;
        fullPaths_.erase(known);
    }
    std::string found = searchFullPath(name);
    if (!found.empty()) fullPaths_.emplace(name, found);
    return found;
}

std::string FileUtils::searchFullPath(const std::string& name) const {
    // Every candidate, join(resolve(dir), name), is made in one buffer: a screen looks up each of
    // its layouts, pictures and sounds, mostly past a few search paths that lack them.
    std::string candidate;
    for (const auto& dir : searchPaths_) {
        if (!dir.empty() && dir[0] == '/') {
            candidate = dir;
        } else {
            candidate = root_;
            appendJoined(candidate, dir);
        }
        appendJoined(candidate, name);
        if (isRegularFile(candidate)) return candidate;
    }
    candidate = root_;
    appendJoined(candidate, name);
    if (isRegularFile(candidate)) return candidate;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::readFile(const std::string& name, std::string& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    return readFileAtPath(path, out);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string s;
    readFile(name, s);
    return s;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = path; }

std::string FileUtils::getWritablePath() const {
    makeDirectories(writablePath_);
    if (!writablePath_.empty() && writablePath_.back() != '/') return writablePath_ + "/";
    return writablePath_;
}

bool FileUtils::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data, unsigned mode) {
    // A name of this write's own beside the target (the rename stays within one file system), so
    // writes that overlap never share a temporary, and one a crashed run left behind is never
    // reused: it only sits there.
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(&tmp[0], O_CLOEXEC);
    if (fd < 0) {
        engine::log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const auto fail = [&](bool open) {
        const int cause = errno;
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        engine::log("cannot write %s: %s", path.c_str(), std::strerror(cause));
        return false;
    };
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail(true);
    size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(true);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(true);
    if (::close(fd) != 0) return fail(false);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(false);
    // Make the rename itself durable.
    std::string dir = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileUtils::readFileAtPath(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Room for the whole of a regular file at once; the loop still reads to the end, whatever the
    // size said.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            out.clear();
            errno = saved;
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace engine
