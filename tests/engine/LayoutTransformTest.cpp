// Screen transforms of the layout pass, for unturned rectangles and for turned ones.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/build.h"

namespace cin {
namespace {

TEST(LayoutTransformTest, ChildrenOfUnturnedAndTurnedRectanglesLandWhereTheirParentsPutThem) {
    HeadlessOptions o;
    o.registerScreens = false;
    HeadlessApp app(std::move(o));  // 720 by 1280, one pixel per layout unit
    Object* plainChild = nullptr;
    Object* turnedChild = nullptr;
    app.world().addScreen(0, "", [&](World&) {
        Object* root = build::canvas("Canvas");
        Object* plain = build::node("plain", root, {200, 200}, {100, 200});
        plain->rect.localScale = {2, 2, 1};
        plainChild = build::node("plainChild", plain, {10, 10}, {10, 20});
        Object* turned = build::node("turned", root, {200, 200}, {-100, -200});
        turned->rect.localEuler = {0, 0, 90};
        turnedChild = build::node("turnedChild", turned, {10, 10}, {30, 0});
    });
    app.load(0);
    // Centre (360, 640); y up in layout, down on the screen.
    const Vec2 p = app.centreOf(plainChild);
    EXPECT_FLOAT_EQ(p.x, 360 + 100 + 2 * 10);
    EXPECT_FLOAT_EQ(p.y, 640 - 200 - 2 * 20);
    EXPECT_FLOAT_EQ(plainChild->screen.b, 0);
    EXPECT_FLOAT_EQ(plainChild->screen.c, 0);
    // A quarter turn anticlockwise takes the child's +x offset to +y (up the screen).
    const Vec2 t = app.centreOf(turnedChild);
    EXPECT_NEAR(t.x, 360 - 100, 1e-3);
    EXPECT_NEAR(t.y, 640 + 200 - 30, 1e-3);
}

}  // namespace
}  // namespace cin
