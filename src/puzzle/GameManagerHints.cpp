// Hints: a rewarded advert pays for a line over the first unfound number, shown for 2 seconds
// once the board can be seen.
#include "platform/input.h"
#include "puzzle/GameManager.h"
#include "puzzle/HintMark.h"
#include "puzzle/LineDrawer.h"

void GameManager::showHint() {
    const std::optional<int32_t> k = board_.hintTarget();
    LineDrawer* drawer = lineDrawer.get();
    if (!k || !awaitingFirstTap_ || !drawer) return;
    const model::HiddenNumber& number = board_.numbers[size_t(*k)];
    if (!tileAt(number.start) || !tileAt(number.end)) return;
    drawer->drawHintLine(tileCentre(number.start), tileCentre(number.end));
    ++board_.hintsShown;
    if (!drawer->hintLines.empty()) HintMark::show(listLabel(*k), drawer->hintLines.back());
    invoke([this] { clearHint(); }, 2.0f);
}

bool GameManager::boardCovered() const {
    // Whatever shows in front of the board takes the keys: a popup, a notice, the advert. The
    // board's own selection anchor takes them too, and covers nothing.
    const cin::Object* owner = cin::input::keyOwner();
    const cin::Object* board = boardGrid.get();
    for (const cin::Object* o = owner; o; o = o->parent())
        if (o == board) return false;
    return owner != nullptr;
}

void GameManager::hintEarned() {
    hintWaiting_ = true;
    showWaitingHint();
}

void GameManager::showWaitingHint() {
    if (!hintWaiting_ || boardCovered()) return;
    hintWaiting_ = false;
    showHint();
}

void GameManager::clearHint() {
    if (LineDrawer* drawer = lineDrawer.get()) drawer->removeNewestHintLine();
}
