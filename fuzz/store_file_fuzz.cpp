// libFuzzer target for the preference store's file handling: whatever bytes lie at the store's
// path (and in its -wal file), opening must give a working store, never crash, and leave a bad
// file kept aside rather than changed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "services/SqlitePreferenceStore.h"

namespace {

class QuietLog : public cin::LogSink {
  public:
    void write(std::string_view) override {}
};

const std::filesystem::path& workDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindralo-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

// The first two bytes say how many of the rest go to the -wal file; the others are the store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    const std::string_view all(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t walBytes = std::min<size_t>(all.size(), size_t(data[0]) | size_t(data[1]) << 8);
    const std::filesystem::path& dir = workDir();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove(entry.path());
    const std::filesystem::path store = dir / "prefs.sqlite";
    writeFile(store, all.substr(walBytes));
    if (walBytes > 0) writeFile(dir / "prefs.sqlite-wal", all.substr(0, walBytes));

    QuietLog log;
    {
        auto prefs = cin::SqlitePreferenceStore::open(store.string(), log);
        if (!prefs) std::abort();
        for (const auto& key : prefs->keys())
            (void)prefs->getString(key), (void)prefs->getInt(key, 0);
        prefs->setInt("L8", 3);
        prefs->setString("LevelType", "8x8");
        if (prefs->getInt("L8", 0) != 3 || prefs->getString("LevelType") != "8x8") std::abort();
    }
    // Whatever was there, the next start reads what this one wrote.
    auto again = cin::SqlitePreferenceStore::open(store.string(), log);
    if (again->getInt("L8", 0) != 3) std::abort();
    return 0;
}
