// Board codes: the codes of a table of boards and the boards they name, every single-character
// typo refused with its reason, the player's spelling forgiven, and the game's own draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardCode.h"
#include "model/GameRandom.h"

namespace model {
namespace {

struct CodeCase {
    const char* levelType;
    uint32_t seed;
    const char* code;
    // What the board shows: its first twelve tiles and its first listed number with its ends.
    const char* firstTiles;
    const char* firstNumber;
    int32_t firstStart;
    int32_t firstEnd;
};

// Pinned: a code names these boards in every build, so a change here is a change of boards.
const CodeCase kCodes[] = {
    {"8x8", 0, "8-000000-0", "180540537845", "535651", 6, 41},
    {"10x10", 7, "10-000007-F", "681810782665", "734552", 6, 51},
    {"10x10", 7654321, "10-079JXH-J", "472888255074", "763543", 36, 81},
    {"12x12", 123456789, "12-3NQK8N-P", "033222244611", "322224", 2, 7},
    {"15x15", kBoardCodeSeeds - 1, "15-ZZZZZZ-4", "335341361552", "335341", 0, 5},
    {"20x20", 0x2a5f3c1, "20-1ABWY1-N", "412455032223", "355225", 127, 222},
};

TEST(BoardCodeTest, EachBoardHasItsCodeAndTheCodeMakesThatBoard) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(board_code::encode(c.levelType, c.seed), c.code);
        std::string why;
        const std::optional<BoardCode> read = board_code::decode(c.code, why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(*read, (BoardCode{c.levelType, c.seed}));
        EXPECT_EQ(why, "");

        const Board b = boardFromCode(*read);
        EXPECT_EQ(b.levelType, c.levelType);
        EXPECT_EQ(b.practiseLevel, kLastPracticeLevel + 1);
        EXPECT_EQ(b.digits.substr(0, 12), c.firstTiles);
        ASSERT_FALSE(b.numbers.empty());
        EXPECT_EQ(b.numbers[0].digits, c.firstNumber);
        EXPECT_EQ(b.numbers[0].start, c.firstStart);
        EXPECT_EQ(b.numbers[0].end, c.firstEnd);
        EXPECT_EQ(b.fault(), "");
        EXPECT_EQ(b.foundCount, 0);
        EXPECT_EQ(b.code, c.code) << "the board carries its code";
        EXPECT_EQ(b.dailyDay, std::nullopt);
    }
}

TEST(BoardCodeTest, TheCodedBoardIsTheOneTheGameMakesAfterPracticeWithItsGenerator) {
    const BoardCode code{"12x12", 424242};
    GameRandom draw{424242};
    Board made = Board::make("12x12", 9, draw, true);
    // The board carries the code that names it.
    made.code = "12-00CY9J-R";
    EXPECT_EQ(boardFromCode(code, 9), made);
    // Kept under a practice progress still in practice, it is the board after practice.
    const Board early = boardFromCode(code, 2);
    EXPECT_EQ(early.practiseLevel, kLastPracticeLevel + 1);
    EXPECT_EQ(early.side, 12);
    Board later = boardFromCode(code, 9);
    later.practiseLevel = early.practiseLevel;
    EXPECT_EQ(early, later);
}

TEST(BoardCodeTest, EncodeRefusesWhatNoCodeCanName) {
    EXPECT_EQ(board_code::encode("6x6", 1), std::nullopt);
    EXPECT_EQ(board_code::encode("", 1), std::nullopt);
    EXPECT_EQ(board_code::encode("10x10", kBoardCodeSeeds), std::nullopt);
    EXPECT_EQ(board_code::encode("10x10", 0xffffffffu), std::nullopt);
}

// Every text one typo away from `code` (written without dashes): each character changed to
// every other character of the alphabet, dropped, or with one added, and each pair of
// different neighbours swapped.
std::vector<std::string> typosOf(const std::string& code) {
    std::vector<std::string> out;
    for (size_t i = 0; i < code.size(); ++i) {
        for (const char c : kCodeAlphabet) {
            if (c == code[i]) continue;
            std::string changed = code;
            changed[i] = c;
            out.push_back(changed);
        }
        out.push_back(code.substr(0, i) + code.substr(i + 1));
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            out.push_back(swapped);
        }
    }
    for (size_t i = 0; i <= code.size(); ++i)
        for (const char c : kCodeAlphabet) out.push_back(code.substr(0, i) + c + code.substr(i));
    return out;
}

std::string withoutDashes(std::string code) {
    std::erase(code, '-');
    return code;
}

TEST(BoardCodeTest, EverySingleTypoIsRefusedWithItsReason) {
    for (const CodeCase& c : kCodes) {
        const std::string compact = withoutDashes(c.code);
        for (const std::string& typo : typosOf(compact)) {
            std::string why;
            EXPECT_EQ(board_code::decode(typo, why), std::nullopt) << c.code << " as " << typo;
            const bool named = why.find("look for a") != std::string::npos;
            EXPECT_TRUE(named) << typo << ": " << why;
        }
    }
}

