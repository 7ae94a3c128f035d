// The benchmarks' stored settings (a benchmark that sets the encryption mode stores it) go to a
// temporary folder of the run's own, removed at the end, never to "userdata" below the working
// folder, which may be the source tree.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/FileUtils.h"

namespace {

struct BenchScratch {
    BenchScratch() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/gc-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();  // rather than write below the working folder
        path = pattern;
        engine::FileUtils::getInstance()->setWritablePath(path);
    }
    ~BenchScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const BenchScratch scratch;

}  // namespace
