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

namespace cin {
namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the game headless on `scenario` with `--board code`.
RunResult runWithBoard(const std::string& code, const std::string& scenario) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cindralo-board-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "scenario.txt") << scenario;
    const std::string cmd = "env CINDRALO_NETWORK=off timeout 60 '" + std::string(CINDRALO_BINARY) +
                            "' --board '" + code + "' --headless --script '" +
                            (dir / "scenario.txt").string() + "' >'" + (dir / "out.txt").string() +
                            "' 2>'" + (dir / "err.txt").string() + "'";
    RunResult r;
    const int status = std::system(cmd.c_str());
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = readAll(dir / "out.txt");
    r.err = readAll(dir / "err.txt");
    std::filesystem::remove_all(dir);
    return r;
}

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

TEST(BoardOptionTest, EachCodeOpensTheBoardItNamesOnTheGameScreen) {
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
        printed >> grid >> code;
        std::string why;
        const std::optional<model::BoardCode> named = model::board_code::decode(c.typed, why);
        ASSERT_TRUE(named) << why;
        EXPECT_EQ(tilesOf(grid), model::boardFromCode(*named).digits);
        EXPECT_EQ(code.value("text", ""), c.shown);
    }
}

TEST(BoardOptionTest, ATypoIsRefusedWithItsReasonAndStatusTwo) {
    const RunResult r = runWithBoard("10-X46MYE-B", "load MainScene\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "cindralo: --board: \"10-X46MYE-B\": the check character does not match; look for "
              "a mistyped character\n");
}

}  // namespace
}  // namespace cin
