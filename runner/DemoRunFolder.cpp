/*
 * Creates a uniquely named folder for one run, can fill it with links to the assets beside a
 * config.json of its own, and deletes it all in the destructor. make() has to succeed first, since
 * makeAssetsView() builds below path_ and fails while that is empty.
 */
#include "runner/DemoRunFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/util/Base64.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace runner {

namespace {
const char* const kAddressFile = "config.json";
}  // namespace

DemoRunFolder::~DemoRunFolder() {
    // An empty path_ means no folder was made. The error-code overload keeps a failed removal from
    // throwing out of the destructor.
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);  // removes the links of the view, not what they point at
}

bool DemoRunFolder::make(const std::string& dataDir, std::string& error) {
    // A second call keeps the first folder, even when it names another dataDir.
    if (!path_.empty()) return true;
    if (!engine::FileUtils::makeDirectories(dataDir)) {
        error = "cannot make the data folder " + dataDir;
        return false;
    }
    std::string name = (fs::path(dataDir) / "demo-run-XXXXXX").string();
    // mkdtemp writes over the six X's in name itself, so path_ takes name only after it succeeds.
    if (!::mkdtemp(&name[0])) {
        error = "cannot make the demo's folder in " + dataDir;
        return false;
    }
    path_ = name;
    return true;
}

std::string DemoRunFolder::addressFileText(int port) {
    const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/";
    const std::string json = "[{\"phoneIP\":\"" + address + "\",\"pcIP\":\"" + address + "\",\"BYphoneIP\":\"" + address +
                             "\",\"BYpcIP\":\"" + address + "\"}]";
    return base64_encode(reinterpret_cast<const unsigned char*>(json.data()), json.size());
}

bool DemoRunFolder::makeAssetsView(const std::string& assetsDir, int operatorPort, std::string& out,
                                   std::string& error) {
    if (path_.empty()) {
        error = "the demo's folder is not made";
        return false;
    }
    std::error_code ec;
    // Link targets have to be absolute: a relative one would be resolved from the view's folder,
    // not from the working directory.
    const fs::path assets = fs::absolute(assetsDir, ec);
    if (ec || !fs::is_directory(assets, ec)) {
        error = "no assets folder " + assetsDir;
        return false;
    }
    const fs::path view = fs::path(path_) / "assets";
    // create_directory also returns false for a folder that exists, so a second view in the same
    // run fails here.
    if (!fs::create_directory(view, ec)) {
        error = "cannot make " + view.string();
        return false;
    }
    fs::directory_iterator it(assets, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (name == kAddressFile) continue;
        std::error_code linkError;
        fs::create_symlink(it->path(), view / name, linkError);
        if (linkError) {
            error = "cannot link " + (view / name).string() + ": " + linkError.message();
            return false;
        }
    }
    // A failed open or increment ends the loop just as the end of the listing does; ec tells the
    // two apart.
    if (ec) {
        error = "cannot read the assets folder " + assetsDir + ": " + ec.message();
        return false;
    }
    const std::string file = (view / kAddressFile).string();
    if (!engine::FileUtils::writeFileAtomically(file, addressFileText(operatorPort))) {
        error = "cannot write " + file;
        return false;
    }
    out = view.string();
    return true;
}

}  // namespace runner
