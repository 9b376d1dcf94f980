// What lets the desktop loop sleep on a still screen: work posted from another thread wakes
// it, and only a screen that watches the network (which sends no event) asks to look again.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "backends/headless/HeadlessApp.h"

namespace cin {
namespace {

TEST(StillScreenTest, OnlyTheMoreGamesScreenWatchesWhatSendsNoEvent) {
    const struct {
        int screen;
        bool watches;
    } kScreens[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const auto& s : kScreens) {
        SCOPED_TRACE(s.screen);
        HeadlessOptions o;
        o.seed = 4;
        HeadlessApp app(std::move(o));
        app.prefs().setInt("PractiseLevels", 4);
        app.prefs().setString("LevelType", "20x20");
        app.world().loadScreen(s.screen);
        app.step();
        EXPECT_EQ(app.world().polledOutside(), s.watches);
        if (s.screen == 0) continue;  // offline, it has moved on to the start screen
        app.step(90);
        EXPECT_FALSE(app.world().polledOutside());
    }
}

TEST(StillScreenTest, WorkPostedFromAnotherThreadWakesTheLoop) {
    HeadlessApp app;
    std::atomic<int> wakes{0};
    app.world().setWakeUp([&wakes] { ++wakes; });
    bool ran = false;
    std::thread other([&] { app.world().post([&ran] { ran = true; }); });
    other.join();
    EXPECT_EQ(wakes.load(), 1);
    EXPECT_TRUE(app.world().busy());
    app.step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace cin
