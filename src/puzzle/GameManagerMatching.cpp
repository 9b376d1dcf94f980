// The match test, level completion and progress, the next board, and the rate-us popup.
#include <string>

#include "menus/ReviewIAP.h"
#include "menus/SfxManager.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "state/PrefKeys.h"

using cin::Preferences;

void GameManager::playEffect(const cin::AudioClip& clip) const {
    if (Preferences::GetInt(PrefKeys::Sound, 0) != 0) return;
    if (SfxManager* sfx = SfxManager::sfxm.get(); sfx && sfx->audiosource)
        sfx->audiosource->playOneShot(clip);
}

// `diff` is the step of the selection's direction; the end tiles alone decide a match.
void GameManager::Check(int32_t /*diff*/) {
    SfxManager* sfx = SfxManager::sfxm.get();
    const cin::AudioClip found = sfx ? sfx->audioSound : nullptr;
    const cin::AudioClip wrong = sfx ? sfx->wrongSelection : nullptr;
    matched = false;
    bool removed = false;
    for (size_t k = 0; k < labelTexts_.size() && k < figSPos.size(); ++k) {
        const bool forward = f_pos == figSPos[k] && s_pos == figEPos[k];
        const bool backward = f_pos == figEPos[k] && s_pos == figSPos[k];
        if (!forward && !backward) continue;
        matched = true;
        cin::Text* label = labelTexts_[k];
        if (label && label->color == board::kUnfound) {
            playEffect(found);
            ++count;
        } else {
            playEffect(wrong);
            // A number found before: its new line goes, once however many entries it matches.
            if (!removed) LineDrawer::removeNewestLine();
            removed = true;
        }
        if (label) label->color = board::kFound;
        if (k < mat.size()) clrh = mat[k];
    }
    if (count >= int32_t(figures.size()) && !completed_) {
        completed_ = true;
        Preferences::SetInt(PrefKeys::PractiseLevels,
                            Preferences::GetInt(PrefKeys::PractiseLevels, 0) + 1);
        const int32_t practise = Preferences::GetInt(PrefKeys::PractiseLevels, 0);
        const std::string type = Preferences::GetString(PrefKeys::LevelType);
        int32_t* counters[5] = {&L8x8, &L10x10, &L12x12, &L15x15, &L20x20};
        const int index = PrefKeys::levelTypeIndex(type);
        if (practise > 3) {
            // An unknown level type counts as the largest board.
            const size_t i = index < 0 ? 4 : size_t(index);
            *counters[i] += 1;
            Preferences::SetInt(PrefKeys::kLevelCounters[i], *counters[i]);
        } else if (index >= 0) {
            for (size_t i = 0; i < 5; ++i) {
                *counters[i] = practise;
                Preferences::SetInt(PrefKeys::kLevelCounters[i], practise);
            }
        }
        invoke([this] { LevelComplate(); }, 1.5f);
    }
    if (matched) {
        LineDrawer::recolourNewestLine(clrh);
    } else {
        playEffect(wrong);
        LineDrawer::removeNewestLine();
    }
}

void GameManager::LevelComplate() {
    const std::string type = Preferences::GetString(PrefKeys::LevelType);
    Preferences::SetInt(type, Preferences::GetInt(type, 0) + 1);
    if (ReviewIAP* review = ReviewIAP::rvi.get())
        review->ReviewC();
    else
        cin::log::write(
            "GameManager: no review prompt on this screen; level completion not counted");
    if (SfxManager* sfx = SfxManager::sfxm.get()) playEffect(sfx->LevelCompleteSound);
    if (cin::Object* popup = won_popup.get()) popup->setActive(true);
}

void GameManager::sceneRefresh() {
    cin::scene::load(3);
}

void GameManager::ClearLines() {
    LineDrawer::clearLines();
}

void GameManager::Later() {
    if (cin::Object* popup = rateus_popup.get()) popup->setActive(false);
}

void GameManager::NoThanks() {
    if (cin::Object* popup = rateus_popup.get()) popup->setActive(false);
}

void GameManager::RateUs() {
    if (cin::Object* popup = rateus_popup.get()) popup->setActive(false);
    cin::os::openUrl(rateUsUrl);
}
