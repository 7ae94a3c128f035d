// The layers of the source tree: every include of the system's own headers points down (or stays in
// its own folder), and the games reach each other only through their shared folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder with the top folders it may include from (its own always).
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"runner", {"app", "games", "lobby", "core", "resources", "engine", "tests"}},
    {"app", {"games", "lobby", "core", "resources", "engine"}},
    {"games", {"lobby", "core", "resources", "engine"}},
    {"lobby", {"core", "resources", "engine"}},
    {"core", {"resources", "engine"}},
    {"resources", {"engine"}},
    {"engine", {}},
};

// The folders of games/ that several games share; the others are one game (or one family's game).
const std::set<std::string> kSharedGameFolders = {"session", "cards", "seat", "banker", "wheel"};

struct Include {
    std::string file;  // relative to the source root
    std::string target;
};

std::vector<Include> includesBelow(const fs::path& root, const std::string& top) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, kInclude))
                found.push_back({fs::relative(entry.path(), root).generic_string(), m[1]});
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

std::string topOf(const std::string& path) { return path.substr(0, path.find('/')); }

// "games/seat/texas/DZRecords.h" -> {"seat", "texas"}; "games/GameSceneFactory.h" -> {"", ""}.
std::pair<std::string, std::string> gameFoldersOf(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    return {parts.size() > 1 ? parts[1] : "", parts.size() > 2 ? parts[2] : ""};
}

TEST(Layers, EveryIncludePointsDown) {
    const fs::path root = GC_SOURCE_DIR;
    std::vector<std::string> faults;
    for (const auto& [top, mayUse] : kMayUse) {
        for (const auto& inc : includesBelow(root, top)) {
            const std::string to = topOf(inc.target);
            // Headers of the build (generated) or of a library are not folders of the tree.
            if (to == top || !kMayUse.count(to) || inc.target.find('/') == std::string::npos) continue;
            if (!mayUse.count(to)) faults.push_back(inc.file + " includes " + inc.target);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Layers, GamesUseOnlyTheSharedFoldersOfOtherGames) {
    const fs::path root = GC_SOURCE_DIR;
    std::vector<std::string> faults;
    for (const auto& inc : includesBelow(root, "games")) {
        if (topOf(inc.target) != "games") continue;
        const auto [fromFolder, fromGame] = gameFoldersOf(inc.file);
        const auto [toFolder, toGame] = gameFoldersOf(inc.target);
        // games/GameSceneFactory.cpp makes every game's screen.
        if (fromFolder.empty() || toFolder.empty()) continue;
        // A game's own folder is its own; a shared folder's top serves every game, and a game below
        // it (games/seat/texas/) serves only itself.
        const bool shared = kSharedGameFolders.count(toFolder) > 0;
        if (!shared && fromFolder == toFolder) continue;
        if (shared && (toGame.empty() || (fromFolder == toFolder && fromGame == toGame))) continue;
        faults.push_back(inc.file + " includes " + inc.target);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
