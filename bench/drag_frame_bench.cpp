// One frame of a continuous drag on a 20x20 board with found lines, drawn as the software window
// draws it (over the kept board, only what changed), and its parts: the engine's frame, the walk
// that lists the picture, and the drawing. Under callgrind, toggle collection on
// cin::TreeRenderer::draw or cin::TreeRenderer::prepare to count one part's instructions.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TreeRenderer.h"
#include "puzzle/GameManager.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A 20x20 board with four numbers found and the pointer held on its first tile.
struct DragStage {
    DragStage() {
        cin::HeadlessOptions o;
        o.seed = 9;
        o.width = kWidth;
        o.height = kHeight;
        app = std::make_unique<cin::HeadlessApp>(std::move(o));
        app->prefs().setInt("PractiseLevels", 4);
        app->prefs().setString("LevelType", "20x20");
        app->load(3);
        for (size_t k = 0; k < 4; ++k) {
            app->press("Tile : " + std::to_string(GameManager::current->board().numbers[k].start));
            app->enter("Tile : " + std::to_string(GameManager::current->board().numbers[k].end));
            app->release();
        }
        app->step(120);
        std::string error;
        fonts = cin::locateFonts(cin::fontSearchDirs(), error);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        text = cin::TextCache::open(renderer, *fonts, error);
        tree = std::make_unique<cin::TreeRenderer>(renderer, *text, true);
        // The still board twice: the second frame keeps it in the layer.
        for (int i = 0; i < 2; ++i) {
            shown = tree->prepare(app->world());
            tree->draw(true);
        }
        app->pressAt(app->centreOf(app->find("Tile : 0")));
        from = app->pointer();
        // Pressing changes the board below the line: the layer is drawn again once.
        for (int i = 0; i < 3; ++i) drawNextChange();
    }
    ~DragStage() {
        tree.reset();
        text.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    DragStage(const DragStage&) = delete;
    DragStage& operator=(const DragStage&) = delete;

    // The pointer's next place: 4 pixels a frame down the diagonal and back, as the desktop
    // figures' continuous drag moves it.
    cin::Vec2 nextPointer() {
        step = (step + 1) % 200;
        const float along = float(step < 100 ? step : 200 - step) * 4;
        return {from.x + along, from.y + along};
    }

    // The drag's frames up to the next one whose picture changed, drawn as the window draws
    // it: a frame that looks as the last one is not drawn (the line goes from tile to tile, so
    // most pointer steps change nothing). Not inlined, so that callgrind can collect this alone
    // (--toggle-collect='*DragStage::drawnFrame*'); per drawn frame, count draw's calls.
    [[gnu::noinline]] SDL_Rect drawnFrame() { return drawNextChange(); }
    SDL_Rect drawNextChange() {
        uint64_t signature = shown;
        while (signature == shown) {
            app->moveTo(nextPointer());
            signature = tree->prepare(app->world());
        }
        shown = signature;
        return tree->draw(true);
    }

    std::unique_ptr<cin::HeadlessApp> app;
    std::optional<cin::FontFiles> fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<cin::TextCache> text;
    std::unique_ptr<cin::TreeRenderer> tree;
    cin::Vec2 from{};
    int step = 0;
    uint64_t shown = 0;
};

void BM_DragFrame(benchmark::State& state) {
    DragStage s;
    for (auto _ : state) benchmark::DoNotOptimize(s.drawnFrame());
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);
// The same over two whole passes down the diagonal and back, for counts that compare.
BENCHMARK(BM_DragFrame)
    ->Name("BM_DragFrameTwoPasses")
    ->Iterations(80)
    ->Unit(benchmark::kMicrosecond);

// The parts of a drawn frame alone: the engine's frame, the listing of the picture, drawing it.
void BM_DragEngineFrame(benchmark::State& state) {
    DragStage s;
    for (auto _ : state) s.app->moveTo(s.nextPointer());
}
BENCHMARK(BM_DragEngineFrame)->Unit(benchmark::kMicrosecond);

void BM_DragListFrame(benchmark::State& state) {
    DragStage s;
    s.app->moveTo(s.nextPointer());
    for (auto _ : state) benchmark::DoNotOptimize(s.tree->prepare(s.app->world()));
}
BENCHMARK(BM_DragListFrame)->Unit(benchmark::kMicrosecond);

void BM_DragDrawFrame(benchmark::State& state) {
    DragStage s;
    for (auto _ : state) {
        state.PauseTiming();
        uint64_t signature = s.shown;
        while (signature == s.shown) {
            s.app->moveTo(s.nextPointer());
            signature = s.tree->prepare(s.app->world());
        }
        s.shown = signature;
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.tree->draw(true));
    }
}
BENCHMARK(BM_DragDrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
