// Making a board: every tile gets a digit drawn by its level type's rule and its place on the
// board, then the hidden numbers are random straight runs read off the tiles.
#include <algorithm>
#include <span>

#include "model/Board.h"

namespace model {

namespace {

// One bound of a digit range: fixed, or itself drawn as range(lo, hi).
struct Bound {
    int32_t lo;
    int32_t hi;
    bool drawn;
    int32_t value(RandomDraw& draw) const { return drawn ? draw.range(lo, hi) : lo; }
};
constexpr Bound at(int32_t v) {
    return {v, v, false};
}
constexpr Bound drawn(int32_t lo, int32_t hi) {
    return {lo, hi, true};
}

// A table row applies while the tile index is at most n - fromEnd (n = the tile count) and
// above the previous row's bound; the last row (fromEnd 0) takes the rest.
struct Row {
    int32_t fromEnd;
    Bound low;
    Bound high;
};

constexpr Row k8x8[] = {
    {55, at(0), at(9)}, {49, at(2), at(7)},       {42, at(5), at(9)}, {36, at(0), at(9)},
    {31, at(6), at(9)}, {25, drawn(0, 3), at(6)}, {16, at(0), at(4)}, {13, at(2), at(7)},
    {10, at(0), at(5)}, {5, at(3), at(9)},        {0, at(4), at(9)},
};

constexpr Row kPractice[] = {
    {30, drawn(0, 4), drawn(5, 8)}, {24, at(2), at(6)},
    {18, drawn(1, 7), drawn(8, 9)}, {12, at(3), at(7)},
    {0, drawn(2, 5), drawn(6, 9)},
};

constexpr Row k10x10[] = {
    {90, at(0), at(9)},
    {80, at(2), at(8)},
    {70, drawn(1, 6), drawn(7, 9)},
    {60, at(0), at(9)},
    {50, drawn(2, 4), drawn(7, 9)},
    {40, drawn(0, 3), at(5)},
    {30, at(3), at(8)},
    {20, at(2), drawn(3, 9)},
    {10, drawn(0, 4), drawn(5, 9)},
    {5, at(3), drawn(4, 9)},
    {0, drawn(2, 4), at(7)},
};

// The lower bound is drawn first, then the upper bound, then the digit.
int32_t drawByTable(std::span<const Row> table, int32_t i, int32_t n, RandomDraw& draw) {
    for (const Row& r : table)
        if (i <= n - r.fromEnd) {
            const int32_t lo = r.low.value(draw);
            const int32_t hi = r.high.value(draw);
            return draw.range(lo, hi);
        }
    return 0;  // not reached: the last row covers every index below n
}

// The same rule for every tile: small digits most often, never above 6.
int32_t drawSpread(RandomDraw& draw) {
    const int32_t c = draw.range(0, 7);
    const int32_t d = draw.range(0, c);
    const int32_t e = draw.range(c + 1, 9);
    const int32_t f = draw.range(c + 1, e);
    return draw.range(d, f);
}

int32_t drawDigit(DigitRule rule, int32_t i, int32_t n, int32_t last, RandomDraw& draw) {
    switch (rule) {
        case DigitRule::Practice:
            return drawByTable(kPractice, i, n, draw);
        case DigitRule::EightByEight:
            return drawByTable(k8x8, i, n, draw);
        case DigitRule::TenByTen:
            return drawByTable(k10x10, i, n, draw);
        case DigitRule::Spread:
            return drawSpread(draw);
        case DigitRule::KeepLast:
            break;
    }
    // An unknown level type draws nothing: the tile shows the digit drawn last.
    return last;
}

// The step from one tile of a run to the next, for direction 0 to 3 (across, down,
// down-right, down-left), on a board of side `s`.
int32_t stepOf(int32_t direction, int32_t s) {
    switch (direction) {
        case 0:
            return 1;
        case 1:
            return s;
        case 2:
            return s + 1;
        default:
            return s - 1;
    }
}

// The start tile of a run of `length` tiles in `direction`: every run stays on the board
// without wrapping from one row to the next, and none reaches the last row's last tile.
int32_t drawStart(int32_t direction, int32_t s, int32_t length, RandomDraw& draw) {
    switch (direction) {
        case 0: {
            const int32_t r = draw.range(0, s - 1);
            return draw.range(r * s, r * s + s - length);
        }
        case 1:
            return draw.range(0, s * s - s * (length - 1) - 1);
        case 2: {
            const int32_t r = draw.range(0, s - length);
            return draw.range(r * s, (r + 1) * s - length);
        }
        default: {
            const int32_t r = draw.range(0, s - length);
            return draw.range(r * s + length - 1, r * s + s - 1);
        }
    }
}

// A run read off the board: its end tiles and its digits.
HiddenNumber drawRun(const Board& b, int32_t runLength, RandomDraw& draw) {
    const int32_t direction = draw.range(0, 4);
    const int32_t start = drawStart(direction, b.side, runLength, draw);
    const int32_t step = stepOf(direction, b.side);
    HiddenNumber h;
    h.start = start;
    h.end = start + (runLength - 1) * step;
    for (int32_t j = 0; j < runLength; ++j)
        if (const int32_t d = b.digitAt(start + j * step); d >= 0) h.digits += char('0' + d);
    return h;
}

bool listedBefore(const std::vector<HiddenNumber>& listed, const std::string& digits) {
    return std::any_of(listed.begin(), listed.end(),
                       [&](const HiddenNumber& h) { return h.digits == digits; });
}

}  // namespace

Board Board::make(const std::string& levelType, int32_t practiseLevel, RandomDraw& draw,
                  bool distinctNumbers) {
    const LevelRules rules = levelRules(levelType, practiseLevel);
    Board b;
    b.levelType = levelType;
    b.practiseLevel = practiseLevel;
    b.side = rules.side;
    const int32_t n = b.tileCount();
    b.digits.resize(size_t(n));
    int32_t last = 0;
    for (int32_t i = 0; i < n; ++i) {
        last = drawDigit(rules.digitRule, i, n, last, draw);
        b.digits[size_t(i)] = char('0' + last);
    }
    b.numbers.reserve(size_t(rules.numberCount));
    for (int32_t k = 0; k < rules.numberCount; ++k) {
        HiddenNumber h = drawRun(b, rules.runLength, draw);
        // A board whose digits cannot give another number keeps the run drawn last.
        for (int32_t draws = 1;
             distinctNumbers && draws < kMostDrawsPerNumber && listedBefore(b.numbers, h.digits);
             ++draws)
            h = drawRun(b, rules.runLength, draw);
        b.numbers.push_back(std::move(h));
    }
    return b;
}

}  // namespace model
