// File access with search paths. A bare name ("UIWarning.csb") is looked for in each search path in
// order; relative search paths lie under the resource root (the assets folder). Stored settings and
// other files the app writes go below the writable path.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Folder that relative search paths and relative names are resolved under. Default: "assets".
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return root_; }

    // Replaces the list; the resource root itself is always searched after the list.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Full path of an existing file, or "" when no search path holds it. Absolute names are taken
    // as they are. Main thread only.
    //
    // A name found is remembered with its path, so a screen that loads the same layouts, pictures
    // and sounds again and again looks for each only once: a later lookup checks that the path is
    // still a file (a removed one is looked for anew) and does not search again. Changing the
    // resource root or the search paths, or purgeCachedFullPaths(), forgets what was remembered;
    // until then a file put into a search path before the one a name was found in is not seen
    // under that name. A name not found is not remembered.
    std::string fullPathForFilename(const std::string& name) const;
    void purgeCachedFullPaths() { fullPaths_.clear(); }
    bool isFileExist(const std::string& name) const;

    // Whole-file reads through fullPathForFilename. A missing file gives false / an empty result.
    bool readFile(const std::string& name, std::string& out) const;
    std::string getStringFromFile(const std::string& name) const;

    // Folder for files the app writes (stored settings, keys). Created on demand. Default: "userdata".
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Writes a file so that a crash mid-write never leaves it broken or empty: write a temporary
    // file beside it ("<path>.tmp-" and six characters of its own, new for each write), flush it
    // to disk, then rename it over the old one. `mode` is the permission of the new file. Returns
    // false on any failure, leaving the old file as it was and no temporary behind. Writes to the
    // same path at once each stay whole: the last rename wins.
    static bool writeFileAtomically(const std::string& path, const std::string& data, unsigned mode = 0644);
    // Whole-file read of a path as it is (no search paths; for files below the writable path).
    // Returns false when the file cannot be read, with errno telling why (ENOENT when it is absent).
    static bool readFileAtPath(const std::string& path, std::string& out);
    static bool makeDirectories(const std::string& path);

private:
    FileUtils();
    std::string resolve(const std::string& dir) const;
    // The search itself: each search path in order, then the root.
    std::string searchFullPath(const std::string& name) const;

    std::string root_ = "assets";
    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "userdata";
    // Names found, by name: their full paths.
    mutable std::unordered_map<std::string, std::string> fullPaths_;
};

}  // namespace engine
