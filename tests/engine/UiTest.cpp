// The user-interface model: toggles and groups, grid placement, selection, sibling order,
// scrolling, and pointer entry, driven through real presses.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/behaviour.h"
#include "platform/build.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace cin {
namespace {

// Gives every test a fresh app with an empty screen and one root canvas. The tests hang controls
// under root, drive them with presses, drags, the wheel and frames, and read back positions,
// selection and calls. Positions that a layout works out are read after a step, since it is the
// frame that writes them. The grid cases share this fixture and add a table of expected centres.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        app = HeadlessApp::withScreen([](World&) {});
        // The build functions take no world and work on the current one, so the app has to exist
        // first.
        root = build::canvas("Canvas");
    }
    std::unique_ptr<HeadlessApp> app;
    Object* root = nullptr;
};

TEST_F(UiTest, ToggleSetterNotifiesAndItsGroupSwitchesTheOthersOff) {
    auto* group = root->add<ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<Toggle*> ts;
    for (int i = 0; i < 3; ++i) {
        auto* t = build::node("t" + std::to_string(i), root)->add<Toggle>();
        t->group = group;
        // The index is captured by value, because the loop variable is gone by the time the toggle
        // calls back.
        t->onValueChanged.add(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        ts.push_back(t);
    }
    ts[0]->setIsOn(true);
    // Switching 2 on makes the group switch 0 off, and 0 reports before 2 does, hence "0 off"
    // ahead of "2 on".
    ts[2]->setIsOn(true);
    EXPECT_FALSE(ts[0]->isOn());
    EXPECT_TRUE(ts[2]->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    ts[2]->setIsOn(true);  // no change, no notification
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UiTest, ClickingAnOnToggleOfAGroupWithoutSwitchOffKeepsItOn) {
    auto* group = root->add<ToggleGroup>();
    // A picture rather than a bare node, so that the press has an image to hit.
    Object* o = build::picture("t", root, {100, 100}, {}, nullptr);
    auto* t = o->add<Toggle>();
    t->group = group;
    app->click("t");
    EXPECT_TRUE(t->isOn());
    // The second click would turn the toggle off, but the group, left at its defaults, keeps its
    // last lit toggle on.
    app->click("t");
    EXPECT_TRUE(t->isOn());
}

// Centres are measured from the middle of the 600 x 600 board, y up, so its edges lie at -300 and
// 300. UpperLeft puts child 0 at -300 + 25 = -275 and 300 - 20 = 280; the fourth child starts row
// two, 40 + 5 lower, at 235. LowerRight starts its 170-wide block at 300 - 170 = 130, which gives
// 155 for the first centre.
struct GridCase {
    Alignment align;
    int columns;
    int children;
    Vec2 first;  // centre of child 0
    Vec2 last;   // centre of the last child
};

class GridTest : public UiTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, PlacesChildrenInSiblingOrderByColumnCountAndAlignment) {
    const GridCase& c = GetParam();
    Object* board = build::node("board", root, {600, 600});
    auto* g = board->add<GridLayout>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = c.columns;
    g->childAlignment = c.align;
    for (int i = 0; i < c.children; ++i) build::node("c" + std::to_string(i), board);
    app->step();
    Object* first = board->child(0);
    Object* last = board->child(size_t(c.children - 1));
    EXPECT_FLOAT_EQ(first->rect.localPosition.x, c.first.x);
    EXPECT_FLOAT_EQ(first->rect.localPosition.y, c.first.y);
    EXPECT_FLOAT_EQ(last->rect.localPosition.x, c.last.x);
    EXPECT_FLOAT_EQ(last->rect.localPosition.y, c.last.y);
    // The children were made without a size; the grid gives them the size of its cell.
    EXPECT_EQ(first->rect.size, (Vec2{50, 40}));
}

// 3 columns: block 170 wide (3*50 + 2*10); 4 children make 2 rows, 85 high (2*40 + 5).
INSTANTIATE_TEST_SUITE_P(
    Alignments, GridTest,
    ::testing::Values(GridCase{Alignment::UpperLeft, 3, 4, {-275, 280}, {-275, 235}},
                      GridCase{Alignment::MiddleCenter, 3, 4, {-60, 22.5f}, {-60, -22.5f}},
                      GridCase{Alignment::LowerRight, 3, 4, {155, -235}, {155, -280}},
                      GridCase{Alignment::MiddleCenter, 2, 3, {-30, 22.5f}, {-30, -22.5f}}));

// The order becomes c, a, b, so c moves from the right cell to the left one at -100 and a to the
// middle. Three cells of 100 fill the 300-wide board, so alignment has no say in x. The sibling
// index changes at once, the positions only with the next frame.
TEST_F(UiTest, SiblingMoveChangesTheGridOrder) {
    Object* board = build::node("board", root, {300, 100});
    auto* g = board->add<GridLayout>();
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->cellSize = {100, 100};
    Object* a = build::node("a", board);
    build::node("b", board);
    Object* c = build::node("c", board);
    c->setSiblingIndex(0);
    EXPECT_EQ(board->child(0), c);
    EXPECT_EQ(a->siblingIndex(), 1);
    app->step();
    EXPECT_FLOAT_EQ(c->rect.localPosition.x, -100);
    EXPECT_FLOAT_EQ(a->rect.localPosition.x, 0);
}

TEST_F(UiTest, PressSelectsTheControlUnderThePointerAndReleaseOnItClicks) {
    int clicks = 0;
    build::button("ok", root, {200, 100}, {0, -300}, nullptr, {1, 1, 1, 1}, [&] { ++clicks; });
    build::label("caption", app->find("ok"), "OK", 30, {0, 0, 0, 1}, {200, 100});
    build::picture("plain", root, {200, 100}, {0, 300}, nullptr);
    app->press("caption");  // a press on a child selects the control above it
    EXPECT_EQ(ui::selected(), app->find("ok"));
    app->release();
    EXPECT_EQ(clicks, 1);
    // The picture has no control on it or above it, so pressing it clears the selection, and its
    // release must not click the old one.
    app->press("plain");
    EXPECT_EQ(ui::selected(), nullptr);
    app->release();
    EXPECT_EQ(clicks, 1);
}

// Neither button may count: a was pressed but not released on, b was released on but not pressed.
TEST_F(UiTest, ReleaseAwayFromThePressedControlDoesNotClick) {
    int clicks = 0;
    build::button("a", root, {100, 100}, {-200, 0}, nullptr, {1, 1, 1, 1}, [&] { ++clicks; });
    build::button("b", root, {100, 100}, {200, 0}, nullptr, {1, 1, 1, 1}, [&] { ++clicks; });
    app->press("a");
    app->enter("b");
    app->release();
    EXPECT_EQ(clicks, 0);
}

struct EnterCounter : Behaviour {
    int entered = 0;
    void onPointerEnter() override { ++entered; }
};

// The press itself brings the pointer into a, which counts once. Three more frames of holding add
// nothing, and the second enter on b finds the pointer already inside.
TEST_F(UiTest, PointerEntryIsReportedOnceWhenTheDragComesIn) {
    Object* a = build::picture("a", root, {100, 100}, {-200, 0}, nullptr);
    Object* b = build::picture("b", root, {100, 100}, {200, 0}, nullptr);
    auto* ea = a->add<EnterCounter>();
    auto* eb = b->add<EnterCounter>();
    app->step();
    app->press("a");
    app->step(3);
    app->enter("b");
    app->enter("b");
    EXPECT_EQ(ea->entered, 1);
    EXPECT_EQ(eb->entered, 1);
}

// One world unit is 100 layout units, so (150, -200) becomes (1.5, -2) whatever the screen size.
// Pixels do scale: at twice the size the tile lies 300 right of and 400 below the centre (720,
// 1280), as screen y runs down. Pressing there must lead back to the same world point.
TEST_F(UiTest, ScreenAndWorldPositionsFollowTheCameraCanvas) {
    root->get<Canvas>()->camera = true;
    Object* tile = build::picture("tile", root, {50, 50}, {150, -200}, nullptr);
    app->world().setScreenSize(1440, 2560);  // twice the reference resolution
    app->step();
    Vec3 w = tile->worldPosition();
    EXPECT_FLOAT_EQ(w.x, 1.5f);
    EXPECT_FLOAT_EQ(w.y, -2.0f);
    Vec2 px = app->centreOf(tile);
    EXPECT_FLOAT_EQ(px.x, 720 + 300);
    EXPECT_FLOAT_EQ(px.y, 1280 + 400);
    app->pressAt(px);
    Vec3 p = input::pointerWorld();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -2.0f);
}

