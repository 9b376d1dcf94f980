// The board in progress as JSON: boards in play come back as they were; anything the game could
// not have made, or the player could not have reached, is refused with its reason.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/Board.h"
#include "model/LevelRules.h"

namespace model {
namespace {

using nlohmann::json;

// A board of `type` at `practiseLevel` with hidden numbers on the runs given by their end
// tiles, reading their digits off a fixed pattern of digits.
Board withRuns(const std::string& type, int32_t practiseLevel,
               const std::vector<std::pair<int32_t, int32_t>>& runs) {
    // The rules, not the type alone, set the side and the run length: "12x12" at practice level 2
    // is built as a 6x6 board with runs of five.
    const LevelRules rules = levelRules(type, practiseLevel);
    Board b;
    b.levelType = type;
    b.practiseLevel = practiseLevel;
    b.side = rules.side;
    // The remainder of 9 keeps every digit within 0 to 8, as on the boards the game makes. Tiles 0
    // to 5 read 051627 and tiles 8 to 13 read 516273.
    for (int32_t i = 0; i < b.tileCount(); ++i) b.digits += char('0' + (i * 5 + i / 8) % 9);
    for (const auto& [start, end] : runs) {
        HiddenNumber h{"", start, end};
        // This is the distance between neighbouring tiles only when the ends lie runLength - 1
        // equal steps apart. With runs of six on an 8x8 board, 2 to 42 gives 40 / 5 = 8, straight
        // down, and 7 to 42 gives 35 / 5 = 7, down and to the left.
        const int32_t step = (end - start) / (rules.runLength - 1);
        for (int32_t j = 0; j < rules.runLength; ++j)
            h.digits += b.digits[size_t(start) + size_t(j) * size_t(step)];
        b.numbers.push_back(h);
    }
    return b;
}

// Finds entry `k` with a line made from `from` to `to`.
void find(Board& b, int32_t k, int32_t from, int32_t to, std::string name) {
    // Flag, count and line change together: a stored board is refused when its count disagrees
    // with its flags or when a line lies on no found number.
    b.numbers[size_t(k)].found = true;
    ++b.foundCount;
    // The third value is the line's colour, which is the index of the entry it belongs to. The
    // ends are kept as drawn, so a line may run from the entry's end tile to its start.
    b.keepLine({from, to, k, std::move(name)});
}

// An 8x8 board in play: entry 0 found (its line drawn from its end), entries 1 and 8 on one run.
Board inPlay() {
    // The runs cover all four directions: 0 to 5 across, 2 to 42 down, 18 to 63 down-right and 7
    // to 42 down-left. The spoiled boards further down pick entries by index, so reordering this
    // list can change the reason they meet.
    Board b = withRuns(
        "8x8", 4,
        {{0, 5}, {8, 13}, {2, 42}, {18, 63}, {7, 42}, {56, 61}, {15, 55}, {24, 29}, {8, 13}});
    find(b, 0, 5, 0, "Line0");
    // The fraction makes the round trip fail if the time were cut to whole seconds.
    b.secondsPlayed = 12.25;
    return b;
}

// --- boards that come back

struct GoodCase {
    // Also the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* what;
    // A function rather than a finished board, so the board is built inside the test that uses it.
    std::function<Board()> board;
};

// GoogleTest finds this by the argument's type and shows the case by name in its messages.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.what;
}

class BoardJsonTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(BoardJsonTest, ComesBackAsItWasKept) {
    const Board b = GetParam().board();
    // Checked before storing, so a mistake in the fixture shows up here and not as a refusal by
    // fromJson.
    ASSERT_EQ(b.fault(), "");
    // Starts with text in it, so the last check proves that a successful read empties the reason.
    std::string why = "not cleared";
    const std::optional<Board> back = Board::fromJson(b.toJson(), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, b);
    EXPECT_EQ(why, "");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardJsonTest,
    ::testing::Values(GoodCase{"InPlay", inPlay},
                      GoodCase{"Untouched",
                               [] {
                                   Board b = inPlay();
                                   // Flags, count and lines are reset together; leaving out one of
                                   // them would make a board that contradicts itself.
                                   for (HiddenNumber& h : b.numbers) h.found = false;
                                   b.foundCount = 0;
                                   b.clearLines();
                                   b.secondsPlayed = 0;
                                   return b;
                               }},
                      // Cleared lines leave found numbers without one.
                      GoodCase{"LinesCleared",
                               [] {
                                   Board b = inPlay();
                                   b.clearLines();
                                   return b;
                               }},
                      // One line over two entries on one run.
                      GoodCase{"OneLineTwoFinds",
                               [] {
                                   Board b = inPlay();
                                   // Entries 1 and 8 share tiles 8 to 13, so one line finds both.
                                   // The board ends with three finds and two lines, which is valid
                                   // because lines may be fewer than finds.
                                   find(b, 1, 13, 8, "Line3");
                                   b.numbers[8].found = true;
                                   ++b.foundCount;
                                   // The shared line takes the colour of the later entry, so its
                                   // colour is 8 although it was kept with 1.
                                   b.lines.back().colour = 8;
                                   return b;
                               }},
                      GoodCase{"Practice",
                               [] {
                                   // A practice board has three entries of five tiles on a side of
                                   // 6: 0 to 28 steps by 7, 4 to 24 by 5 and 6 to 10 by 1.
                                   Board b = withRuns("12x12", 2, {{0, 28}, {4, 24}, {6, 10}});
                                   find(b, 2, 6, 10, "Line1");
                                   return b;
                               }}),
    [](const auto& info) { return std::string(info.param.what); });

// --- boards refused

struct BadCase {
    const char* what;
    // Spoils the stored text of the board in play.
    std::function<std::string(json)> spoil;
    // The whole reason, compared word for word.
    const char* why;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

class StoredBoardRefusedTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(StoredBoardRefusedTest, WithItsReason) {
    const BadCase& c = GetParam();
    // The starting board is the one the InPlay case reads back, so a refusal can only come from
    // what spoil changed.
    const std::string text = c.spoil(json::parse(inPlay().toJson()));
    std::string why;
    EXPECT_EQ(Board::fromJson(text, why), std::nullopt) << text;
    // Some cases break more than one rule, so this also pins which check speaks first. With "end"
    // at 64, entry 1 spans 56 tiles, which is not five equal steps either, yet the reason is that
    // the run leaves the board.
    EXPECT_EQ(why, c.why);
}

// Sets `key` of the board (or of its entry `k` in "numbers" or "lines") and writes it out.
std::function<std::string(json)> with(const std::string& list, int k, const std::string& key,
                                      const json& value) {
    // The board arrives by value, so the change stays within this case. Assigning to a key that is
    // not there adds it, which is how the "extra" field gets in.
    return [=](json j) {
        (list.empty() ? j : j[list][size_t(k)])[key] = value;
        return j.dump();
    };
}
std::function<std::string(json)> with(const std::string& key, const json& value) {
    // An empty list name selects the board itself, and the index is then ignored.
    return with("", 0, key, value);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredBoardRefusedTest,
    ::testing::Values(
        BadCase{"NotJson", [](const json&) { return std::string("{\"levelType\": \"8x8\", "); },
                "it is not a JSON object"},
        BadCase{"NotAnObject", [](const json&) { return std::string("[1, 2, 3]"); },
                "it is not a JSON object"},
        BadCase{"TooDeep", with("extra", json::parse("[[[[1]]]]")), "it is not a JSON object"},
        BadCase{"TooLong", [](const json&) { return std::string(70000, ' ') + "{}"; },
                "it is 70002 bytes long"},
        BadCase{"MissingField",
                [](json j) {
                    j.erase("numbers");
                    return j.dump();
                },
                "the numbers or the lines are not lists"},
        BadCase{"LinesNotAList", with("lines", 3), "the numbers or the lines are not lists"},
        BadCase{"WrongType", with("side", "8"), "a field is missing or of the wrong type"},
        BadCase{"CountOutOfRange", with("foundCount", 1LL << 40),
                "a field is missing or of the wrong type"},
        BadCase{"NumberMalformed", with("numbers", 3, "found", 1), "a hidden number is malformed"},
        BadCase{"LineMalformed", with("lines", 0, "to", "0"), "a found line is malformed"},
        BadCase{"WrongSide", with("side", 10), "its side is 10 where the level gives 8"},
        BadCase{"ForThePracticeBoard", with("practiseLevel", 2),
                "its side is 8 where the level gives 6"},
        BadCase{"TooFewDigits",
                [](json j) {
                    // Every later tile moves down by one, so runs would misread too; the digit
                    // count is reported first.
                    j["digits"] = j["digits"].get<std::string>().substr(1);
                    return j.dump();
                },
                "it has 63 digits for 64 tiles"},
        BadCase{"DigitOutOfRange",
                [](json j) {
                    auto d = j["digits"].get<std::string>();
                    // Tile 63 ends the run from 18 to 63, so that number no longer matches either;
                    // the tile is reported first.
                    d[63] = 'x';
                    j["digits"] = d;
                    return j.dump();
                },
                "a tile holds something other than a digit"},
        BadCase{"TooFewNumbers",
                [](json j) {
                    // Entry 8 is not found, so the found count still agrees and only the number of
                    // entries is wrong.
                    j["numbers"].erase(8);
                    return j.dump();
                },
                "it hides 8 numbers instead of 9"},
        BadCase{"RunNotStraight",
                [](json j) {
                    // A span of 13 cannot be split into five equal steps.
                    j["numbers"][1]["start"] = 0;
                    j["numbers"][1]["end"] = 13;
                    return j.dump();
                },
                "a run is not straight"},
        // Six tiles in index order from column 4: across two rows.
        BadCase{"RunWrapsARow",
                [](json j) {
                    // The span of 5 is that of a run across, so the span alone does not show the
                    // fault: tiles 4 to 7 are in the first row, 8 and 9 in the second.
                    j["numbers"][1]["start"] = 4;
                    j["numbers"][1]["end"] = 9;
                    return j.dump();
                },
                "a run is not straight"},
        // Ends given bottom first: the game lists every run from its top end.
        BadCase{"RunFromItsBottomEnd",
                [](json j) {
                    j["numbers"][2]["start"] = 42;
                    j["numbers"][2]["end"] = 2;
                    return j.dump();
                },
                "a run is not straight"},
        BadCase{"RunOffTheBoard", with("numbers", 1, "end", 64), "a run leaves the board"},
        BadCase{"RunReadsOtherDigits",
                [](json j) {
                    auto d = j["numbers"][1]["digits"].get<std::string>();
                    // Picks a digit that is sure to differ: here 516273 becomes 116273, still six
                    // valid digits.
                    d[0] = d[0] == '1' ? '2' : '1';
                    j["numbers"][1]["digits"] = d;
                    return j.dump();
                },
                "a number does not read its digits off the board"},
        BadCase{"FoundCountDisagrees", with("foundCount", 2),
                "its found count disagrees with its found numbers"},
        BadCase{"AlreadyComplete",
                [](json j) {
                    for (auto& n : j["numbers"]) n["found"] = true;
                    // The count has to follow the flags, or the board would be refused for
                    // disagreeing with them instead.
                    j["foundCount"] = 9;
                    return j.dump();
                },
                "it is already complete"},
        BadCase{"NegativeTime", with("secondsPlayed", -3), "its play time is not a time"},
        BadCase{"LineOnAnUnfoundNumber", with("lines", 0, "colour", 1),
                "a line lies on no found number"},
        BadCase{"LineOffItsNumber", with("lines", 0, "to", 6), "a line lies on no found number"},
        BadCase{"LineWithoutAName", with("lines", 0, "name", ""),
                "a found line has no colour or name"},
        BadCase{"LineColourOffTheList", with("lines", 0, "colour", 9),
                "a found line has no colour or name"},
        BadCase{"TwoLinesForOneFind",
                [](json j) {
                    // Each copy lies on a found number and would pass alone; only two lines
                    // against one find is wrong.
                    j["lines"].push_back(j["lines"][0]);
                    return j.dump();
                },
                "it has more lines than finds"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace model
