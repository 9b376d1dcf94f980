// The board between screens: its lines drawn again when it is taken up, the board kept in the
// store while it is in progress, and the time it has been played.
#include <algorithm>
#include <charconv>
#include <string>

#include "model/StoreMapping.h"
#include "platform/focus.h"
#include "platform/object.h"
#include "platform/time.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/LinePatterns.h"
#include "state/GameStore.h"

namespace {

// Lines are numbered from 0 as they are drawn: a board sees a few dozen, never this many.
constexpr int32_t kMaxLineNumber = 1'000'000;

// The number in a line name "Line<N>", or -1 (also for a number no board reaches, which a stored
// board may hold: its next line's number must not overflow).
int32_t lineNumber(const std::string& name) {
    constexpr std::string_view prefix = "Line";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int32_t n = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && end == last && n <= kMaxLineNumber ? n : -1;
}

}  // namespace

void GameManager::drawFoundLines(const std::vector<model::FoundLine>& lines) {
    LineDrawer* drawer = lineDrawer.get();
    if (!drawer) return;
    int32_t next = drawer->linesMade;
    for (const model::FoundLine& l : lines) {
        if (!tileAt(l.from) || !tileAt(l.to)) continue;
        drawer->createSelectionLine();
        if (!drawer->selectionLine) continue;
        drawer->selectionLine->points = {tileCentre(l.from), tileCentre(l.from)};
        drawer->selectionLine->object()->setName(l.name);
        drawer->endSelectionLine(tileCentre(l.to));
        if (l.colour >= 0 && size_t(l.colour) < foundMaterials.size())
            drawer->recolourNewestLine(foundMaterials[size_t(l.colour)]);
        drawer->patternNewestLine(line_patterns::on() ? line_patterns::forColour(l.colour) : 0);
        next = std::max(next, lineNumber(l.name) + 1);
    }
    // New lines get names of their own.
    drawer->linesMade = next;
}

void GameManager::keepBoard() {
    if (!keeper_) return;
    model::KeyValueStore& store = game_store::preferences();
    if (board_.complete() || freshOnLeave_ || board_.foundCount == 0) {
        model::store::dropBoardInProgress(store, board_.levelType, board_.practiseLevel);
        return;
    }
    model::store::keepBoardInProgress(store, board_);
}

void GameManager::onDestroy() {
    // Stores the seconds played since the last find as well.
    keepBoard();
}

void GameManager::countPlayTime() {
    if (focusedLastFrame_ && !paused_ && !board_.complete())
        board_.secondsPlayed += cin::Time::realDelta();
    focusedLastFrame_ = cin::window::hasFocus();
}
