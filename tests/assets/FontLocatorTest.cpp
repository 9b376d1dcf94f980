// Finding DejaVu Sans: the override directory first, then the Debian paths, nothing otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "assets/FontLocator.h"

namespace cin {
namespace {

namespace fs = std::filesystem;

// Checks the font search against the real file system. The fixture gives each test an empty
// directory of its own and puts the environment variable back afterwards; tests either point the
// variable at that directory or hand directories straight to findFontIn. What the standard places
// hold depends on the machine, so tests that need the installed font look for this path first and
// branch or skip.
const fs::path kSystemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontLocatorTest : public ::testing::Test {
  protected:
    FontLocatorTest() {
        // getenv gives null for an unset variable, so an empty saved_ means unset, while a saved
        // empty string means set to nothing. The destructor restores whichever it was.
        if (const char* v = std::getenv("CINDRALO_FONT_DIR")) saved_ = v;
        dir_ =
            fs::temp_directory_path() /
            ("cindralo_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before its destructor may have left fonts under the same name, and they
        // would be found here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~FontLocatorTest() override {
        if (saved_) {
            setenv("CINDRALO_FONT_DIR", saved_->c_str(), 1);
        } else {
            unsetenv("CINDRALO_FONT_DIR");
        }
        // With an error code remove_all reports file system errors instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // False for no result as well as for a font elsewhere, so EXPECT_FALSE(inDir(...)) also holds
    // on a machine without the font.
    bool inDir(const std::optional<std::string>& p) const {
        return p && fs::path(*p).parent_path() == dir_;
    }

    fs::path dir_;
    std::optional<std::string> saved_;
};

TEST_F(FontLocatorTest, AnEmptyOverrideDirectoryFallsBackToTheSystemFont) {
    setenv("CINDRALO_FONT_DIR", dir_.c_str(), 1);
    ASSERT_FALSE(fontSearchDirs().empty());
    EXPECT_EQ(fontSearchDirs().front(), dir_.string());
    std::optional<std::string> found = findFont(false);
    EXPECT_FALSE(inDir(found));
    if (fs::exists(kSystemRegular)) {
        EXPECT_EQ(found, kSystemRegular.string());
    } else {
        EXPECT_EQ(found, std::nullopt);
    }
}

TEST_F(FontLocatorTest, AFontInTheOverrideDirectoryWinsOverTheSystemOne) {
    if (!fs::exists(kSystemRegular)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    fs::copy_file(kSystemRegular, dir_ / "DejaVuSans.ttf");
    setenv("CINDRALO_FONT_DIR", dir_.c_str(), 1);
    EXPECT_EQ(findFont(false), (dir_ / "DejaVuSans.ttf").string());
    // Only the regular face was copied, so bold still comes from elsewhere.
    EXPECT_FALSE(inDir(findFont(true)));
}

TEST_F(FontLocatorTest, DirectoriesWithoutTheFontGiveNothing) {
    fs::create_directory(dir_ / "DejaVuSans.ttf");  // a directory by that name is no font
    EXPECT_EQ(findFontIn({dir_.string(), (dir_ / "missing").string()}, false), std::nullopt);
    EXPECT_EQ(findFontIn({}, true), std::nullopt);
}

TEST_F(FontLocatorTest, BoldAndRegularAreLookedUpByTheirOwnFileNames) {
    // One byte is enough: the lookup goes by file name and does not need a readable font.
    std::ofstream(dir_ / "DejaVuSans-Bold.ttf") << "x";
    EXPECT_EQ(findFontIn({dir_.string()}, true), (dir_ / "DejaVuSans-Bold.ttf").string());
    EXPECT_EQ(findFontIn({dir_.string()}, false), std::nullopt);
}

TEST_F(FontLocatorTest, AnUnsetOrEmptyVariableSearchesOnlyTheStandardPlaces) {
    for (bool empty : {false, true}) {
        if (empty) {
            setenv("CINDRALO_FONT_DIR", "", 1);
        } else {
            unsetenv("CINDRALO_FONT_DIR");
        }
        std::vector<std::string> dirs = fontSearchDirs();
        ASSERT_FALSE(dirs.empty());
        EXPECT_EQ(dirs.front(), "/usr/share/fonts/truetype/dejavu");
    }
}

TEST_F(FontLocatorTest, TheHelpTextSaysHowToGetAFont) {
    EXPECT_NE(fontHelpText().find("fonts-dejavu-core"), std::string::npos);
    EXPECT_NE(fontHelpText().find("CINDRALO_FONT_DIR"), std::string::npos);
}

}  // namespace
}  // namespace cin
