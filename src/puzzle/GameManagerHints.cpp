// Hints: a rewarded advert pays for a line over the first unfound number, shown for 2 seconds.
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
    if (!drawer->hintLines.empty()) HintMark::show(listLabel(*k), drawer->hintLines.back());
    invoke([this] { clearHint(); }, 2.0f);
}

void GameManager::clearHint() {
    if (LineDrawer* drawer = lineDrawer.get()) drawer->removeNewestHintLine();
}
