// The panel toggle and its back key, on a screen of its own.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "menus/MenuTestApp.h"
#include "menus/PanelToggle.h"

namespace cin {
namespace {

// Builds a screen with nothing but a canvas, a panel and a PanelToggle, and calls the toggle
// directly. The toggle starts with no panel set, which lets the tests tell togglePanelIfSet, which
// then leaves everything as it is, from togglePanel, which logs the lack.
class PanelToggleTest : public ::testing::Test {
  protected:
    PanelToggleTest() {
        // The builder fills in panel and toggler through the captured this, so both point at
        // objects of the screen that app runs.
        app = HeadlessApp::withScreen([this](World&) {
            Object* canvas = build::canvas("Canvas");
            panel = build::node("Panel", canvas);
            toggler = build::node("shop_panel", canvas)->add<PanelToggle>();
        });
    }
    std::unique_ptr<HeadlessApp> app;
    Object* panel = nullptr;
    PanelToggle* toggler = nullptr;
};

TEST_F(PanelToggleTest, TogglesItsPanelAndDoesNothingWithoutOne) {
    toggler->togglePanelIfSet();
    EXPECT_TRUE(panel->activeSelf());  // no panel set yet
    toggler->panel = panel;
    toggler->togglePanelIfSet();
    EXPECT_FALSE(panel->activeSelf());
    toggler->togglePanel();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PanelToggleTest, PanelToggleWithoutAPanelIsLogged) {
    toggler->togglePanel();
    // The line begins and ends with shop_panel because that is the name the fixture gave the
    // toggle's object.
    EXPECT_TRUE(menutest::logged(*app, "shop_panel.panelToggle: no Panel set on shop_panel"));
}

TEST_F(PanelToggleTest, BackKeyEndsTheApplicationWithTheDefaultStatus) {
    app->key(Key::Escape);
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
}

}  // namespace
}  // namespace cin
