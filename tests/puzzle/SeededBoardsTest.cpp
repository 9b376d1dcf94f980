// The table of seeded boards (seeded-boards.txt, checked in the browser page too): a seed, the
// practice progress and the level type make exactly the board the table lists.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioRunner.h"

namespace cin {
namespace {

// One row of the table, which is also the parameter of one test. The digits carry no separators,
// so a 6 by 6 board is a string of 36 characters.
struct SeededBoard {
    uint64_t seed = 0;
    int practiseLevels = 0;
    std::string levelType;
    std::string digits;   // the tiles' digits, row by row
    std::string numbers;  // the listed numbers, separated by spaces
    std::string code;     // the code the game screen shows, "-" for none
};

// Strips spaces only, at both ends: "  12 34 " has its first other character at 2 and its last at
// 6, giving the 5 characters "12 34". A blank field returns early, since substr from npos would
// throw.
std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Runs while the parameterised tests are being registered, before any test body. The order of the
// rows is the order of the tests.
std::vector<SeededBoard> tableRows() {
    std::ifstream in(CINDRALO_SOURCE_DIR "/tests/puzzle/seeded-boards.txt");
    std::vector<SeededBoard> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SeededBoard row;
        std::string bar;
        // Extraction stops at whitespace, so the first bar needs a space on both sides; "8x8|"
        // would be taken whole as the level type. The later bars are searched for by character and
        // need none.
        fields >> row.seed >> row.practiseLevels >> row.levelType >> bar;
        std::string rest;
        std::getline(fields, rest);
        const size_t split = rest.find('|');
        const size_t codeSplit = rest.find('|', split + 1);
        row.digits = trimmed(rest.substr(0, split));
        // In " 123 | 12 21 | AB" the bars are at 5 and 13, so this takes 7 characters from 6, " 12
        // 21 ". With no second bar the length is huge and substr stops at the end of the line.
        row.numbers = trimmed(rest.substr(split + 1, codeSplit - split - 1));
        row.code = codeSplit == std::string::npos ? "" : trimmed(rest.substr(codeSplit + 1));
        rows.push_back(row);
    }
    return rows;
}

// The first text in an object's subtree, as the player reads it on a tile or a list entry.
std::string textOf(const nlohmann::json& o) {
    // An object's own text wins even when empty, and its children are then not searched.
    if (o.contains("text")) return o["text"];
    for (const auto& c : o.value("children", nlohmann::json::array()))
        if (std::string t = textOf(c); !t.empty()) return t;
    return "";
}

// Objects named "<prefix><index>" anywhere in the subtree, by index.
void collect(const nlohmann::json& o, const std::string& prefix, std::map<int, std::string>& out) {
    const std::string name = o.value("name", "");
    // "Tile : 12" is stored under 12. Integer keys keep 10 after 9, where string keys would put it
    // before 2. A name with the prefix but no number after it makes stoi throw.
    if (name.rfind(prefix, 0) == 0) out[std::stoi(name.substr(prefix.size()))] = textOf(o);
    for (const auto& c : o.value("children", nlohmann::json::array())) collect(c, prefix, out);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeededBoard.
void PrintTo(const SeededBoard& b, std::ostream* os) {
    *os << "seed " << b.seed << ", practice " << b.practiseLevels << ", " << b.levelType;
}

class SeededBoards : public ::testing::TestWithParam<SeededBoard> {};

TEST_P(SeededBoards, TheSeedAndTheStoreMakeTheListedBoard) {
    const SeededBoard& row = GetParam();
    HeadlessOptions options;
    options.seed = row.seed;
    HeadlessApp app(std::move(options));
    // The stored values come before the load because the board is made from them when the scene
    // loads.
    std::istringstream scenario("seed " + std::to_string(row.seed) + "\nset-int PractiseLevels " +
                                std::to_string(row.practiseLevels) + "\nset-string LevelType " +
                                row.levelType +
                                "\nload MainScene\nprint tree container\nprint tree NumberList\n"
                                "print tree BoardCode\n");
    std::stringstream printed;
    ASSERT_EQ(runScenario(app, scenario, "seeded-board", printed).exitStatus, 0);

    nlohmann::json grid, list, code;
    // Each extraction reads one JSON value and leaves the rest of the stream, so the order here
    // must match the order of the print commands above.
    printed >> grid >> list >> code;
    std::map<int, std::string> tiles, numbers;
    collect(grid, "Tile : ", tiles);
    collect(list, "Text : ", numbers);
    std::string digits, listed;
    // The map runs by ascending index, which puts the digits in the table's row by row order.
    for (const auto& [index, digit] : tiles) digits += digit;
    for (const auto& [index, number] : numbers) listed += (listed.empty() ? "" : " ") + number;
    EXPECT_EQ(digits, row.digits);
    EXPECT_EQ(listed, row.numbers);
    const std::string shown = code.value("text", "");
    // An empty text counts as "-", and a row's code AB is expected as "Code AB". A row without a
    // code must therefore say "-" and not leave the field blank.
    EXPECT_EQ(shown.empty() ? "-" : shown, row.code == "-" ? "-" : "Code " + row.code);
    // The code names the board shown: chosen by its code at another seed, it is the same board.
    if (row.code != "-") {
        // A second app that is given no seed from the row, so the board has to come from the code
        // and the two stored values.
        HeadlessApp fromCode;
        std::istringstream byCode("set-int PractiseLevels " + std::to_string(row.practiseLevels) +
                                  "\nset-string LevelType " + row.levelType +
                                  "\nset-string NextBoardCode " + row.code +
                                  "\nload MainScene\nprint tree container\n");
        std::stringstream again;
        ASSERT_EQ(runScenario(fromCode, byCode, "coded-board", again).exitStatus, 0);
        nlohmann::json codedGrid;
        again >> codedGrid;
        std::map<int, std::string> codedTiles;
        collect(codedGrid, "Tile : ", codedTiles);
        // Comparing the maps checks the tile indices as well as the digits.
        EXPECT_EQ(codedTiles, tiles);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SeededBoards, ::testing::ValuesIn(tableRows()),
                         [](const auto& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores, so no two rows may share seed, practice and level
                             // type. Seed 7, practice 4 and 8x8 give "seed7_practice4_8_8".
                             std::string name = "seed" + std::to_string(info.param.seed) +
                                                "_practice" +
                                                std::to_string(info.param.practiseLevels) + "_" +
                                                info.param.levelType;
                             for (char& c : name)
                                 if (c == 'x') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace cin
