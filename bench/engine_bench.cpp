// Engine frame cost: one frame of a screen with 1,000 objects each carrying a per-frame behaviour.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/scene.h"
#include "platform/build.h"

namespace {

// Counter's update is a single increment, so the measured frame time is mostly the engine's own
// cost of reaching 1,000 behaviours.
struct Counter : cin::Behaviour {
    int frames = 0;
    void onUpdate() override { ++frames; }
};

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    cin::HeadlessOptions o;
    o.registerScreens = false;
    cin::HeadlessApp app(std::move(o));
    app.world().addScreen(0, "", [](cin::World&) {
        cin::Object* root = cin::build::canvas("Canvas");
        for (int i = 0; i < 1000; ++i)
            cin::build::node("o" + std::to_string(i), root)->add<Counter>();
    });
    // Loading before the timed loop keeps the cost of building the objects out of the figure.
    app.load(0);
    for (auto _ : state) app.step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Behaviours);

}  // namespace

BENCHMARK_MAIN();
