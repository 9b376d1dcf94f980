// A selection from one tile to another: the straight-line test of its ends and what it found.
#pragma once

#include <cstdint>
#include <vector>

namespace model {

// The step between neighbouring tiles along the selection's direction, as the game tests it:
// 1 across (also a single tile), `side` down, `side` + 1 down-right, `side` - 1 down-left;
// 0 when the ends are not in one line. The down-left test compares remainders modulo
// `side` - 1, which holds on every down-left diagonal and also for some pairs that are not in
// one line (tiles 0 and 14 of an 8 by 8 board); such pairs match no number.
int32_t selectionStep(int32_t from, int32_t to, int32_t side);

// Whether tile `to` lies across, down or on a diagonal from tile `from` on a board of `side`.
bool inLine(int32_t from, int32_t to, int32_t side);

enum class SelectionResult {
    NotStraight,   // the ends are not in one line: the line goes without a sound
    Miss,          // straight, but no listed number: the wrong-selection sound, the line goes
    Found,         // one or more numbers found: their sounds, the line stays in their colour
    AlreadyFound,  // numbers found before: the wrong-selection sound for each, the line goes
};

struct SelectionMatch {
    int32_t position = 0;  // list position
    bool isNew = false;    // found by this selection (false: found before)
    bool operator==(const SelectionMatch&) const = default;
};

struct SelectionOutcome {
    SelectionResult result = SelectionResult::NotStraight;
    int32_t step = 0;  // see selectionStep
    // Every list position whose ends the selection joins, in list order (several when runs
    // coincide).
    std::vector<SelectionMatch> matches;
    int32_t colour = -1;          // list position whose colour a kept line takes: the last match
    bool completesBoard = false;  // this selection found the board's last number

    bool operator==(const SelectionOutcome&) const = default;
    bool keepsLine() const { return result == SelectionResult::Found; }
};

}  // namespace model
