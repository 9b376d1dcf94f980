// `cindralo --board CODE`: a table of codes, each opening the board it names on the game
// screen, and a typo refused with exit status 2 and the reason.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/BoardCode.h"
#include "support/GameRun.h"

namespace cin {
namespace {

using test::RunResult;

// Runs the game headless on a scenario with `--board code`.
class BoardOptionTest : public test::GameRunTest {
  protected:
    RunResult runWithBoard(const std::string& code, const std::string& scenario) {
        // The quotes keep a code with spaces, such as "15 R4FPAC 7", together as one argument in
        // the shell.
        return run(scenario, "--board '" + code + "'");
    }
};

// Joins the digits in tile order, whatever order the tree lists them in. The map is keyed by
// number, so tile 10 follows 9 and not 1; substr(7) cuts "Tile : " from "Tile : 12" and leaves
// "12".
std::string tilesOf(const nlohmann::json& grid) {
    std::map<int, std::string> tiles;
    for (const auto& tile : grid.value("children", nlohmann::json::array())) {
        const std::string name = tile.value("name", "");
        if (name.rfind("Tile : ", 0) != 0) continue;
        tiles[std::stoi(name.substr(7))] = tile["children"][0].value("text", "");
    }
    std::string digits;
    for (const auto& [index, digit] : tiles) digits += digit;
    return digits;
}

struct CodeCase {
    const char* typed;
    const char* levelType;
    const char* shown;
};

TEST_F(BoardOptionTest, EachCodeOpensTheBoardItNamesOnTheGameScreen) {
    // Lower case and spaces are accepted when typed but are not shown back: "12-00cy9j-r" appears
    // as "Code 12-00CY9J-R".
    const CodeCase cases[] = {
        {"8-R4FPAC-0", "8x8", "Code 8-R4FPAC-0"},     {"10-X46MYD-B", "10x10", "Code 10-X46MYD-B"},
        {"12-00cy9j-r", "12x12", "Code 12-00CY9J-R"}, {"15 R4FPAC 7", "15x15", "Code 15-R4FPAC-7"},
        {"20-NXDVEE-C", "20x20", "Code 20-NXDVEE-C"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const RunResult r = runWithBoard(
            c.typed,
            "set-int PractiseLevels 4\nload MainScene\nprint tree container\nprint tree "
            "BoardCode\nexpect-string LevelType " +
                std::string(c.levelType) + "\n");
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        std::istringstream printed(r.out);
        nlohmann::json grid, code;
        // The two trees are printed one after the other, so they must be read in the order of the
        // print commands.
        printed >> grid >> code;
        std::string why;
        const std::optional<model::BoardCode> named = model::board_code::decode(c.typed, why);
        ASSERT_TRUE(named) << why;
        // The expected digits are worked out here from the same code, so opening some other board
        // of the right size would fail.
        EXPECT_EQ(tilesOf(grid), model::boardFromCode(*named).digits);
        EXPECT_EQ(code.value("text", ""), c.shown);
    }
}

TEST_F(BoardOptionTest, ATypoIsRefusedWithItsReasonAndStatusTwo) {
    // This is the valid 10-X46MYD-B with D changed to E and the check character left alone.
    const RunResult r = runWithBoard("10-X46MYE-B", "load MainScene\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "cindralo: --board: \"10-X46MYE-B\": the check character does not match; look for "
              "a mistyped character\n");
}

}  // namespace
}  // namespace cin
