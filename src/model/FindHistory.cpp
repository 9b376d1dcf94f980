// Taking finds back and bringing them again on the board in play, counting each number once.
#include "model/FindHistory.h"

#include <algorithm>

namespace model {

FindHistory FindHistory::ofBoard(const Board& b) {
    FindHistory h;
    for (const FoundLine& line : b.lines) {
        Find f;
        // One line can stand for several numbers with the same ends, so all of them go into one
        // find and are taken back together.
        for (size_t k = 0; k < b.numbers.size(); ++k)
            if (b.numbers[k].found && b.numbers[k].joinedBy(line.from, line.to))
                f.positions.push_back(int32_t(k));
        f.line = line;
        // A line that joins no found number makes no find, so undo always has at least one
        // position to work from.
        if (!f.positions.empty()) h.done_.push_back(std::move(f));
    }
    return h;
}

void FindHistory::record(const SelectionOutcome& outcome, std::optional<FoundLine> line) {
    if (outcome.result != SelectionResult::Found) return;
    Find f;
    // Only the numbers this selection turned to found are kept, because undo clears exactly these
    // positions.
    for (const SelectionMatch& m : outcome.matches)
        if (m.isNew) f.positions.push_back(m.position);
    if (f.positions.empty()) return;
    f.line = std::move(line);
    done_.push_back(std::move(f));
    // Reached only once a new find is stored; a miss or a repeat has returned above and leaves
    // redo available.
    undone_.clear();
}

std::optional<Find> FindHistory::undo(Board& b) {
    if (!canUndo(b)) return std::nullopt;
    // The find is moved out before pop_back destroys its place in the list.
    Find f = std::move(done_.back());
    done_.pop_back();
    // Only what the find changed is taken back, so the count never drops twice for a number.
    std::vector<int32_t> takenBack;
    for (const int32_t k : f.positions) {
        if (k < 0 || size_t(k) >= b.numbers.size() || !b.numbers[size_t(k)].found) continue;
        b.numbers[size_t(k)].found = false;
        --b.foundCount;
        takenBack.push_back(k);
    }
    // Narrowed to what really changed, so that redo raises the count by the same amount.
    f.positions = std::move(takenBack);
    if (f.line) {
        const auto it = std::find(b.lines.begin(), b.lines.end(), *f.line);
        if (it != b.lines.end())
            b.lines.erase(it);
        else
            f.line.reset();  // cleared before: nothing to bring back either
    }
    // Copied, not moved, because the same find is also returned to the caller.
    undone_.push_back(f);
    return f;
}

std::optional<Find> FindHistory::redo(Board& b) {
    if (!canRedo(b)) return std::nullopt;
    Find f = std::move(undone_.back());
    undone_.pop_back();
    std::vector<int32_t> brought;
    for (const int32_t k : f.positions) {
        // Skips numbers already found, so foundCount keeps matching the found flags.
        if (k < 0 || size_t(k) >= b.numbers.size() || b.numbers[size_t(k)].found) continue;
        b.numbers[size_t(k)].found = true;
        ++b.foundCount;
        brought.push_back(k);
    }
    f.positions = std::move(brought);
    if (f.line) b.keepLine(*f.line);
    // Goes back on done_ without clearing undone_, unlike record, so several finds can be brought
    // back one after another, the last taken back first.
    done_.push_back(f);
    return f;
}

bool FindHistory::restart(Board& b) {
    if (b.complete()) return false;
    // Flags, count, lines and both lists are reset together; a find left in the history would
    // refer to lines and numbers the board no longer shows as found.
    for (HiddenNumber& h : b.numbers) h.found = false;
    b.foundCount = 0;
    b.clearLines();
    done_.clear();
    undone_.clear();
    return true;
}

}  // namespace model
