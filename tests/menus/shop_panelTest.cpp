// The panel toggle and its back key, on a screen of its own.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "menus/MenuTestApp.h"
#include "menus/shop_panel.h"

namespace cin {
namespace {

// Builds a one-canvas screen holding a panel and a shop_panel component, then calls the component
// directly or sends it a key. The component's Panel is left unset by the fixture, so each test
// starts in the unconfigured state and assigns the panel itself if it needs one.
class ShopPanelTest : public ::testing::Test {
  protected:
    ShopPanelTest() {
        app = HeadlessApp::withScreen([this](World&) {
            Object* canvas = build::canvas("Canvas");
            panel = build::node("Panel", canvas);
            toggler = build::node("shop_panel", canvas)->add<shop_panel>();
        });
    }
    std::unique_ptr<HeadlessApp> app;
    Object* panel = nullptr;
    shop_panel* toggler = nullptr;
};

TEST_F(ShopPanelTest, TogglesItsPanelAndDoesNothingWithoutOne) {
    toggler->open_panel();
    EXPECT_TRUE(panel->activeSelf());  // no panel set yet
    toggler->Panel = panel;
    // The panel starts active, so the first call with a panel set hides it and the next toggle
    // shows it again.
    toggler->open_panel();
    EXPECT_FALSE(panel->activeSelf());
    toggler->panelToggle();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ShopPanelTest, PanelToggleWithoutAPanelIsLogged) {
    toggler->panelToggle();
    EXPECT_TRUE(menutest::logged(*app, "shop_panel.panelToggle: no Panel set on shop_panel"));
}

TEST_F(ShopPanelTest, BackKeyEndsTheApplicationWithTheDefaultStatus) {
    app->key(Key::Escape);
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
}

}  // namespace
}  // namespace cin
