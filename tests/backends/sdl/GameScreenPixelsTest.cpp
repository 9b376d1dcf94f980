// What a player sees of a seeded board, read from the pixels the renderer draws: digits on
// their tiles, a found number's line over its tiles, the won popup over a finished board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/lines.h"
#include "platform/scene.h"
#include "puzzle/GameManager.h"

namespace cin {
namespace {

struct Rgb {
    int r, g, b;
};

// A copy of one drawn frame.
struct Frame {
    int w = 0, h = 0;
    std::vector<Uint8> rgba;
    Rgb at(Vec2 p) const {
        int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(int(p.y), 0, h - 1);
        const Uint8* px = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return {px[0], px[1], px[2]};
    }
};

int luma(Rgb c) {
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

// The axis-aligned screen box of an unturned object: left, top, right, bottom.
struct Box {
    float x0, y0, x1, y1;
};
Box boxOf(const Object* o) {
    Vec2 a = o->screen.apply({-o->rect.size.x / 2, o->rect.size.y / 2});
    Vec2 b = o->screen.apply({o->rect.size.x / 2, -o->rect.size.y / 2});
    return {a.x, a.y, b.x, b.y};
}

// Pixels of `f` inside the middle `part` of `box` that are darker than `limit`.
int darkPixels(const Frame& f, Box box, float part, int limit) {
    float mx = (box.x1 - box.x0) * (1 - part) / 2, my = (box.y1 - box.y0) * (1 - part) / 2;
    int n = 0;
    for (int y = int(box.y0 + my); y < int(box.y1 - my); ++y)
        for (int x = int(box.x0 + mx); x < int(box.x1 - mx); ++x)
            if (luma(f.at({float(x), float(y)})) < limit) ++n;
    return n;
}

class GameScreenPixelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessOptions o;
        o.seed = 11;
        o.width = 540;
        o.height = 960;
        app = std::make_unique<HeadlessApp>(std::move(o));
        app->prefs().setInt("PractiseLevels", 4);
        app->prefs().setString("LevelType", "8x8");
        app->load(3);
        ASSERT_TRUE(GameManager::current);
        std::string error;
        auto fonts = locateFonts(fontSearchDirs(), error);
        ASSERT_TRUE(fonts) << error;
        target = OffscreenRenderer::create(540, 960, *fonts, error);
        ASSERT_TRUE(target) << error;
    }

    Frame shot() {
        const SDL_Surface& s = target->render(app->world());
        Frame f;
        f.w = s.w;
        f.h = s.h;
        f.rgba.resize(size_t(s.w) * size_t(s.h) * 4);
        for (int y = 0; y < s.h; ++y)
            std::memcpy(&f.rgba[size_t(y) * size_t(s.w) * 4],
                        static_cast<const Uint8*>(s.pixels) + ptrdiff_t(y) * s.pitch,
                        size_t(s.w) * 4);
        return f;
    }
    Object* tile(int i) { return app->find("Tile : " + std::to_string(i)); }
    Vec2 centre(int i) { return app->centreOf(tile(i)); }
    void drag(int from, int to) {
        ASSERT_TRUE(app->press("Tile : " + std::to_string(from)));
        ASSERT_TRUE(app->enter("Tile : " + std::to_string(to)));
        app->release();
    }

    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<OffscreenRenderer> target;
};

TEST_F(GameScreenPixelsTest, EveryTileShowsADarkDigitOnALightFace) {
    const Frame f = shot();
    for (int i : {0, 7, 27, 36, 63}) {
        SCOPED_TRACE(i);
        const Box b = boxOf(tile(i));
        const int area = int((b.x1 - b.x0) * (b.y1 - b.y0));
        // The digit: ink in the middle of the tile, but far from filling it.
        const int ink = darkPixels(f, b, 0.6f, 110);
        EXPECT_GT(ink, area / 40);
        EXPECT_LT(ink, area / 4);
        // The face around it is light.
        Vec2 c = centre(i);
        float inset = (b.x1 - b.x0) * 0.3f;
        EXPECT_GT(luma(f.at({c.x - inset, c.y})), 170);
        EXPECT_GT(luma(f.at({c.x + inset, c.y})), 170);
    }
}

TEST_F(GameScreenPixelsTest, FoundNumberKeepsALineOfItsColourOverItsTiles) {
    const int from = GameManager::current->numberStarts[0],
              to = GameManager::current->numberEnds[0];
    const Frame before = shot();
    drag(from, to);
    app->step(5);
    const Frame after = shot();

    auto lines = scene::findAllWithTag("Line");
    ASSERT_EQ(lines.size(), 1u);
    const Color c = lines[0]->get<LineRenderer>()->material->color;
    const Vec2 a = centre(from), b = centre(to);
    // Along the line (at quarter points, between digits), the line's colour is laid over
    // what was there.
    for (float t : {0.125f, 0.375f, 0.625f, 0.875f}) {
        SCOPED_TRACE(t);
        Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        // Shifted off the digits, across the line by a fifth of a tile.
        float w = (boxOf(tile(from)).x1 - boxOf(tile(from)).x0) * 0.2f;
        float len = std::hypot(b.x - a.x, b.y - a.y);
        p = {p.x + (a.y - b.y) / len * w, p.y + (b.x - a.x) / len * w};
        Rgb was = before.at(p), now = after.at(p);
        auto blend = [&](float line, int under) { return line * 255 * c.a + under * (1 - c.a); };
        EXPECT_NEAR(now.r, blend(c.r, was.r), 24);
        EXPECT_NEAR(now.g, blend(c.g, was.g), 24);
        EXPECT_NEAR(now.b, blend(c.b, was.b), 24);
    }
    // Past the end of the number the board is as it was.
    Vec2 past{b.x + (b.x - a.x) / 4, b.y + (b.y - a.y) / 4};
    if (past.x > 0 && past.x < 540 && past.y > 0 && past.y < 960) {
        EXPECT_EQ(luma(after.at(past)), luma(before.at(past)));
    }
}

TEST_F(GameScreenPixelsTest, WonPopupCoversTheBoardOnceEveryNumberIsFound) {
    const Frame before = shot();
    const std::vector<int32_t> starts = GameManager::current->numberStarts,
                               ends = GameManager::current->numberEnds;
    for (size_t k = 0; k < starts.size(); ++k) drag(starts[k], ends[k]);
    app->stepSeconds(2.0);
    ASSERT_TRUE(app->find("WonPopup")->activeInHierarchy());
    const Frame after = shot();

    // The title is written on the panel where the board was.
    const Box title = boxOf(app->find("WonTitle"));
    EXPECT_GT(darkPixels(after, title, 1.0f, 90), 400);
    // The panel is light behind its writing.
    Box panel = boxOf(app->find("WonPopup panel"));
    EXPECT_GT(luma(after.at({(panel.x0 + panel.x1) / 2, panel.y0 + 24})), 200);
    // Outside the panel the board is dimmed.
    Vec2 corner = centre(0);
    if (corner.x < panel.x0 || corner.y < panel.y0) {
        EXPECT_LT(luma(after.at(corner)) + 30, luma(before.at(corner)));
    }
}

}  // namespace
}  // namespace cin
