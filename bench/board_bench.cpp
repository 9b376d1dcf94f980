// Board cost, headless: building a 20 by 20 board (tiles, fill, placement, list) as the frame
// that loads the game screen, and one idle frame of that board with 9 found lines kept.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessApp.h"
#include "puzzle/GameManager.h"

namespace {

std::unique_ptr<cin::HeadlessApp> twentyByTwenty() {
    cin::HeadlessOptions o;
    o.seed = 3;
    auto app = std::make_unique<cin::HeadlessApp>(std::move(o));
    app->prefs().setInt("PractiseLevels", 4);
    app->prefs().setString("LevelType", "20x20");
    app->prefs().setInt("L20", 4);
    return app;
}

void BM_Build20x20Board(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->load(3);
    for (auto _ : state) {
        // The next board: the frame that replaces the screen and builds it anew.
        app->world().loadScreen(3);
        app->step();
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_Build20x20Board)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame20x20With9Lines(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->load(3);
    GameManager& gm = *GameManager::gmg;
    const std::vector<int32_t> starts = gm.figSPos, ends = gm.figEPos;
    for (size_t k = 0; k < starts.size(); ++k) {
        app->press("Tile : " + std::to_string(starts[k]));
        app->enter("Tile : " + std::to_string(ends[k]));
        app->release();
    }
    app->step(120);  // past the won popup's delay
    for (auto _ : state) app->step();
}
BENCHMARK(BM_IdleFrame20x20With9Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
