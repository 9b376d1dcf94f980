// Starting the windowed game where no display can be opened: a one-line reason and status 1,
// never a game running in no window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace cin {
namespace {

TEST(NoDisplay, TheWindowedGameSaysWhatToTryAndExitsWithOne) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cindralo-nodisplay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string err = (dir / "err.txt").string();
    // No X or Wayland display and no driver asked for: SDL would fall back to one that shows
    // nothing. `timeout` ends the test rather than hanging if the game ran anyway.
    std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent"
        " SDL_AUDIODRIVER=dummy CINDRALO_NETWORK=off timeout 20 '" +
        std::string(CINDRALO_BINARY) + "' --prefs '" + (dir / "p.sqlite").string() + "' 2>'" + err +
        "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("cindralo: cannot open a window"), std::string::npos) << text;
    EXPECT_NE(text.find("--headless --script FILE, or run under xvfb-run"), std::string::npos)
        << text;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cin
