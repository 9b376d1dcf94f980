// Hints: a rewarded advert pays for a line over the first unfound number, shown for 2 seconds.
#include "ads/AdManager.h"
#include "platform/log.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"

void GameManager::Hint() {
    hintVidAd = true;
    if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardedAd();
    else
        cin::log::write("GameManager: no advert manager on this screen; the hint waits for one");
}

void GameManager::HintReward() {
    for (size_t k = 0; k < labelTexts_.size() && k < figSPos.size(); ++k) {
        cin::Text* label = labelTexts_[k];
        if (!label || label->color != board::kUnfound) continue;
        LineDrawer* drawer = ld.get();
        cin::Object* from = tileAt(figSPos[k]);
        cin::Object* to = tileAt(figEPos[k]);
        if (!first_click || !drawer || !from || !to) return;
        f_pos = figSPos[k];
        s_pos = figEPos[k];
        LineDrawer::mPos = from->worldPosition();
        drawer->DrawLineHint();
        LineDrawer::mPos = to->worldPosition();
        drawer->DrawLine4();
        invoke([this] { ClearHint(); }, 2.0f);
        return;
    }
}

void GameManager::ClearHint() {
    LineDrawer::removeNewestHintLine();
}
