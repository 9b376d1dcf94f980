// The shape of the code, read from its includes: the game's folders include no folder that
// includes them back, and the model includes nothing but itself and the standard library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Names are matched against the first segment of a path under src/. A folder missing from this set
// is left out of the graph of the first test and skipped by the third, so a new game folder must
// be added here to be checked.
const std::set<std::string> kGameFolders = {"state",      "puzzle", "menus", "ads",
                                            "wallpapers", "promo",  "model"};

struct Include {
    std::string file;    // the including file, relative to src/
    std::string target;  // what it includes
    bool quoted = false;
};

std::vector<Include> includesUnder(const fs::path& src) {
    std::vector<Include> out;
    // Group 1 is the opening quote or angle bracket, group 2 the path between the marks. The
    // anchor lets a line start with blanks but nothing else, so an include behind // does not
    // count.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        // The match refers into `line`, so its parts are copied out with str() before the next
        // getline overwrites the text.
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, kInclude))
                out.push_back({fs::relative(entry.path(), src).generic_string(), m[2].str(),
                               m[1].str() == "\""});
    }
    return out;
}

// "backends/headless/Recorders.h" gives "backends"; a path without a slash, such as "settings.h",
// gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The tree is read on the first call and kept for the life of the process, so the three tests
// share one scan.
const std::vector<Include>& sourceIncludes() {
    static const std::vector<Include> all = includesUnder(fs::path(CINDRALO_SOURCE_DIR) / "src");
    return all;
}

// A path of folders that leads from `from` back to itself, empty when there is none.
std::vector<std::string> cycleThrough(const std::map<std::string, std::set<std::string>>& edges,
                                      const std::string& from) {
    std::vector<std::string> path{from};
    std::set<std::string> seen;
    // A std::function, because the lambda has to call itself by name. It returns true as soon as
    // the start is reached and leaves `path` as it stood at that moment.
    std::function<bool(const std::string&)> walk = [&](const std::string& at) -> bool {
        const auto it = edges.find(at);
        if (it == edges.end()) return false;
        for (const std::string& next : it->second) {
            // Tested before `seen`, so that coming back to the start counts as a circle. With a->b
            // and b->a, starting from a, the path grows to a, b, a.
            if (next == from) {
                path.push_back(next);
                return true;
            }
            // Each folder is entered once. This ends the walk in circles that miss `from`, and a
            // folder that already led nowhere need not be tried again.
            if (!seen.insert(next).second) continue;
            path.push_back(next);
            if (walk(next)) return true;
            path.pop_back();
        }
        return false;
    };
    // After a failed walk `path` still holds `from`, hence the separate empty result.
    return walk(from) ? path : std::vector<std::string>{};
}

TEST(IncludeLayers, GameFoldersIncludeEachOtherOneWayOnly) {
    std::map<std::string, std::set<std::string>> edges;
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const Include& inc : sourceIncludes()) {
        const std::string from = folderOf(inc.file), to = folderOf(inc.target);
        if (!inc.quoted || from == to || !kGameFolders.count(from) || !kGameFolders.count(to))
            continue;
        edges[from].insert(to);
        // emplace keeps the first include met for a pair of folders, so one example line stands
        // for each edge.
        example.emplace(std::pair{from, to}, inc.file + " includes " + inc.target);
    }
    for (const std::string& folder : kGameFolders) {
        const std::vector<std::string> cycle = cycleThrough(edges, folder);
        if (cycle.empty()) continue;
        std::string why;
        // The path ends with its starting folder, so each neighbouring pair is an edge. Every edge
        // was given an example above, so at() finds it.
        for (size_t i = 0; i + 1 < cycle.size(); ++i)
            why += "\n  " + example.at({cycle[i], cycle[i + 1]});
        ADD_FAILURE() << "the folders " << folder << " include each other in a circle:" << why;
    }
}

TEST(IncludeLayers, ModelIncludesOnlyItselfAndTheStandardLibrary) {
    for (const Include& inc : sourceIncludes()) {
        if (folderOf(inc.file) != "model") continue;
        // A quoted include without a folder fails too, since its folder is empty: model files must
        // name each other as "model/...".
        if (inc.quoted) {
            EXPECT_EQ(folderOf(inc.target), "model") << inc.file << " includes " << inc.target;
        } else {
            // Angle includes: the standard library's headers have no folder or extension, and
            // nlohmann-json gives the stored forms.
            const bool standard = inc.target.find('/') == std::string::npos &&
                                  inc.target.find('.') == std::string::npos;
            const bool json = inc.target.rfind("nlohmann/", 0) == 0;
            EXPECT_TRUE(standard || json) << inc.file << " includes <" << inc.target << ">";
        }
    }
}

TEST(IncludeLayers, GameIncludesNoBackendServiceOrLibraryHeader) {
    const std::set<std::string> allowed = {"model", "platform", "state",      "puzzle",
                                           "menus", "ads",      "wallpapers", "promo"};
    for (const Include& inc : sourceIncludes()) {
        if (!kGameFolders.count(folderOf(inc.file))) continue;
        if (!inc.quoted) {
            // These are prefixes: "SDL" without a slash catches both SDL.h and a folder such as
            // SDL2/, while "curl/" needs the folder.
            for (const char* library : {"SDL", "curl/", "sqlite3"})
                EXPECT_NE(inc.target.rfind(library, 0), 0u)
                    << inc.file << " includes <" << inc.target << ">";
            continue;
        }
        const std::string to = folderOf(inc.target);
        // The build's generated settings and version headers sit beside the folders.
        if (to.empty()) continue;
        EXPECT_TRUE(allowed.count(to)) << inc.file << " includes " << inc.target;
    }
}

}  // namespace
