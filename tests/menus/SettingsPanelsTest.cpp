// The settings panel's Keys and About buttons open their panels in front of it, F1 and Ctrl+?
// open the how-to-play and keys panels on the start screen, and every control of the taller
// settings card can be seen in a tall and a wide window.
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/ScreenRects.h"
#include "menus/MenuTestApp.h"
#include "version.h"

namespace cin {
namespace {

// Opens the settings card as a player would, or uses the start screen's keys, then checks which
// panels are shown and whether their controls can really be seen. Each test makes its own app, and
// those about the card go through openSettings first. Two kinds of check work together:
// menutest::shown asks whether an object is active, whyHidden whether it can be seen in the
// window.
constexpr KeyModifiers kCtrlShift{true, false, true};

// The button group has to be open before SoundButton can be clicked, so openButtonGroup waits for
// it first. A failed ASSERT here leaves only this helper; the calling test still runs on.
void openSettings(HeadlessApp& app) {
    app.load(1);
    menutest::openButtonGroup(app);
    ASSERT_TRUE(app.click("SoundButton"));
    app.step();
    ASSERT_TRUE(menutest::shown(app, "SettingWindow"));
}

TEST(SettingsPanelsTest, KeysAndAboutOpenInFrontOfTheSettingsAndCloseBackToThem) {
    struct Case {
        const char* button;
        const char* panel;
        bool closeWithEscape;
    };
    // One panel is closed by its Done button and the other by Escape, so both ways back to the
    // settings are covered.
    for (const Case& c : {Case{"ShortcutsButton", "ShortcutsPanel", false},
                          Case{"AboutButton", "AboutPanel", true}}) {
        SCOPED_TRACE(c.panel);
        auto app = menutest::makeApp();
        openSettings(*app);
        ASSERT_TRUE(app->click(c.button));
        app->step();
        ASSERT_TRUE(menutest::shown(*app, c.panel));
        const std::string done = std::string(c.panel) + "Done";
        // An active panel could still lie beneath the settings card, so the Done button is checked
        // for being visible as well.
        EXPECT_EQ(whyHidden(app->world(), *app->find(done)), "");
        if (c.closeWithEscape)
            app->key(Key::Escape);
        else
            ASSERT_TRUE(app->click(done));
        app->step();
        EXPECT_FALSE(menutest::shown(*app, c.panel));
        EXPECT_TRUE(menutest::shown(*app, "SettingWindow")) << "the settings stay open beneath";
    }
}

TEST(SettingsPanelsTest, AboutNamesTheVersionTheLicenceAndTheCredits) {
    auto app = menutest::makeApp();
    openSettings(*app);
    ASSERT_TRUE(app->click("AboutButton"));
    app->step();
    EXPECT_EQ(menutest::textOf(*app, "AboutVersion"), std::string("Cindralo ") + version::kVersion);
    // The licence and credit lines are searched for one word each, so their wording may change
    // around it, while the version line above must match exactly.
    EXPECT_NE(menutest::textOf(*app, "AboutLine 1").find("MIT"), std::string::npos);
    EXPECT_NE(menutest::textOf(*app, "AboutLine 4").find("DejaVu"), std::string::npos);
}

TEST(SettingsPanelsTest, F1AndCtrlQuestionMarkOpenTheirPanelsOnTheStartScreen) {
    auto app = menutest::makeApp();
    app->load(1);
    app->key(Key::F1);
    app->step();
    EXPECT_TRUE(menutest::shown(*app, "HowToPlayWindow"));
    // F1 works as a toggle: the same key that opened the panel closes it.
    app->key(Key::F1);
    app->step();
    EXPECT_FALSE(menutest::shown(*app, "HowToPlayWindow"));
    // Ctrl+? is sent as the slash key with Ctrl and Shift held.
    app->key(Key::Slash, kCtrlShift);
    app->step();
    EXPECT_TRUE(menutest::shown(*app, "ShortcutsPanel"));
    app->key(Key::Escape);
    app->step();
    EXPECT_FALSE(menutest::shown(*app, "ShortcutsPanel"));
    EXPECT_FALSE(menutest::shown(*app, "QuitPopup")) << "Escape closed the panel only";
}

TEST(SettingsPanelsTest, EveryControlOfTheSettingsCardCanBeSeenTallAndWide) {
    // One upright and one wide window, with the app built anew for each, so the card is laid out
    // for that size from the start.
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto app = menutest::makeApp(w, h);
        openSettings(*app);
        // One half of each switch stands for its row, followed by the card's buttons; the name in
        // the message tells which control failed.
        for (const char* name : {"SoundOn", "StraightSelectionOff", "LinePatternsOn",
                                 "ShowClockOff", "ShortcutsButton", "AboutButton", "SettingDone"})
            EXPECT_EQ(whyHidden(app->world(), *app->find(name)), "") << name;
    }
}

}  // namespace
}  // namespace cin
