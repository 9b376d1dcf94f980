// Without a font the game says where it looked and how to get one, instead of drawing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "assets/FontLocator.h"
#include "backends/sdl/FontChoice.h"

namespace cin {
namespace {

// Checks the font lookup against a temporary folder that a test leaves empty, gives a single face,
// or fills with a file that is no font. Two tests call locateFonts directly; the last runs the
// game itself through the shell, because it checks an exit status and stderr. TearDown clears the
// font variable so that it does not reach a later test.
class FontChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        empty = std::filesystem::temp_directory_path() /
                ("cindralo-nofont-" + std::to_string(::getpid()));
        std::filesystem::create_directories(empty);
    }
    void TearDown() override {
        unsetenv("CINDRALO_FONT_DIR");
        std::filesystem::remove_all(empty);
    }
    std::filesystem::path empty;
};

TEST_F(FontChoiceTest, NoFontAnywhereGivesTheFoldersAndTheHelp) {
    setenv("CINDRALO_FONT_DIR", empty.c_str(), 1);
    // Only the configured folder: as on a machine without the system font folders.
    std::vector<std::string> dirs = fontSearchDirs();
    ASSERT_FALSE(dirs.empty());
    // The configured folder must be searched first, ahead of any others.
    ASSERT_EQ(dirs.front(), empty.string());
    std::string error;
    EXPECT_FALSE(locateFonts({dirs.front()}, error));
    EXPECT_NE(error.find("no font found"), std::string::npos);
    EXPECT_NE(error.find(empty.string()), std::string::npos);
    EXPECT_NE(error.find(fontHelpText()), std::string::npos);
}

TEST_F(FontChoiceTest, AFolderWithoutABoldFaceStillGivesTheRegularOne) {
    std::string error;
    const auto system = locateFonts(fontSearchDirs(), error);
    ASSERT_TRUE(system) << error;
    // Borrows a real font, so the machine must have one; the copy gets this name whatever the
    // original was called.
    std::filesystem::copy_file(system->regular, empty / "DejaVuSans.ttf");
    auto fonts = locateFonts({empty.string()}, error);
    ASSERT_TRUE(fonts) << error;
    EXPECT_EQ(fonts->regular, (empty / "DejaVuSans.ttf").string());
    // A missing bold face is an empty path, not a failure.
    EXPECT_EQ(fonts->bold, "");
}

TEST_F(FontChoiceTest, AnUnreadableFontEndsTheGameWithStatusOneAndNamesTheFile) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the game starts.
    std::ofstream(empty / "DejaVuSans.ttf") << "not a font";
    // The variables are set for this one command only, not for the test process.
    std::string cmd = "CINDRALO_FONT_DIR='" + empty.string() + "' SDL_VIDEODRIVER=dummy '" +
                      CINDRALO_BINARY + "' --screenshot '" + (empty / "out.png").string() +
                      "' 2>'" + (empty / "err.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(empty / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(text.find("cannot open font '" + (empty / "DejaVuSans.ttf").string()),
              std::string::npos)
        << text;
    EXPECT_FALSE(std::filesystem::exists(empty / "out.png"));
}

}  // namespace
}  // namespace cin
