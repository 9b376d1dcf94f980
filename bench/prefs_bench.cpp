// Measures the file-backed preference store: reads, unchanged writes and changed writes, and
// keeping a 20 by 20 board in progress.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "model/StoreKeys.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "puzzle/GameManager.h"
#include "services/SqlitePreferenceStore.h"

namespace {

// A store in a fresh temporary directory, holding the keys the game uses most.
class StoreInTempDir {
  public:
    StoreInTempDir() {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/cindralo-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        store_ = cin::SqlitePreferenceStore::open(dir_ + "/prefs.sqlite", log_);
        for (int i = 1; i <= 20; ++i) store_->setInt("lockbutton_" + std::to_string(i), 0);
        store_->setInt("toggleOn", 3);
        store_->setString("LevelType", "10x10");
    }
    StoreInTempDir(const StoreInTempDir&) = delete;
    StoreInTempDir& operator=(const StoreInTempDir&) = delete;
    ~StoreInTempDir() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    cin::PreferenceStore& store() { return *store_; }
    // Hands the store to a game (the directory stays until this ends).
    std::unique_ptr<cin::PreferenceStore> take() { return std::move(store_); }
    bool fileBacked() const {
        return dynamic_cast<cin::SqlitePreferenceStore*>(store_.get()) != nullptr &&
               log_.lines().empty();
    }
    const cin::CapturingLog& log() const { return log_; }

  private:
    cin::CapturingLog log_{true};
    std::string dir_;
    std::unique_ptr<cin::PreferenceStore> store_;
};

void BM_ReadInt(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    const std::string key = "toggleOn";
    for (auto _ : state) benchmark::DoNotOptimize(s.store().getInt(key, 0));
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    const std::string key = "LevelType";
    for (auto _ : state) benchmark::DoNotOptimize(s.store().getString(key));
}
BENCHMARK(BM_ReadString);

// What the wallpaper shop does every frame: write back the value already stored, then save.
void BM_UnchangedWriteAndSave(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    const std::string key = "toggleOn";
    for (auto _ : state) {
        s.store().setInt(key, 3);
        s.store().save();
    }
}
BENCHMARK(BM_UnchangedWriteAndSave);

void BM_UnchangedWriteString(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    const std::string key = "LevelType";
    const std::string value = "10x10";
    for (auto _ : state) s.store().setString(key, value);
}
BENCHMARK(BM_UnchangedWriteString);

// Each iteration commits one transaction to the file.
void BM_ChangedWrite(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    const std::string key = "toggleOn";
    int32_t value = 0;
    for (auto _ : state) {
        value = value == 1 ? 2 : 1;
        s.store().setInt(key, value);
    }
}
BENCHMARK(BM_ChangedWrite);

// What a find costs the store on a 20 by 20 board with four finds: the board taken from the
// screen, written as JSON and committed to the file (its play time differs each time, as it does
// between two finds).
void BM_StoreBoardInProgress20x20(benchmark::State& state) {
    StoreInTempDir s;
    if (!s.fileBacked()) state.SkipWithError("no file-backed store");
    cin::HeadlessOptions o;
    o.seed = 3;
    o.prefs = s.take();
    cin::HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", "20x20");
    app.load(3);
    GameManager& gm = *GameManager::current;
    for (size_t k = 0; k < 4; ++k) {
        app.press("Tile : " + std::to_string(gm.board().numbers[k].start));
        app.enter("Tile : " + std::to_string(gm.board().numbers[k].end));
        app.release();
    }
    double tick = 0;
    for (auto _ : state) {
        model::Board b = gm.board();
        b.secondsPlayed += (tick += 0.001);
        cin::Preferences::SetString(model::keys::boardInProgressKey("20x20"), b.toJson());
    }
    if (!s.log().lines().empty()) state.SkipWithError("the store reported a failure");
}
BENCHMARK(BM_StoreBoardInProgress20x20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
