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
    // A new board for `practiceLevel` and `type`, with the level counters past the practice.
    void reload(int practiceLevel, const std::string& type) {
        app->prefs().setInt("PractiseLevels", practiceLevel);
        app->prefs().setString("LevelType", type);
        for (const char* key : {"L8", "L10", "L12", "L15", "L20"}) app->prefs().setInt(key, 4);
        app->load(3);
        app->step(2);
    }
    // The first hidden number that runs along a diagonal, or -1.
    int diagonalNumber() const {
        const GameManager& gm = *GameManager::current;
        const model::Board& board = gm.board();
        for (size_t k = 0; k < board.numbers.size(); ++k) {
            const model::HiddenNumber& h = board.numbers[k];
            const int step = std::abs(h.end - h.start);
            const int run = int(h.digits.size()) - 1;
            if (step == run * (board.side + 1) || step == run * (board.side - 1)) return int(k);
        }
        return -1;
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
    const model::HiddenNumber first = GameManager::current->board().numbers[0];
    const int from = first.start, to = first.end;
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

// How a found line's colour lies along its middle, pixel by pixel, over the band `across`
// pixels to each side of its axis: each pixel against what it would be with the line's colour
// laid once over what was there.
struct MiddleTrace {
    int worst = 0;         // the largest difference from the colour laid once
    int spreadOnFace = 0;  // how far apart the pixels over plain tile face are
    int faceSamples = 0;
};

MiddleTrace traceMiddle(const Frame& before, const Frame& after, Vec2 a, Vec2 b, Color c,
                        float across) {
    MiddleTrace out;
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const Vec2 t{(b.x - a.x) / len, (b.y - a.y) / len}, n{-t.y, t.x};
    // The most common colour beneath is the tiles' face.
    std::vector<std::pair<Rgb, Rgb>> samples;
    for (float d = 0; d <= len; d += 1)
        for (float s = -across; s <= across; s += 1) {
            const Vec2 p{a.x + t.x * d + n.x * s, a.y + t.y * d + n.y * s};
            samples.push_back({before.at(p), after.at(p)});
        }
    auto same = [](Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
    Rgb face = samples[0].first;
    size_t best = 0;
    for (const auto& s : samples) {
        size_t n = size_t(std::count_if(samples.begin(), samples.end(),
                                        [&](const auto& o) { return same(o.first, s.first); }));
        if (n > best) best = n, face = s.first;
    }
    int lo = 255, hi = 0;
    for (const auto& [was, now] : samples) {
        auto laid = [&](float line, int under) {
            return int(std::lround(line * 255 * c.a + float(under) * (1 - c.a)));
        };
        out.worst =
            std::max({out.worst, std::abs(now.r - laid(c.r, was.r)),
                      std::abs(now.g - laid(c.g, was.g)), std::abs(now.b - laid(c.b, was.b))});
        if (same(was, face)) {
            lo = std::min(lo, luma(now));
            hi = std::max(hi, luma(now));
            ++out.faceSamples;
        }
    }
    out.spreadOnFace = hi - lo;
    return out;
}

TEST_F(GameScreenPixelsTest, DiagonalLineLaysItsColourOnceAlongItsWholeMiddle) {
    struct Case {
        int practiceLevel;
        const char* type;
    };
    for (const Case& c : {Case{4, "8x8"}, Case{4, "20x20"}, Case{1, "12x12"}}) {
        SCOPED_TRACE(c.type + std::string(" practice ") + std::to_string(c.practiceLevel));
        // Practice boards hide three numbers: the seeded run of boards has a diagonal soon.
        int k = -1;
        for (int tries = 0; tries < 10 && k < 0; ++tries) {
            reload(c.practiceLevel, c.type);
            k = diagonalNumber();
        }
        ASSERT_GE(k, 0) << "the seeded boards hide no diagonal number";
        const model::HiddenNumber diagonal = GameManager::current->board().numbers[size_t(k)];
        const int from = diagonal.start, to = diagonal.end;
        const Frame before = shot();
        drag(from, to);
        app->step(2);
        const Frame after = shot();
        auto lines = scene::findAllWithTag("Line");
        ASSERT_EQ(lines.size(), 1u);
        const LineRenderer& line = *lines[0]->get<LineRenderer>();
        // The solid core of the line: all but the outer two pixels on each side.
        const float across =
            line.startWidth * World::kLayoutPerWorld * app->world().cameraScale() / 2 - 2;
        const MiddleTrace t =
            traceMiddle(before, after, centre(from), centre(to), line.material->color, across);
        // Seams and joints where pieces overlap would take the colour twice: tens of levels.
        EXPECT_LE(t.worst, 3);
        EXPECT_GT(t.faceSamples, 20);
        EXPECT_LE(t.spreadOnFace, 3);
    }
}

TEST_F(GameScreenPixelsTest, PatternMarksTheLineInsideItsOutlineOnly) {
    app->prefs().setInt("LinePatterns", 1);
    const int k = diagonalNumber();
    ASSERT_GE(k, 0);
    const model::HiddenNumber diagonal = GameManager::current->board().numbers[size_t(k)];
    const int from = diagonal.start, to = diagonal.end;
    const Frame before = shot();
    drag(from, to);
    app->step(2);
    const Frame after = shot();
    auto lines = scene::findAllWithTag("Line");
    ASSERT_EQ(lines.size(), 1u);
    const LineRenderer& line = *lines[0]->get<LineRenderer>();
    ASSERT_NE(line.pattern, 0);
    // Along the middle the pattern's marks stand out from the plain colour.
    const Vec2 a = centre(from), b = centre(to);
    EXPECT_GT(traceMiddle(before, after, a, b, line.material->color, 0).worst, 20);
    // Beside the line, past its outline, nothing changed.
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const Box t = boxOf(tile(from));
    const float aside = (t.x1 - t.x0) * 0.75f;
    for (float d = 0; d <= len; d += 4) {
        const Vec2 p{a.x + (b.x - a.x) * d / len + (a.y - b.y) / len * aside,
                     a.y + (b.y - a.y) * d / len + (b.x - a.x) / len * aside};
        if (p.x < 0 || p.y < 0 || p.x >= 540 || p.y >= 960) continue;
        EXPECT_EQ(luma(after.at(p)), luma(before.at(p))) << p.x << "," << p.y;
    }
}

TEST_F(GameScreenPixelsTest, WonPopupCoversTheBoardOnceEveryNumberIsFound) {
    const Frame before = shot();
    for (const model::HiddenNumber& h : std::vector(GameManager::current->board().numbers))
        drag(h.start, h.end);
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
