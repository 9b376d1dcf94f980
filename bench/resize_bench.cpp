// A window resize on a 20 by 20 board with found lines: the frame in which the game screen is
// laid out again, wide and upright in turn (the aim is at most 4 ms).
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessApp.h"
#include "puzzle/GameManager.h"

namespace {

void BM_Resize20x20Board(benchmark::State& state) {
    cin::HeadlessOptions o;
    o.seed = 3;
    o.width = 540;
    o.height = 960;
    cin::HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", "20x20");
    app.prefs().setInt("L20", 4);
    app.load(3);
    for (size_t k = 0; k < 4; ++k) {
        app.press("Tile : " + std::to_string(GameManager::current->board().numbers[k].start));
        app.enter("Tile : " + std::to_string(GameManager::current->board().numbers[k].end));
        app.release();
    }
    app.step(10);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        app.world().setScreenSize(wide ? 1280 : 540, wide ? 720 : 960);
        app.step();
    }
}
BENCHMARK(BM_Resize20x20Board)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
