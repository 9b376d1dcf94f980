// Board cost, headless: building a 20 by 20 board (tiles, fill, placement, list) as the frame
// that loads the game screen, the same frame when it resumes a stored board instead, and one
// idle frame of that board with 9 found lines kept.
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

// The frame that loads the game screen, from an empty screen: building alone.
void BM_Build20x20Board(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->world().addScreen(9, "", [](cin::World&) {});
    app->load(3);  // pictures and sounds are made on first use, before the timing
    for (auto _ : state) {
        state.PauseTiming();
        app->load(9);
        app->world().loadScreen(3);
        state.ResumeTiming();
        app->step();
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_Build20x20Board)->Unit(benchmark::kMicrosecond);

// The frame that loads the game screen onto a stored 20 by 20 board with two finds: the stored
// text read and checked, the board shown, and its lines drawn.
void BM_Resume20x20Board(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->world().addScreen(9, "", [](cin::World&) {});
    app->load(3);
    for (size_t k = 0; k < 2; ++k) {
        GameManager& gm = *GameManager::current;
        app->press("Tile : " + std::to_string(gm.board().numbers[k].start));
        app->enter("Tile : " + std::to_string(gm.board().numbers[k].end));
        app->release();
    }
    for (auto _ : state) {
        state.PauseTiming();
        app->load(9);  // leaving keeps the board
        app->world().loadScreen(3);
        state.ResumeTiming();
        app->step();
    }
    if (GameManager::current->board().foundCount < 2)
        state.SkipWithError("the board was not resumed");
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_Resume20x20Board)->Unit(benchmark::kMicrosecond);

// The next-board control: the frame that removes the finished board and builds the next.
void BM_NextBoard20x20(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->load(3);
    for (auto _ : state) {
        app->world().loadScreen(3);
        app->step();
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_NextBoard20x20)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame20x20With9Lines(benchmark::State& state) {
    auto app = twentyByTwenty();
    app->load(3);
    GameManager& gm = *GameManager::current;
    const std::vector<model::HiddenNumber> numbers = gm.board().numbers;
    for (const model::HiddenNumber& h : numbers) {
        app->press("Tile : " + std::to_string(h.start));
        app->enter("Tile : " + std::to_string(h.end));
        app->release();
    }
    app->step(120);  // past the won popup's delay
    for (auto _ : state) app->step();
}
BENCHMARK(BM_IdleFrame20x20With9Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
