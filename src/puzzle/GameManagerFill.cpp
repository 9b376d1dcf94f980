// The digit fill: every tile gets a digit drawn by its level type's rule and its place on the
// board.
#include <span>
#include <string>

#include "platform/preferences.h"
#include "platform/random.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "state/PrefKeys.h"

using cin::Random::Range;

namespace {

// One bound of a digit range: fixed, or itself drawn as Range(lo, hi).
struct Bound {
    int32_t lo;
    int32_t hi;
    bool drawn;
    int32_t value() const { return drawn ? Range(lo, hi) : lo; }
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
int32_t drawByTable(std::span<const Row> table, int32_t i, int32_t n) {
    for (const Row& r : table)
        if (i <= n - r.fromEnd) {
            const int32_t lo = r.low.value();
            const int32_t hi = r.high.value();
            return Range(lo, hi);
        }
    return 0;  // not reached: the last row covers every index below n
}

// The same rule for every tile: small digits most often, never above 6.
int32_t drawSpread() {
    const int32_t c = Range(0, 7);
    const int32_t d = Range(0, c);
    const int32_t e = Range(c + 1, 9);
    const int32_t f = Range(c + 1, e);
    return Range(d, f);
}

// Which rule draws a board's digits, decided once per board rather than once per tile.
enum class DigitRule { Practice, EightByEight, TenByTen, Spread, KeepLast };

DigitRule ruleFor(int32_t practiceBoards, const std::string& levelType) {
    if (practiceBoards <= 3) return DigitRule::Practice;
    if (levelType == "8x8") return DigitRule::EightByEight;
    if (levelType == "10x10") return DigitRule::TenByTen;
    if (levelType == "12x12" || levelType == "15x15" || levelType == "20x20")
        return DigitRule::Spread;
    // Any other level type draws nothing: the tile shows the digit drawn last.
    return DigitRule::KeepLast;
}

int32_t drawDigit(DigitRule rule, int32_t i, int32_t n, int32_t last) {
    switch (rule) {
        case DigitRule::Practice:
            return drawByTable(kPractice, i, n);
        case DigitRule::EightByEight:
            return drawByTable(k8x8, i, n);
        case DigitRule::TenByTen:
            return drawByTable(k10x10, i, n);
        case DigitRule::Spread:
            return drawSpread();
        case DigitRule::KeepLast:
            break;
    }
    return last;
}

}  // namespace

void GameManager::fillDigits() {
    // Nothing writes these keys during the fill, so they are read once per board.
    practiceBoards_ = cin::Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
    levelType_ = cin::Preferences::GetString(PrefKeys::kLevelType);
    const DigitRule rule = ruleFor(practiceBoards_, levelType_);
    const int32_t n = int32_t(tiles_.size());
    for (int32_t i = 0; i < n; ++i) {
        lastDigit = drawDigit(rule, i, n, lastDigit);
        if (cin::Text* digit = digits_[size_t(i)]) {
            digit->text = std::to_string(lastDigit);
            digit->color = board::kDigit;
            digit->object()->rect.localScale = {1, 1, 1};
        }
    }
    const int32_t length = practiceBoards_ <= 3 ? 5 : 6;
    for (int32_t k = 0; k < numberCount; ++k) {
        const int32_t direction = Range(0, 4);
        placeNumber(direction, length);
    }
    showNumberList();
}
