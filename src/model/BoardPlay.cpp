// Playing a board: a selection between two tiles, the hint's target and the colours of finds.
#include "model/Board.h"

namespace model {

// Gives the digit's value rather than its character, so '7' comes back as 7. An index outside the
// digits gives -1, which no digit can be.
int32_t Board::digitAt(int32_t i) const {
    if (i < 0 || size_t(i) >= digits.size()) return -1;
    return digits[size_t(i)] - '0';
}

SelectionOutcome Board::select(int32_t from, int32_t to) {
    SelectionOutcome out;
    // A step of 0 returns before anything is touched, so the outcome keeps its defaults and has no
    // matches.
    out.step = selectionStep(from, to, side);
    if (out.step == 0) return out;
    // Read before the loop marks numbers, so completesBoard is true only for the selection that
    // finds the last number and not for later ones on a finished board.
    const bool wasComplete = complete();
    bool foundBefore = false;
    for (size_t k = 0; k < numbers.size(); ++k) {
        HiddenNumber& h = numbers[k];
        // The loop runs on after a match, since several numbers can have the same two ends; the
        // colour is then the last match's position.
        if (!h.joinedBy(from, to)) continue;
        out.matches.push_back({int32_t(k), !h.found});
        if (h.found) {
            foundBefore = true;
        } else {
            h.found = true;
            ++foundCount;
        }
        out.colour = int32_t(k);
    }
    if (out.matches.empty())
        out.result = SelectionResult::Miss;
    else
        out.result = foundBefore ? SelectionResult::AlreadyFound : SelectionResult::Found;
    out.completesBoard = !wasComplete && complete();
    return out;
}

std::optional<int32_t> Board::hintTarget() const {
    for (size_t k = 0; k < numbers.size(); ++k)
        if (!numbers[k].found) return int32_t(k);
    return std::nullopt;
}

int32_t Board::colourOfFind(int32_t k) const {
    if (k < 0 || size_t(k) >= numbers.size()) return k;
    const HiddenNumber& h = numbers[size_t(k)];
    // The first kept line that joins the number's ends decides; with none, the position itself
    // serves, as in select.
    for (const FoundLine& l : lines)
        if (h.joinedBy(l.from, l.to)) return l.colour;
    return k;
}

}  // namespace model
