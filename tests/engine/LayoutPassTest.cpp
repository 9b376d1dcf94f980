// A still frame lays nothing out before matching the pointer, so every way in which game code
// changes the screen between two frames has to be laid out before the next press is matched:
// a button that has just moved is pressed where it now is, never where it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "platform/behaviour.h"
#include "platform/build.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace cin {
namespace {

// Moves its object once the frame that started it has ended.
class MovesAtEndOfFrame : public Behaviour {
  public:
    Vec3 to{};
    void onStart() override { startRoutine(move()); }

  private:
    Routine move() {
        co_await waitForEndOfFrame{};
        object()->rect.localPosition = to;
    }
};

// A column holding a hidden bar above the button, and a grid holding the button's twin.
struct Scene {
    std::unique_ptr<HeadlessApp> app;
    Object* column = nullptr;
    Object* bar = nullptr;
    Object* button = nullptr;
    Object* grid = nullptr;
    Object* cell = nullptr;
    int clicks = 0;
};

std::unique_ptr<Scene> makeScene() {
    auto s = std::make_unique<Scene>();
    Scene* raw = s.get();
    s->app = HeadlessApp::withScreen([raw](World&) {
        Object* canvas = build::canvas("Canvas");
        raw->column = build::node("Column", canvas, {300, 600}, {-150, 0});
        raw->column->add<VerticalLayout>()->spacing = 10;
        raw->bar = build::node("Bar", raw->column, {300, 200});
        raw->bar->setActive(false);
        raw->button = build::button("Button", raw->column, {300, 100}, {}, nullptr, {1, 1, 1, 1},
                                    [raw] { ++raw->clicks; });
        raw->grid = build::node("Grid", canvas, {300, 400}, {200, 0});
        auto* g = raw->grid->add<GridLayout>();
        g->cellSize = {100, 100};
        g->constraint = GridLayout::Constraint::FixedColumnCount;
        g->constraintCount = 1;
        raw->cell = build::button("Cell", raw->grid, {100, 100}, {}, nullptr, {1, 1, 1, 1},
                                  [raw] { ++raw->clicks; });
    });
    s->app->step();
    return s;
}

struct ChangeCase {
    const char* name;
    const char* moved;  // the control that the change moves
    std::function<void(Scene&)> change;
};

const ChangeCase kChanges[] = {
    {"work posted from another thread", "Button",
     [](Scene& s) { s.app->world().post([&s] { s.column->rect.localPosition.x = 200; }); }},
    {"a routine at the end of the frame", "Cell",
     [](Scene& s) {
         s.grid->add<MovesAtEndOfFrame>()->to = {-200, 300, 0};
         s.app->step();
     }},
    {"a hidden bar shown above it in a column", "Button", [](Scene& s) { s.bar->setActive(true); }},
    {"a new cell put before it in a grid", "Cell",
     [](Scene& s) { build::node("New", s.grid)->setSiblingIndex(0); }},
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutPassChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LayoutPassChange, TheNextPressFindsTheControlWhereItNowIs) {
    const ChangeCase& c = GetParam();
    // Where the change puts the control, learnt on a twin of the scene.
    auto twin = makeScene();
    const Vec2 before = twin->app->centreOf(twin->app->find(c.moved));
    c.change(*twin);
    twin->app->step();
    const Vec2 after = twin->app->centreOf(twin->app->find(c.moved));
    ASSERT_GT(std::abs(after.x - before.x) + std::abs(after.y - before.y), 60.0f)
        << "the change must move the control by more than half its size";

    auto s = makeScene();
    c.change(*s);
    s->app->pressAt(after);  // the first frame that sees the change
    s->app->release();
    EXPECT_EQ(s->clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutPassChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace cin
