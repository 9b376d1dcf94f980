// Drawing of single controls on a small hand-made screen: nine-slice pictures without seams,
// masks that clip their children, and solid colour rectangles.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/TreeRenderer.h"
#include "platform/scene.h"

namespace cin {
namespace {

// A white 24 x 24 picture whose border of 8 pixels is nine-sliced.
Picture slicedWhite() {
    auto p = std::make_shared<PictureData>();
    p->name = "white";
    p->width = p->height = 24;
    p->rgba.assign(size_t(24 * 24 * 4), 255);
    for (int& b : p->border) b = 8;
    return p;
}

class TreeRendererTest : public ::testing::Test {
  protected:
    // A 200 x 200 screen whose canvas maps one layout unit to one pixel; `build` fills it.
    void show(const std::function<void(Object* canvas)>& build) {
        HeadlessOptions o;
        o.width = o.height = 200;
        app = HeadlessApp::withScreen(
            [build](World&) {
                Object* c = scene::create("canvas");
                c->add<Canvas>();
                build(c);
            },
            std::move(o));
        std::string error;
        auto fonts = locateFonts(fontSearchDirs(), error);
        ASSERT_TRUE(fonts) << error;
        target = OffscreenRenderer::create(200, 200, *fonts, error);
        ASSERT_TRUE(target) << error;
        surface = &target->render(app->world());
    }
    // The red channel of the pixel at (x, y), screen coordinates.
    int red(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4];
    }
    Object* add(Object* parent, Vec2 size, Vec2 pos, Picture pic, Color c) {
        Object* o = scene::create("o", parent);
        o->rect.size = size;
        o->rect.localPosition = {pos.x, pos.y, 0};
        auto* img = o->add<Image>();
        img->picture = std::move(pic);
        img->color = c;
        return o;
    }

    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<OffscreenRenderer> target;
    const SDL_Surface* surface = nullptr;
};

TEST_F(TreeRendererTest, NineSlicePictureAtFractionalPlacesHasNoSeams) {
    // Small enough that the borders meet: no middle row or column is left between them.
    for (Vec2 size : {Vec2{101.3f, 57.7f}, Vec2{13.3f, 11.6f}}) {
        SCOPED_TRACE(size.x);
        show([&](Object* c) { add(c, size, {0.4f, 0.3f}, slicedWhite(), {1, 0, 0, 1}); });
        const int x0 = int(std::ceil(100.4f - size.x / 2)), x1 = int(100.4f + size.x / 2);
        const int y0 = int(std::ceil(99.7f - size.y / 2)), y1 = int(99.7f + size.y / 2);
        int gaps = 0;
        for (int y = y0 + 1; y < y1 - 1; ++y)
            for (int x = x0 + 1; x < x1 - 1; ++x) gaps += red(x, y) < 250;
        EXPECT_EQ(gaps, 0);
    }
}

TEST_F(TreeRendererTest, MaskClipsChildrenToItsRectangle) {
    show([&](Object* c) {
        Object* window = add(c, {60, 60}, {0, 0}, nullptr, {0, 0, 0, 1});
        window->add<Mask>();
        add(window, {180, 20}, {0, 0}, nullptr, {1, 0, 0, 1});
    });
    EXPECT_EQ(red(100, 100), 255);
    EXPECT_EQ(red(129, 100), 255);
    EXPECT_EQ(red(131, 100), 0);  // past the mask's right edge at 130
    EXPECT_EQ(red(60, 100), 0);
}

TEST_F(TreeRendererTest, TurnedSolidRectangleIsTurned) {
    show([&](Object* c) {
        Object* bar = add(c, {160, 10}, {0, 0}, nullptr, {1, 0, 0, 1});
        bar->rect.localEuler.z = 90;
    });
    EXPECT_EQ(red(100, 40), 255);  // standing up now
    EXPECT_EQ(red(40, 100), 0);
}

TEST_F(TreeRendererTest, ColourTintsAndFadesThePicture) {
    show([&](Object* c) { add(c, {100, 100}, {0, 0}, slicedWhite(), {0.5f, 0, 0, 0.5f}); });
    // Half of half-bright red over black.
    EXPECT_NEAR(red(100, 100), 64, 2);
}

// A red 24 x 24 picture whose pixels are painted only when it is first drawn.
Picture deferredRed(std::atomic<int>* painted) {
    auto p = std::make_shared<PictureData>();
    p->name = "deferred red";
    p->width = p->height = 24;
    p->deferred = std::make_shared<DeferredPixels>([painted] {
        ++*painted;
        std::vector<uint8_t> px(size_t(24 * 24 * 4), 0);
        for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = 255;
        return px;
    });
    return p;
}

TEST_F(TreeRendererTest, DeferredPicturesArePaintedOnceWhenFirstDrawn) {
    std::atomic<int> painted{0};  // painted side by side, on several threads
    Picture a = deferredRed(&painted), b = deferredRed(&painted), hidden = deferredRed(&painted);
    show([&](Object* canvas) {
        add(canvas, {40, 40}, {-50, 0}, a, {1, 1, 1, 1});
        add(canvas, {40, 40}, {50, 0}, b, {1, 1, 1, 1});
        add(canvas, {40, 40}, {0, 60}, hidden, {1, 1, 1, 1})->setActive(false);
    });
    EXPECT_EQ(red(50, 100), 255);
    EXPECT_EQ(red(150, 100), 255);
    EXPECT_EQ(painted, 2);  // the hidden one keeps no pixels
    target->render(app->world());
    EXPECT_EQ(painted, 2);
}

}  // namespace
}  // namespace cin
