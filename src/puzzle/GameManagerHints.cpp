// Hints: a rewarded advert pays for a line over the first unfound number, shown for 2 seconds.
#include "ads/AdManager.h"
#include "platform/log.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"

// Asks for a hint advert and, when the hint is due, draws a line over the first list entry still
// in the unfound colour. The line is made in two steps, start then end, and LineDrawer::nextPoint
// must be set before each.
void GameManager::askForHint() {
    // Set before the lookup, so the request stays pending when no advert manager exists.
    hintAdvertPending = true;
    if (AdManager* ads = AdManager::instance())
        ads->showHintAdvert();
    else
        cin::log::write("GameManager: no advert manager on this screen; the hint waits for one");
}

void GameManager::showHint() {
    for (size_t k = 0; k < labelTexts_.size() && k < numberStarts.size(); ++k) {
        cin::Text* label = labelTexts_[k];
        if (!label || label->color != board::kUnfound) continue;
        LineDrawer* drawer = lineDrawer.get();
        cin::Object* from = tileAt(numberStarts[k]);
        cin::Object* to = tileAt(numberEnds[k]);
        // A tap selection in progress is left alone, since the hint overwrites both selection
        // ends.
        if (!awaitingFirstTap || !drawer || !from || !to) return;
        selectionStart = numberStarts[k];
        selectionEnd = numberEnds[k];
        LineDrawer::nextPoint = from->worldPosition();
        drawer->startHintLine();
        LineDrawer::nextPoint = to->worldPosition();
        drawer->endHintLine();
        invoke([this] { clearHint(); }, 2.0f);
        return;
    }
}

void GameManager::clearHint() {
    LineDrawer::removeNewestHintLine();
}
