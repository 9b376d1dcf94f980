// Text that lies on the wallpaper stays readable on every wallpaper: drawn as the player sees
// it, each label's letters keep a contrast of at least 4.5:1 against what is drawn under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/ui.h"

namespace cin {
namespace {

constexpr int kW = 540, kH = 960;

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour with channels from 0 to 1.
double luminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<Uint8> pixelsOf(OffscreenRenderer& target, const World& world) {
    const SDL_Surface& s = target.render(world);
    std::vector<Uint8> out(size_t(s.w) * size_t(s.h) * 4);
    for (int y = 0; y < s.h; ++y)
        std::memcpy(&out[size_t(y) * size_t(s.w) * 4],
                    static_cast<const Uint8*>(s.pixels) + ptrdiff_t(y) * s.pitch, size_t(s.w) * 4);
    return out;
}

// The lowest contrast between the label's letters and what lies under them: the letters are
// the pixels that change when the label is drawn; under them is the frame drawn without it.
double worstContrast(HeadlessApp& app, OffscreenRenderer& target, const std::string& name,
                     int& letters) {
    Text* text = app.find(name)->get<Text>();
    const std::vector<Uint8> with = pixelsOf(target, app.world());
    const Color kept = text->color;
    text->color.a = 0;
    const std::vector<Uint8> without = pixelsOf(target, app.world());
    text->color = kept;
    double worst = 21;
    letters = 0;
    for (size_t i = 0; i < with.size(); i += 4) {
        int change = 0;
        for (size_t c = 0; c < 3; ++c)
            change = std::max(change, std::abs(with[i + c] - without[i + c]));
        // The letters' own pixels, not their softened edges.
        if (change < 96) continue;
        ++letters;
        const double under =
            luminance(without[i] / 255.0, without[i + 1] / 255.0, without[i + 2] / 255.0);
        const double a = kept.a;
        const double fg = luminance(a * kept.r + (1 - a) * without[i] / 255.0,
                                    a * kept.g + (1 - a) * without[i + 1] / 255.0,
                                    a * kept.b + (1 - a) * without[i + 2] / 255.0);
        worst = std::min(worst, contrast(fg, under));
    }
    return worst;
}

struct ScreenTexts {
    int screen;
    std::vector<std::string> labels;
};

const ScreenTexts kScreens[] = {
    {1, {"Title", "Tagline"}},
    {2, {"Title", "Note"}},
    {3, {"LevelCaption", "LevelNumber"}},
    {4, {"Title", "Backgrounds title", "Backgrounds note"}},
};

TEST(TextContrast, TextOnEveryWallpaperKeepsFourAndAHalfToOne) {
    std::string error;
    auto fonts = locateFonts(fontSearchDirs(), error);
    ASSERT_TRUE(fonts) << error;
    auto target = OffscreenRenderer::create(kW, kH, *fonts, error);
    ASSERT_TRUE(target) << error;
    for (int wallpaper = 0; wallpaper <= 20; ++wallpaper) {
        for (const ScreenTexts& s : kScreens) {
            HeadlessOptions o;
            o.width = kW;
            o.height = kH;
            HeadlessApp app(std::move(o));
            app.prefs().setInt("PractiseLevels", 4);
            app.prefs().setString("LevelType", "8x8");
            if (wallpaper) app.prefs().setInt("toggleOn", wallpaper);
            app.load(s.screen);
            app.step(3);
            for (const std::string& label : s.labels) {
                SCOPED_TRACE("wallpaper " + std::to_string(wallpaper) + ", screen " +
                             std::to_string(s.screen) + ", " + label);
                ASSERT_TRUE(app.find(label));
                int letters = 0;
                const double c = worstContrast(app, *target, label, letters);
                EXPECT_GT(letters, 20);  // the label is drawn, so its letters were measured
                EXPECT_GE(c, 4.5);
            }
        }
    }
}

}  // namespace
}  // namespace cin
