// The settings card's switches: each shows its setting's value when absent, and the player's
// choice is stored under its own key and shown again after a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "platform/ui.h"
#include "services/SqlitePreferenceStore.h"

namespace cin {
namespace {

struct SwitchCase {
    const char* name;  // the objects are NAME "On" and NAME "Off"
    const char* key;
    bool onWhenAbsent;
};

class SettingSwitchTest : public ::testing::TestWithParam<SwitchCase> {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("cindralo-switch-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The game started on the store in `dir_`, with the settings card open as a player opens it.
    std::unique_ptr<HeadlessApp> start() {
        HeadlessOptions o;
        o.width = 1080;
        o.height = 1920;
        o.prefs = SqlitePreferenceStore::open((dir_ / "prefs.sqlite").string(), log_);
        auto app = std::make_unique<HeadlessApp>(std::move(o));
        app->load(1);
        EXPECT_TRUE(app->click("MoreButton"));
        app->stepSeconds(0.6);
        EXPECT_TRUE(app->click("SoundButton"));
        return app;
    }
    bool shownOn(HeadlessApp& app) {
        const std::string name = GetParam().name;
        const bool on = app.find(name + "On")->get<Toggle>()->isOn();
        EXPECT_NE(on, app.find(name + "Off")->get<Toggle>()->isOn()) << "one half at a time";
        return on;
    }

    std::filesystem::path dir_;
    CapturingLog log_{false};
};

TEST_P(SettingSwitchTest, ShowsTheDefaultThenKeepsThePlayersChoiceAcrossRestarts) {
    const SwitchCase& c = GetParam();
    const std::string name = c.name;
    {
        auto app = start();
        EXPECT_EQ(shownOn(*app), c.onWhenAbsent);
        EXPECT_FALSE(app->prefs().hasKey(c.key));
        ASSERT_TRUE(app->click(name + (c.onWhenAbsent ? "Off" : "On")));
        EXPECT_EQ(app->prefs().getInt(c.key, -1), c.onWhenAbsent ? 0 : 1);
    }
    {
        auto app = start();
        EXPECT_EQ(shownOn(*app), !c.onWhenAbsent);
        ASSERT_TRUE(app->click(name + (c.onWhenAbsent ? "On" : "Off")));
    }
    auto app = start();
    EXPECT_EQ(app->prefs().getInt(c.key, -1), c.onWhenAbsent ? 1 : 0);
    EXPECT_EQ(shownOn(*app), c.onWhenAbsent);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingSwitchTest,
                         ::testing::Values(SwitchCase{"StraightSelection", "SelectionSnap", true},
                                           SwitchCase{"LinePatterns", "LinePatterns", false},
                                           SwitchCase{"ShowClock", "ShowClock", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cin