TEST(BoardCodeTest, AChangedSeedOrCheckCharacterIsReportedAsAMismatchedCheck) {
    std::string why;
    EXPECT_FALSE(board_code::decode("10-079JXH-K", why));
    EXPECT_EQ(why,
              "\"10-079JXH-K\": the check character does not match; look for a mistyped "
              "character");
    EXPECT_FALSE(board_code::decode("10-079XJH-J", why));
    EXPECT_EQ(why,
              "\"10-079XJH-J\": the check character does not match; look for a mistyped "
              "character");
    // Another board's side, the rest kept: the check covers the side too.
    EXPECT_FALSE(board_code::decode("12-079JXH-J", why));
    EXPECT_EQ(why,
              "\"12-079JXH-J\": the check character does not match; look for a mistyped "
              "character");
}

TEST(BoardCodeTest, ThePlayersSpellingIsForgiven) {
    const BoardCode expected{"10x10", 7654321};
    for (const char* text :
         {"10-079JXH-J", "10079JXHJ", "10-079jxh-j", " 10 079 JXH J ", "10--079-JXH--J\n",
          "1O-O79JXH-J", "I0-079JXH-J", "l0-079jxh-j", "\t10-079JXH-J", "10\u2013079JXH\u2014J",
          "10\u2212079\u00a0JXH\u2011J"}) {
        std::string why = "stale";
        EXPECT_EQ(board_code::decode(text, why), expected) << text << ": " << why;
        EXPECT_EQ(why, "") << text;
    }
}

struct RefusalCase {
    std::string text;
    std::string why;
};

TEST(BoardCodeTest, TextThatIsNoCodeIsRefusedWithAReasonForThePlayer) {
    const std::string tooLong(41, '0');
    const RefusalCase cases[] = {
        {"",
         "\"\": this is too short for a board code (the side, six characters and the check "
         "character); look for a dropped character"},
        {"10-079JX-J",
         "\"10-079JX-J\": a board code begins with a board's side (8, 10, 12, 15 "
         "or 20); look for a dropped, added or mistyped character"},
        {"079JXH-J",
         "\"079JXH-J\": this is too short for a board code (the side, six characters "
         "and the check character); look for a dropped character"},
        {"6-079JXH-J",
         "\"6-079JXH-J\": a board code begins with a board's side (8, 10, 12, 15 "
         "or 20); look for a dropped, added or mistyped character"},
        {"10-079JUH-J", "\"10-079JUH-J\": \"U\" is not in a board code"},
        {"10_079JXH_J", "\"10_079JXH_J\": \"_\" is not in a board code"},
        {"10\u00b7079JXH-J", "\"10\u00b7079JXH-J\": a character is not in a board code"},
        {"10\x01-079JXH-J", "\"10\x01-079JXH-J\": a character is not in a board code"},
        {tooLong, "\"" + tooLong.substr(0, 40) +
                      "\"...: this is too long for a board code (the side, six characters and "
                      "the check character)"},
    };
    for (const RefusalCase& c : cases) {
        std::string why;
        EXPECT_EQ(board_code::decode(c.text, why), std::nullopt) << c.text;
        EXPECT_EQ(why, c.why);
    }
}

TEST(BoardCodeTest, ANewBoardsSeedIsOneACodeCanName) {
    GameRandom draw{7};
    for (int i = 0; i < 200; ++i) {
        const uint32_t seed = drawBoardSeed(draw);
        ASSERT_LT(seed, kBoardCodeSeeds);
        ASSERT_TRUE(board_code::encode("20x20", seed));
    }
}

// The game's generator: the draws a seed names are the same in every build, as the seeded runs
// of the game have always drawn them.
TEST(GameRandomTest, ASeedDrawsTheSameNumbersInEveryBuild) {
    GameRandom draw{7};
    std::vector<int32_t> drawn;
    drawn.reserve(9);
    for (int i = 0; i < 8; ++i) drawn.push_back(draw.range(0, 10));
    drawn.push_back(draw.range(-5, 1 << 30));
    EXPECT_EQ(drawn, (std::vector<int32_t>{7, 9, 1, 8, 1, 0, 8, 9, 276121370}));
}

TEST(GameRandomTest, AnEmptyRangeGivesItsStartWithoutADraw) {
    GameRandom draw{3}, untouched{3};
    EXPECT_EQ(draw.range(5, 5), 5);
    EXPECT_EQ(draw.range(5, 2), 5);
    EXPECT_EQ(draw.range(0, 1000), untouched.range(0, 1000));
}

}  // namespace
}  // namespace model