TEST_F(UiTest, ScrollViewMovesItsContentWithTheWheelWithinItsHeight) {
    Object* view = build::picture("view", root, {400, 400}, {}, nullptr);
    view->add<Mask>();
    auto* sv = view->add<ScrollView>();
    Object* content = build::node("content", view, {400, 1000});
    sv->content = content;
    app->step();
    // The view's top is at 200 and the content is 1000 high, so its centre starts at 200 - 500 =
    // -300.
    EXPECT_FLOAT_EQ(content->rect.localPosition.y, -300);  // top edges aligned
    // The wheel call names no place, so the pointer has to be over the view first.
    app->moveTo(app->centreOf(view));
    app->wheel(-100);  // far past the end
    // The offset stops at 1000 - 400 = 600. The content then sits at -300 + 600 = 300, with its
    // bottom edge on the view's bottom edge at -200.
    EXPECT_FLOAT_EQ(sv->offset, 600);
    app->step();
    EXPECT_FLOAT_EQ(content->rect.localPosition.y, 300);
}

TEST_F(UiTest, TweenReachesItsEndValueAfterItsDuration) {
    Object* o = build::node("o", root);
    o->rect.localPosition.y = -436;
    tween::moveLocalY(o, -236, 0.5f);
    tween::rotateLocal(o, {0, 0, 90}, 0.5f);
    // Halfway through, only the range is checked, so the test does not depend on the easing curve.
    app->stepSeconds(0.25);
    EXPECT_GT(o->rect.localPosition.y, -436);
    EXPECT_LT(o->rect.localPosition.y, -236);
    // 0.55 seconds in all, a little past the end, so that frame rounding cannot leave the tween
    // unfinished; the end value must then be exact.
    app->stepSeconds(0.3);
    EXPECT_FLOAT_EQ(o->rect.localPosition.y, -236);
    EXPECT_FLOAT_EQ(o->rect.localEuler.z, 90);
    EXPECT_NE(o->rect.rotationQuaternionZ(), 0);
}

}  // namespace
}  // namespace cin
