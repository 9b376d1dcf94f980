// One number, one name: the level counter wears the trophy on the level chooser as on the game
// screen's top bar, and the word "Level" captions only the game screen's heading.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "assets/Art.h"
#include "menus/MenuTestApp.h"

namespace cin {
namespace {

using menutest::makeApp;
using menutest::textOf;

bool sayslevel(const std::string& text) {
    std::string lower;
    for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("level") != std::string::npos;
}

// The shown texts of the screen that contain the word "level", by object name.
std::vector<std::string> levelWords() {
    std::vector<std::string> out;
    for (Text* t : scene::findAll<Text>(true))
        if (sayslevel(t->text)) out.push_back(t->object()->name());
    return out;
}

bool hasTrophyBeside(Object* number) {
    if (!number || !number->parent()) return false;
    for (Object* o : number->parent()->children())
        if (Image* i = o->get<Image>(); i && i->picture == art::trophyIcon()) return true;
    return false;
}

TEST(LevelCounterLook, TheChooserShowsEachCounterWithTheTrophyAndNoWordLevel) {
    auto app = makeApp(540, 960);
    app->prefs().setInt("PractiseLevels", 4);
    app->prefs().setInt("L20", 4);
    app->load(2);
    app->step(2);
    EXPECT_EQ(textOf(*app, "level_20x20"), "4");
    for (const char* type : {"8x8", "10x10", "12x12", "15x15", "20x20"})
        EXPECT_TRUE(hasTrophyBeside(app->find(std::string("level_") + type))) << type;
    EXPECT_EQ(levelWords(), std::vector<std::string>{});
}

TEST(LevelCounterLook, TheGameScreenCallsOnlyItsHeadingLevelAndShowsTheCounterWithTheTrophy) {
    auto app = makeApp(540, 960);
    app->prefs().setInt("PractiseLevels", 4);
    app->prefs().setString("LevelType", "20x20");
    app->prefs().setInt("L20", 4);
    app->prefs().setInt("20x20", 1);
    app->load(3);
    app->step(2);
    EXPECT_EQ(textOf(*app, "levelText"), "4");
    EXPECT_TRUE(hasTrophyBeside(app->find("levelText")));
    EXPECT_EQ(textOf(*app, "LevelNumber"), "2");
    EXPECT_EQ(levelWords(), std::vector<std::string>{"LevelCaption"});
}

}  // namespace
}  // namespace cin
