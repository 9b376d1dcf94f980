// Wallpaper shop frame cost: one frame of screen 4 with every wallpaper behaviour polling the
// store and every per-frame writer busy, on the in-memory store and on the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "services/SqlitePreferenceStore.h"

namespace {

constexpr int kShop = 4;

// A background toggle on (stored every frame), a gallery choice (saved every frame), a chosen
// gallery wallpaper and its lock key for the chooser, and a viewer key for the marks.
void busyShop(cin::HeadlessApp& app) {
    auto& prefs = app.prefs();
    prefs.setInt("toggleOn", 6);
    prefs.setInt("setstatus", 4);
    prefs.setInt("bgTemp", 4);
    prefs.setInt("lock9", 1);
    prefs.setInt("imgKey", 4);
    app.load(kShop);
    app.step(3);
}

void BM_ShopFrameMemoryStore(benchmark::State& state) {
    cin::HeadlessApp app;
    busyShop(app);
    for (auto _ : state) app.step();
}
BENCHMARK(BM_ShopFrameMemoryStore)->Unit(benchmark::kMicrosecond);

void BM_ShopFrameSqliteStore(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cindralo-shop-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    cin::CapturingLog log(true);
    {
        cin::HeadlessOptions options;
        options.prefs = cin::SqlitePreferenceStore::open((dir / "prefs.sqlite").string(), log);
        cin::HeadlessApp app(std::move(options));
        busyShop(app);
        for (auto _ : state) app.step();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShopFrameSqliteStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
