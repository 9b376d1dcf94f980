// Buttons that open the store or the social page are hidden in a build without that page, and
// shown as usual with one.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "menus/MenuTestApp.h"
#include "platform/settings_override.h"

namespace cin {
namespace {

// Runs the game with different store and social addresses and checks which page buttons are active
// on screens 1 and 3. A PageCase holds the two addresses and the names of the buttons expected
// hidden and shown. The addresses are set before the app is made, and the fixture resets them
// after each case because they are not part of the app.
struct PageCase {
    const char* what;
    std::optional<std::string> store;
    std::optional<std::string> social;
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
};

class PageButtonsTest : public ::testing::TestWithParam<PageCase> {
  protected:
    void TearDown() override {
        setStoreAddress(std::nullopt);
        setSocialAddress(std::nullopt);
    }
};

TEST_P(PageButtonsTest, OnlyButtonsWithAPageAreShown) {
    const PageCase& c = GetParam();
    setStoreAddress(c.store);
    setSocialAddress(c.social);
    auto app = menutest::makeApp();
    // Whether each button is shown, on whichever of the start and game screens holds it.
    std::map<std::string, bool> shown;
    for (int screen : {1, 3}) {
        app->load(screen);
        app->step();
        for (const auto* names : {&c.hidden, &c.shown}) {
            for (const std::string& name : *names) {
                // A name missing from this screen is skipped, as it may be on the other one.
                // activeSelf ignores inactive parents, so a button inside a closed popup still
                // tells whether it was hidden itself.
                if (Object* o = app->find(name)) shown[name] = o->activeSelf();
            }
        }
    }
    for (const std::string& name : c.hidden) {
        // Without this check shown[name] would insert false for a name that was never found, and a
        // misspelt button would pass as hidden.
        ASSERT_TRUE(shown.count(name)) << name;
        EXPECT_FALSE(shown[name]) << c.what << ": " << name;
    }
    for (const std::string& name : c.shown) {
        ASSERT_TRUE(shown.count(name)) << name;
        EXPECT_TRUE(shown[name]) << c.what << ": " << name;
    }
}

const std::vector<std::string> kStoreButtons{"RateButton", "QuitRateButton", "RateUsButton"};

// The second row also expects ShareButton, which stays although the invitation it sends ends with
// the store address.
INSTANTIATE_TEST_SUITE_P(
    Settings, PageButtonsTest,
    ::testing::Values(
        PageCase{"both pages",
                 "https://store.example/app",
                 "https://social.example/us",
                 {},
                 {"RateButton", "QuitRateButton", "RateUsButton", "SocialButton"}},
        PageCase{"no store page",
                 "",
                 "https://social.example/us",
                 kStoreButtons,
                 {"SocialButton", "ShareButton"}},
        PageCase{
            "no social page", "https://store.example/app", "", {"SocialButton"}, kStoreButtons}));

}  // namespace
}  // namespace cin
