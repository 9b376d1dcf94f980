// A running screen resized to another window size looks as if it had been opened at that
// size, and keeps what the player did: found lines, an open popup. Also the board's size in
// wide windows, and that upright figures stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/web.h"
#include "puzzle/GameManager.h"

namespace cin {
namespace {

// Online, but no reply ever comes: the more-games screen stays up.
class SilentWeb : public WebService {
  public:
    void postForm(const std::string&, const FormFields&, std::function<void(WebReply)>) override {}
    void getPicture(const std::string&, std::function<void(PictureReply)>) override {}
    bool networkReachable() override { return true; }
};

struct Size {
    int w, h;
};

// A screen, and what the player does on it before the window changes size.
struct ScreenCase {
    const char* name;
    int screen;
    void (*play)(HeadlessApp&);
};

void findTwoNumbers(HeadlessApp& app) {
    for (int k = 0; k < 2; ++k) {
        const model::HiddenNumber& number = GameManager::current->board().numbers[size_t(k)];
        ASSERT_TRUE(app.press("Tile : " + std::to_string(number.start)));
        ASSERT_TRUE(app.enter("Tile : " + std::to_string(number.end)));
        app.release();
    }
    app.step(30);
}

const ScreenCase kScreens[] = {
    {"MoreGames", 0, [](HeadlessApp&) {}},
    {"Start", 1,
     [](HeadlessApp& app) {
         // The settings popup, opened from the button group.
         ASSERT_TRUE(app.click("MoreButton"));
         app.step(60);
         ASSERT_TRUE(app.click("SoundButton"));
         app.step(60);
         ASSERT_TRUE(app.find("SettingWindow")->activeInHierarchy());
     }},
    {"LevelSelect", 2, [](HeadlessApp&) {}},
    {"Game", 3, findTwoNumbers},
    {"Shop", 4,
     [](HeadlessApp& app) {
         // Scrolled down by the wheel over the middle of the page.
         const Vec2 size = app.world().screenSize();
         app.moveTo({size.x / 2, size.y / 2});
         app.wheel(-3);
         app.step(5);
         ASSERT_GT(app.find("Shop scroll")->get<ScrollView>()->offset, 0);
     }},
};

class LiveResizeTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    std::unique_ptr<HeadlessApp> open(Size s) {
        HeadlessOptions o;
        o.seed = 7;
        o.width = s.w;
        o.height = s.h;
        o.web = std::make_unique<SilentWeb>();
        auto app = std::make_unique<HeadlessApp>(std::move(o));
        app->prefs().setInt("PractiseLevels", 4);
        app->prefs().setString("LevelType", "10x10");
        app->load(GetParam().screen);
        app->step(5);
        GetParam().play(*app);
        return app;
    }
    std::vector<Uint8> shot(HeadlessApp& app) {
        const Vec2 size = app.world().screenSize();
        std::string error;
        auto fonts = locateFonts(fontSearchDirs(), error);
        EXPECT_TRUE(fonts) << error;
        auto target = OffscreenRenderer::create(int(size.x), int(size.y), *fonts, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        const SDL_Surface& s = target->render(app.world());
        std::vector<Uint8> out(size_t(s.w) * size_t(s.h) * 4);
        for (int y = 0; y < s.h; ++y)
            std::memcpy(&out[size_t(y) * size_t(s.w) * 4],
                        static_cast<const Uint8*>(s.pixels) + ptrdiff_t(y) * s.pitch,
                        size_t(s.w) * 4);
        return out;
    }
};

// The share of pixels whose channels differ by more than a few levels.
double differingShare(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(a[i + c]) - int(b[i + c])));
        differing += worst > 8;
    }
    return double(differing) / double(a.size() / 4);
}

TEST_P(LiveResizeTest, ResizedScreenLooksAsIfOpenedAtTheNewSize) {
    auto live = open({540, 960});
    for (Size s : {Size{1280, 720}, Size{400, 700}, Size{540, 960}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        live->world().setScreenSize(s.w, s.h);
        live->step(2);
        auto fresh = open(s);
        fresh->step(2);
        // Text is drawn at whole pixel sizes, so a few edge pixels may differ.
        EXPECT_LT(differingShare(shot(*live), shot(*fresh)), 0.002);
    }
}

struct BoardSize {
    int w, h;
    float leastPitch, leastDigit;  // pixels
};

class BigBoardTest : public ::testing::TestWithParam<BoardSize> {};

// A 20 by 20 board fills a wide window's height; an upright window keeps today's sizes.
TEST_P(BigBoardTest, TilesAndDigitsAreLargeEnoughToRead) {
    const BoardSize& b = GetParam();
    HeadlessOptions o;
    o.width = b.w;
    o.height = b.h;
    HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", "20x20");
    app.load(3);
    app.step(2);
    const Vec2 a = app.centreOf(app.find("Tile : 0")), c = app.centreOf(app.find("Tile : 1"));
    const Vec2 below = app.centreOf(app.find("Tile : 20"));
    EXPECT_GE(c.x - a.x, b.leastPitch);
    EXPECT_GE(below.y - a.y, b.leastPitch);
    Object* digit = app.find("Tile : 0")->child(0);
    const float px =
        float(digit->get<Text>()->fontSize) * std::hypot(digit->screen.c, digit->screen.d);
    EXPECT_GE(px, b.leastDigit);
    // The whole board is on the screen.
    const Vec2 last = app.centreOf(app.find("Tile : 399"));
    EXPECT_GT(a.x, 0);
    EXPECT_GT(a.y, 0);
    EXPECT_LT(last.x, float(b.w));
    EXPECT_LT(last.y, float(b.h));
}

INSTANTIATE_TEST_SUITE_P(Windows, BigBoardTest,
                         ::testing::Values(BoardSize{1280, 720, 30, 16},
                                           BoardSize{1920, 1080, 45, 24},
                                           BoardSize{540, 960, 21, 12}));

INSTANTIATE_TEST_SUITE_P(Screens, LiveResizeTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cin
