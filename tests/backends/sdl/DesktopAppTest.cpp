// The desktop game in an offscreen window: a mouse drag through SDL's event queue finds a
// number, the window's size reaches the layout, closing ends the game, and without an audio
// device the game goes on silently.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "assets/FontLocator.h"
#include "backends/sdl/DesktopApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/SingleInstance.h"
#include "platform/scene.h"
#include "puzzle/GameManager.h"
#include "services/SqlitePreferenceStore.h"

namespace cin {
namespace {

class DesktopAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("CINDRALO_NETWORK", "off", 1);
        dir = std::filesystem::temp_directory_path() /
              ("cindralo-desktop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The game's lock and socket go with the test's files.
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("CINDRALO_NETWORK");
        unsetenv("XDG_RUNTIME_DIR");
    }

    DesktopOptions options(const std::string& logFile = "",
                           std::optional<Vec2> size = std::nullopt) {
        DesktopOptions o;
        o.logFile = logFile;
        if (size) {
            o.width = int(size->x);
            o.height = int(size->y);
            o.sizeGiven = true;
        }
        std::string error;
        o.seed = 5;
        o.prefsFile = (dir / "prefs.sqlite").string();
        o.fonts = locateFonts(fontSearchDirs(), error).value_or(FontFiles{});
        return o;
    }
    void start(const std::string& logFile = "", std::optional<Vec2> size = std::nullopt) {
        std::string error;
        app = DesktopApp::create(options(logFile, size), error);
        ASSERT_TRUE(app) << error;
    }
    // Runs passes of the loop; false when the game ended in one of them.
    bool run(int passes) {
        bool idle = false;
        for (int i = 0; i < passes; ++i)
            if (!app->step(idle)) return false;
        return true;
    }
    // A mouse event as SDL would queue it, at a point in drawable pixels.
    void push(Uint32 type, Vec2 drawable) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(app->window(), &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(app->window()), &dw, &dh);
        SDL_Event e{};
        e.type = type;
        const int x = int(drawable.x * float(ww) / float(dw));
        const int y = int(drawable.y * float(wh) / float(dh));
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(app->window());
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(app->window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // What the window shows at a point, in drawable pixels.
    SDL_Color windowPixel(Vec2 p) {
        SDL_Surface* shown = SDL_GetWindowSurface(app->window());
        SDL_Color c{0, 0, 0, 0};
        if (!shown) return c;
        Uint32 px = 0;
        SDL_LockSurface(shown);
        std::memcpy(
            &px,
            static_cast<Uint8*>(shown->pixels) + ptrdiff_t(p.y) * shown->pitch + ptrdiff_t(p.x) * 4,
            4);
        SDL_UnlockSurface(shown);
        SDL_GetRGB(px, shown->format, &c.r, &c.g, &c.b);
        return c;
    }
    Vec2 centreOf(int tile) {
        Object* o = app->world().findByName("Tile : " + std::to_string(tile));
        return o ? o->screen.apply({0, 0}) : Vec2{-1, -1};
    }

    std::filesystem::path dir;
    std::unique_ptr<DesktopApp> app;
};

TEST_F(DesktopAppTest, MouseDragThroughTheEventQueueFindsANumber) {
    start();
    app->world().prefs().setInt("PractiseLevels", 4);
    app->world().prefs().setString("LevelType", "8x8");
    app->world().loadScreen(3);
    ASSERT_TRUE(run(3));
    ASSERT_TRUE(GameManager::current);
    const model::HiddenNumber first = GameManager::current->board().numbers[0];
    const int from = first.start, to = first.end;
    const Vec2 a = centreOf(from), b = centreOf(to);
    // Half way along the number, a little to the side, off the digits.
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const Vec2 beside{(a.x + b.x) / 2 + (a.y - b.y) / len * 8,
                      (a.y + b.y) / 2 + (b.x - a.x) / len * 8};
    const SDL_Color was = windowPixel(beside);

    push(SDL_MOUSEMOTION, a);
    push(SDL_MOUSEBUTTONDOWN, a);
    ASSERT_TRUE(run(1));
    // The pointer travels across the board over a few frames, as a hand would.
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        push(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        ASSERT_TRUE(run(1));
    }
    push(SDL_MOUSEBUTTONUP, b);
    ASSERT_TRUE(run(3));

    EXPECT_NE(GameManager::current->listLabel(0)->color, (Color{0, 0, 0, 1}));
    ASSERT_EQ(scene::findAllWithTag("Line").size(), 1u);
    // And the window shows it: beside the digits, the line's colour over what was there.
    const Color c = scene::findWithTag("Line")->get<LineRenderer>()->material->color;
    const SDL_Color now = windowPixel(beside);
    EXPECT_NEAR(now.r, c.r * 255 * c.a + was.r * (1 - c.a), 24);
    EXPECT_NEAR(now.g, c.g * 255 * c.a + was.g * (1 - c.a), 24);
    EXPECT_NEAR(now.b, c.b * 255 * c.a + was.b * (1 - c.a), 24);
}

TEST_F(DesktopAppTest, LayoutFollowsTheWindowSize) {
    start("", Vec2{540, 960});
    ASSERT_TRUE(run(2));
    EXPECT_EQ(app->world().screenSize(), (Vec2{540, 960}));
    SDL_SetWindowSize(app->window(), 720, 900);
    ASSERT_TRUE(run(2));
    EXPECT_EQ(app->world().screenSize(), (Vec2{720, 900}));
}

// F11 and Alt+Enter switch full screen; the choice and the window's size come back at the
// next start, stored under keys of their own.
TEST_F(DesktopAppTest, FullScreenSwitchAndWindowSizeAreKeptForTheNextStart) {
    auto key = [this](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(app->window());
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    auto fullScreen = [this] {
        return (SDL_GetWindowFlags(app->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    };
    start();
    ASSERT_TRUE(run(2));
    SDL_SetWindowSize(app->window(), 800, 600);
    ASSERT_TRUE(run(1));
    key(SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(run(2));
    EXPECT_TRUE(fullScreen());
    EXPECT_EQ(app->world().prefs().getInt("DesktopFullScreen", 0), 1);
    key(SDLK_RETURN, KMOD_LALT);
    ASSERT_TRUE(run(2));
    EXPECT_FALSE(fullScreen());
    EXPECT_EQ(app->world().prefs().getInt("DesktopFullScreen", 1), 0);
    // Return alone is the game's key, not the switch.
    key(SDLK_RETURN, KMOD_NONE);
    ASSERT_TRUE(run(2));
    EXPECT_FALSE(fullScreen());
    key(SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(run(2));
    app.reset();

    start();
    EXPECT_TRUE(fullScreen());
    // The window's own size, from before full screen, is what it goes back to.
    EXPECT_EQ(app->world().prefs().getInt("DesktopWindowWidth", 0), 800);
    EXPECT_EQ(app->world().prefs().getInt("DesktopWindowHeight", 0), 600);
    key(SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(run(2));
    app.reset();

    start();
    EXPECT_FALSE(fullScreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(app->window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

// The window and its title bar lie on the display's usable area: the first window in the
// phone's shape, one stored on a larger screen pulled back, and a given size kept but placed so
// that its title bar can be reached.
TEST_F(DesktopAppTest, TheWindowOpensOnTheDisplayWithItsTitleBarInReach) {
    struct Placed {
        SDL_Rect window, usable;
    };
    auto placed = [this] {
        Placed p{};
        SDL_GetWindowPosition(app->window(), &p.window.x, &p.window.y);
        SDL_GetWindowSize(app->window(), &p.window.w, &p.window.h);
        SDL_GetDisplayUsableBounds(0, &p.usable);
        return p;
    };
    start();
    Placed p = placed();
    // The offscreen display is smaller than a phone's 540x960.
    ASSERT_LT(p.usable.h, 960);
    EXPECT_GT(p.window.y, p.usable.y);  // room for the title bar above the window
    EXPECT_LE(p.window.y + p.window.h, p.usable.y + p.usable.h);
    EXPECT_NEAR(double(p.window.w) / p.window.h, 540.0 / 960.0, 0.005);
    EXPECT_EQ(app->world().screenSize(), (Vec2{float(p.window.w), float(p.window.h)}));
    app.reset();

    // A store written beside a large screen that is gone.
    {
        CapturingLog log(false);
        auto store = SqlitePreferenceStore::open((dir / "prefs.sqlite").string(), log);
        ASSERT_TRUE(store);
        store->setInt("DesktopWindowX", 2600);
        store->setInt("DesktopWindowY", 1500);
        store->setInt("DesktopWindowWidth", 1080);
        store->setInt("DesktopWindowHeight", 1920);
    }
    start();
    p = placed();
    EXPECT_GE(p.window.x, p.usable.x);
    EXPECT_GT(p.window.y, p.usable.y);
    EXPECT_LE(p.window.x + p.window.w, p.usable.x + p.usable.w);
    EXPECT_LE(p.window.y + p.window.h, p.usable.y + p.usable.h);
    EXPECT_NEAR(double(p.window.w) / p.window.h, 1080.0 / 1920.0, 0.005);
    app.reset();

    // --size taller than the display keeps its size; the title bar stays on the screen.
    start("", Vec2{700, 1400});
    p = placed();
    EXPECT_EQ(p.window.w, 700);
    EXPECT_EQ(p.window.h, 1400);
    EXPECT_GT(p.window.y, p.usable.y);
    EXPECT_LT(p.window.y, p.usable.y + 100);
    EXPECT_GE(p.window.x, p.usable.x);
}

// A second start on the same store opens no second window: it brings the first forward and
// ends with status 0. A crash leaves its socket behind, which does not stop the next start.
TEST_F(DesktopAppTest, ASecondStartOnTheSameStoreRaisesTheFirstWindowAndEnds) {
    start();
    ASSERT_TRUE(run(1));
    std::string error;
    int status = 1;
    EXPECT_FALSE(DesktopApp::create(options(), error, &status));
    EXPECT_EQ(status, 0);
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    bool idle = false;
    // The first game hears of it on its listener's thread, soon after.
    for (int i = 0; i < 400 && app->raisedByLaterStarts() == 0; ++i) {
        ASSERT_TRUE(app->step(idle));
        SDL_Delay(5);
    }
    EXPECT_EQ(app->raisedByLaterStarts(), 1);
    app.reset();

    // What a start that crashed leaves: its socket file, and the lock file nobody holds.
    const std::string socket =
        SingleInstance::socketPath((dir / "prefs.sqlite").string(), dir.string());
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, socket.c_str(), sizeof a.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(socket));
    start();
    ASSERT_TRUE(run(1));
    // And that start answers the next one.
    EXPECT_FALSE(DesktopApp::create(options(), error, &status));
    EXPECT_EQ(status, 0);
    app.reset();
    // With the game ended the store is free again.
    start();
}

TEST_F(DesktopAppTest, ClosingTheWindowEndsTheGameWithStatusZero) {
    start();
    ASSERT_TRUE(run(2));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The pass that meets the quit event reports the end, but the app still exists, so its world
    // can be asked for the status.
    EXPECT_FALSE(run(1));
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
}

TEST_F(DesktopAppTest, TheGamesLogGoesToItsFileAndTheTerminalStaysQuiet) {
    // SetUp makes only `dir`; the two folders below it have to be created for the log.
    const auto logFile = dir / "state" / "cindralo" / "cindralo.log";
    testing::internal::CaptureStderr();
    start(logFile.string());
    app->world().loadScreen(1);
    ASSERT_TRUE(run(5));
    // Destroyed while stderr is still captured, so that messages on shutdown count too, and before
    // the log is read back.
    app.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::ifstream in(logFile);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("playing\n"), std::string::npos) << text;
}

TEST_F(DesktopAppTest, StartsOnTheMoreGamesScreenAndGoesOnToTheStartScreenOffline) {
    start();
    app->world().loadScreen(0);
    ASSERT_TRUE(run(10));
    EXPECT_EQ(app->world().activeScreen(), 1);
}

TEST_F(DesktopAppTest, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysOn) {
    // Replaces the dummy driver from SetUp, and has to come before start().
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    start();
    app->world().loadScreen(0);
    // Kept and asserted only after the capture has ended, since a failing assertion here would
    // return with stderr still captured.
    const bool running = run(30);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(running);
    const std::string line = "no audio device: ";
    const size_t first = err.find(line);
    ASSERT_NE(first, std::string::npos) << err;
    // Searching on from just past the first hit finds any repeat of the message.
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("; the game runs silently", first), std::string::npos);
    EXPECT_EQ(app->world().activeScreen(), 1);
}

}  // namespace
}  // namespace cin
