// The board as a value: taken from the screen, shown on it, kept in the store while it is in
// progress and taken up again when the game screen opens for the same level.
#include <algorithm>
#include <charconv>
#include <string>

#include "menus/BoardStatistics.h"
#include "platform/calendar.h"
#include "platform/focus.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/time.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "state/PrefKeys.h"

using cin::Preferences;

namespace {

// The number in a line name "Line<N>", or -1.
int32_t lineNumber(const std::string& name) {
    constexpr std::string_view prefix = "Line";
    // A bare "Line" has no number and gives -1.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int32_t n = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    // The whole rest of the name must be digits that fit: "Line12" gives 12, "Line12a" gives -1.
    return ec == std::errc() && end == last ? n : -1;
}

}  // namespace

Board GameManager::currentBoard() const {
    Board b;
    b.levelType = levelType_;
    b.practiseLevel = practiceBoards_;
    b.side = rows;
    b.digits.reserve(digits_.size());
    // A tile without exactly one character is kept as '?', so character i still belongs to tile i.
    for (const cin::Text* d : digits_) b.digits += d && d->text.size() == 1 ? d->text[0] : '?';
    b.numbers.reserve(numbers.size());
    for (size_t k = 0; k < numbers.size() && k < numberStarts.size() && k < numberEnds.size();
         ++k) {
        // The label's colour is the only record of whether a number was found; an entry without a
        // label is stored as unfound.
        const cin::Text* label = k < labelTexts_.size() ? labelTexts_[k] : nullptr;
        b.numbers.push_back(
            {numbers[k], numberStarts[k], numberEnds[k], label && label->color != board::kUnfound});
    }
    b.lines = foundLines_;
    b.foundCount = foundCount;
    b.secondsPlayed = secondsPlayed_;
    return b;
}

void GameManager::showBoard(const Board& b) {
    practiceBoards_ = b.practiseLevel;
    levelType_ = b.levelType;
    for (size_t i = 0; i < digits_.size() && i < b.digits.size(); ++i)
        if (cin::Text* digit = digits_[i]) {
            digit->text.assign(1, b.digits[i]);
            digit->color = board::kDigit;
            digit->object()->rect.localScale = {1, 1, 1};
        }
    // The lists are refilled before showNumberList, which copies their text into the labels.
    numbers.clear();
    numberStarts.clear();
    numberEnds.clear();
    for (const HiddenNumber& h : b.numbers) {
        numbers.push_back(h.digits);
        numberStarts.push_back(h.start);
        numberEnds.push_back(h.end);
    }
    showNumberList();
    for (size_t k = 0; k < b.numbers.size() && k < labelTexts_.size(); ++k)
        if (cin::Text* label = labelTexts_[k])
            label->color = b.numbers[k].found ? board::kFound : board::kUnfound;
    foundCount = b.foundCount;
    foundLines_ = b.lines;
    secondsPlayed_ = b.secondsPlayed;
    // Lines join tile centres, which the layout places once the screen has started.
    if (!b.lines.empty()) invoke([this, lines = b.lines] { drawFoundLines(lines); }, 0.0f);
}

// Replays each stored line through the drawer as if it had just been selected, then gives it its
// old name and colour.
void GameManager::drawFoundLines(const std::vector<FoundLine>& lines) {
    LineDrawer* drawer = lineDrawer.get();
    if (!drawer) return;
    // Tracked apart from linesMade, which endSelectionLine raises for each line drawn here.
    int32_t next = drawer->linesMade;
    for (const FoundLine& l : lines) {
        const cin::Object* from = tileAt(l.from);
        const cin::Object* to = tileAt(l.to);
        if (!from || !to) continue;
        // Called directly because startSelectionLine does nothing unless the pointer has just gone
        // down.
        drawer->createSelectionLine();
        if (!drawer->selectionLine) continue;
        const cin::Vec3 a = from->worldPosition();
        // Both points start on the first tile; endSelectionLine then moves the second to
        // nextPoint.
        drawer->selectionLine->points = {cin::Vec3{a.x, a.y, 0}, cin::Vec3{a.x, a.y, 0}};
        drawer->selectionLine->object()->setName(l.name);
        LineDrawer::nextPoint = to->worldPosition();
        drawer->endSelectionLine();
        if (l.colour >= 0 && size_t(l.colour) < foundMaterials.size())
            LineDrawer::recolourNewestLine(foundMaterials[size_t(l.colour)]);
        // With linesMade at 0 and stored lines Line0 and Line4, next becomes 5. A name that cannot
        // be read yields 0 here and changes nothing.
        next = std::max(next, lineNumber(l.name) + 1);
    }
    // New lines get names of their own.
    drawer->linesMade = next;
}

// Gives the stored board only if it can be read and was made for the level about to be played; in
// the other cases onStart deletes the key once a new board is built.
std::optional<Board> GameManager::storedBoard() const {
    if (!Preferences::HasKey(kBoardKey)) return std::nullopt;
    std::string why;
    std::optional<Board> b = Board::fromJson(Preferences::GetString(kBoardKey), why);
    if (!b) {
        cin::log::write("GameManager: ignored the stored board in progress (" + why +
                        "); a new board takes its place");
        return std::nullopt;
    }
    const std::string type = Preferences::GetString(PrefKeys::kLevelType);
    const int32_t practiceLevel = Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
    if (!b->madeFor(type, practiceLevel)) return std::nullopt;
    return b;
}

void GameManager::keepBoard() {
    // Only the controller that took up the store may change it; a second one being removed must
    // not overwrite or delete the board.
    if (!keeper_) return;
    // A finished board, one being left for a fresh one, or one with no finds is not worth
    // resuming, so its key is deleted rather than left with old contents.
    if (completed_ || freshOnLeave_ || foundCount == 0) {
        Preferences::DeleteKey(kBoardKey);
        return;
    }
    Preferences::SetString(kBoardKey, currentBoard().toJson());
}

void GameManager::noteFind(int32_t colour) {
    std::string name;
    if (!LineDrawer::selectionLinesShown.empty())
        if (const cin::LineRenderer* l = LineDrawer::selectionLinesShown.back().get())
            name = l->object()->name();
    // Without a live newest line, the name is built from the drawer's counter, or is Line0 when
    // there is no drawer.
    if (name.empty())
        name = "Line" + std::to_string(lineDrawer.get() ? lineDrawer.get()->linesMade : 0);
    foundLines_.push_back({selectionStart, selectionEnd, colour, name});
    // Reached once per board: matchSelection calls this only for a new find, and completed_ is set
    // by the find that finishes the board.
    if (completed_) BoardStatistics::recordCompletion(rows, secondsPlayed_, cin::calendar::today());
    keepBoard();
}

void GameManager::onDestroy() {
    // Stores the seconds played since the last find as well.
    keepBoard();
}

void GameManager::countPlayTime() {
    // The delta covers the time since the last frame, so it counts only if the window had focus
    // then; time spent away is not added on return.
    if (focusedLastFrame_ && !completed_) secondsPlayed_ += cin::Time::realDelta();
    focusedLastFrame_ = cin::window::hasFocus();
}
