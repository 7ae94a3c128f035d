// A fresh writable path for one test: a temporary folder set as FileUtils' writable path, removed
// again (with the singletons that live on it) when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"

class PlatformTestDir {
public:
    PlatformTestDir() {
        char tmpl[] = "/tmp/gc-platform-XXXXXX";
        path_ = mkdtemp(tmpl);
        engine::FileUtils::getInstance()->setWritablePath(path_);
    }
    ~PlatformTestDir() {
        engine::ProtectedStore::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PlatformTestDir(const PlatformTestDir&) = delete;
    PlatformTestDir& operator=(const PlatformTestDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& path, const std::string& data) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }

private:
    std::string path_;
};
