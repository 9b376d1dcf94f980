// Hidden-number placement over many seeded boards: where runs start in each direction, their
// length and end, and that the list shows the digits the board shows along each run.
#include <array>
#include <set>

#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

// Plays many boards and works back from each hidden number's first and last tile to the direction
// and tiles of its run. The digits along that run are compared with the number and its list label,
// and the start tiles are gathered by direction. allowedStarts states separately which starts are
// possible, so the gathered sets can be checked for strays and, on small boards, for gaps.
// Directions are numbered 0 across, 1 down, 2 down-right and 3 down-left.
struct PlacementCase {
    int practiceLevel;
    const char* type;
    int side;
    int length;
    int numbers;
    bool everyStartSeen;  // small boards: every allowed start tile turns up
};

class PlacementTest : public BoardFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The start tiles a run in direction d may begin on.
std::set<int> allowedStarts(int d, int s, int L) {
    std::set<int> out;
    for (int i = 0; i < s * s; ++i) {
        const int r = i / s, c = i % s;
        // The bounds are tighter than staying on the board needs. With s = 6 and L = 5, across
        // allows column 0 of rows 0 to 4, down allows tiles 0 to 10 but not 11, down-right only
        // tile 0 and down-left only tile 4.
        const bool ok = d == 0   ? r <= s - 2 && c <= s - L - 1
                        : d == 1 ? i <= s * (s - L + 1) - 2
                        : d == 2 ? r <= s - L - 1 && c <= s - L - 1
                                 : r <= s - L - 1 && c >= L - 1 && c <= s - 2;
        if (ok) out.insert(i);
    }
    return out;
}

TEST_P(PlacementTest, RunsStartWhereTheirDirectionAllowsAndListTheirTilesDigits) {
    const PlacementCase& c = GetParam();
    play(c.practiceLevel, c.type, 3);
    const int s = c.side, L = c.length;
    const std::array<int, 4> steps = {1, s, s + 1, s - 1};
    std::array<std::set<int>, 4> starts;
    for (int board = 0; board < 400; ++board) {
        gm().startBoard();
        ASSERT_EQ(int(gm().numbers.size()), c.numbers);
        ASSERT_EQ(gm().numberStarts.size(), gm().numbers.size());
        ASSERT_EQ(gm().numberEnds.size(), gm().numbers.size());
        for (size_t k = 0; k < gm().numbers.size(); ++k) {
            const int from = gm().numberStarts[k], to = gm().numberEnds[k];
            // The distances for the four steps differ, so at most one direction fits: with s = 6
            // and L = 5 they are 4, 24, 28 and 20. If none fits, d ends at 4 and the assertion
            // below stops the test before d is used as an index.
            int d = 0;
            while (d < 4 && to - from != (L - 1) * steps[size_t(d)]) ++d;
            ASSERT_LT(d, 4) << "end minus start " << to - from << " is no run of " << L;
            starts[size_t(d)].insert(from);
            std::string digits;
            for (int j = 0; j < L; ++j)
                digits += gm().tileAt(from + j * steps[size_t(d)])->child(0)->get<Text>()->text;
            ASSERT_EQ(gm().numbers[k], digits);
            ASSERT_EQ(gm().listLabel(int(k))->text, digits);
        }
    }
    for (int d = 0; d < 4; ++d) {
        const std::set<int> allowed = allowedStarts(d, s, L);
        for (int from : starts[size_t(d)]) EXPECT_TRUE(allowed.count(from)) << d << ": " << from;
        // On the 20-wide board across alone allows 19 rows by 14 columns, 266 starts, too many to
        // count on seeing each in 400 boards, so there only strays fail.
        if (c.everyStartSeen) {
            EXPECT_EQ(starts[size_t(d)], allowed) << "direction " << d;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PlacementTest,
                         ::testing::Values(PlacementCase{1, "8x8", 6, 5, 3, true},
                                           PlacementCase{4, "8x8", 8, 6, 9, true},
                                           PlacementCase{4, "12x12", 12, 6, 9, true},
                                           PlacementCase{4, "20x20", 20, 6, 9, false}));

TEST_F(PlacementTest, PracticeDiagonalsAreAlwaysTheSameTwoRuns) {
    play(3, "8x8", 9);
    for (int board = 0; board < 100; ++board) {
        gm().startBoard();
        for (size_t k = 0; k < 3; ++k) {
            const int from = gm().numberStarts[k], to = gm().numberEnds[k];
            // With 5 digits on a side of 6, 28 is four steps of 7 (down-right) and 20 is four
            // steps of 5 (down-left).
            if (to - from == 28) {
                EXPECT_EQ(from, 0);
            }
            if (to - from == 20) {
                EXPECT_EQ(from, 4);
            }
            if (to - from == 4) {  // across: always from column 0
                EXPECT_EQ(from % 6, 0);
            }
        }
    }
}

}  // namespace
}  // namespace cin::testing
