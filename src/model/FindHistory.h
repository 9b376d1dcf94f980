// The finds of the board in play in the order they were made, so the last one can be taken
// back and brought again, and the board restarted with its digits and numbers kept.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Board.h"
#include "model/Selection.h"

namespace model {

// One find: the list positions it found and the line it left, if the line is still kept.
struct Find {
    std::vector<int32_t> positions;
    std::optional<FoundLine> line;

    bool operator==(const Find&) const = default;
};

class FindHistory {
  public:
    // The history a kept board is taken up with: each kept line, in order, as the find of the
    // found numbers whose ends it joins. Numbers found before their lines were cleared stay
    // found and cannot be taken back.
    static FindHistory ofBoard(const Board& b);

    // The selection that gave `outcome` on the board, with the line kept for it: a find when
    // it found a number, which makes the finds taken back past bringing again. Anything else
    // (a miss, numbers found before) leaves the history as it is.
    void record(const SelectionOutcome& outcome, std::optional<FoundLine> line);

    // The last find can be taken back while the board is not complete: a completed board has
    // been counted and stays as it is.
    bool canUndo(const Board& b) const { return !done_.empty() && !b.complete(); }
    bool canRedo(const Board& b) const { return !undone_.empty() && !b.complete(); }

    // Takes back the last find: its numbers are no longer found, the found count drops by as
    // many, and its line leaves the board. Returns the find taken back, or nothing.
    std::optional<Find> undo(Board& b);
    // Brings back the find taken back last, numbers, count and line. It never completes the
    // board: a find is taken back only from a board not yet complete.
    std::optional<Find> redo(Board& b);
    // Every find removed, the digits, numbers and play time kept: nothing found, no line, no
    // history. A completed board is not restarted; returns whether the board was.
    bool restart(Board& b);

    size_t findsToUndo() const { return done_.size(); }
    size_t findsToRedo() const { return undone_.size(); }

  private:
    std::vector<Find> done_;
    std::vector<Find> undone_;
};

}  // namespace model
