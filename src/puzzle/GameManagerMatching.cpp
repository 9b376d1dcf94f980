// The match test, level completion and progress, the next board, and the rate-us popup.
#include <string>

#include "menus/EffectPlayer.h"
#include "menus/ReviewPrompt.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "state/PrefKeys.h"

using cin::Preferences;

// Judges a finished selection and carries out what follows from it. matchSelection compares the
// two selected tiles with the ends of every hidden number, then updates the label colours,
// foundCount and the newest line. The find that brings foundCount up to the total sets completed_,
// moves the level counters on and schedules completeLevel, which shows the won popup. A new find
// ends in noteFind, which stores the board.
void GameManager::playEffect(const cin::AudioClip& clip) const {
    // Any stored value but 0 silences the effects; a missing key reads as 0, so sound is on by
    // default.
    if (Preferences::GetInt(PrefKeys::kSound, 0) != 0) return;
    if (EffectPlayer* sfx = EffectPlayer::current.get(); sfx && sfx->source)
        sfx->source->playOneShot(clip);
}

// `diff` is the step of the selection's direction; the end tiles alone decide a match.
void GameManager::matchSelection(int32_t /*diff*/) {
    EffectPlayer* sfx = EffectPlayer::current.get();
    const cin::AudioClip found = sfx ? sfx->foundClip : nullptr;
    const cin::AudioClip wrong = sfx ? sfx->wrongClip : nullptr;
    selectionMatched = false;
    bool removed = false;
    const int32_t before = foundCount;
    int32_t colour = 0;
    for (size_t k = 0; k < labelTexts_.size() && k < numberStarts.size(); ++k) {
        // Both directions count: a number from tile 12 to tile 15 is matched by 12 to 15 and by 15
        // to 12. The loop does not stop at a match, so entries with the same ends are all marked.
        const bool forward = selectionStart == numberStarts[k] && selectionEnd == numberEnds[k];
        const bool backward = selectionStart == numberEnds[k] && selectionEnd == numberStarts[k];
        if (!forward && !backward) continue;
        selectionMatched = true;
        cin::Text* label = labelTexts_[k];
        if (label && label->color == board::kUnfound) {
            playEffect(found);
            ++foundCount;
        } else {
            playEffect(wrong);
            // A number found before: its new line goes, once however many entries it matches.
            if (!removed) LineDrawer::removeNewestLine();
            removed = true;
        }
        if (label) label->color = board::kFound;
        if (k < foundMaterials.size()) lastFoundMaterial = foundMaterials[k];
        colour = int32_t(k);
    }
    // Without completed_, selecting a found number again during the delay before the popup would
    // count the level twice.
    if (foundCount >= int32_t(numbers.size()) && !completed_) {
        completed_ = true;
        Preferences::SetInt(PrefKeys::kPracticeLevels,
                            Preferences::GetInt(PrefKeys::kPracticeLevels, 0) + 1);
        // Read after the increase: finishing with 2 stored gives 3 and sets all five counters to
        // 3, while finishing with 3 stored gives 4 and raises only the counter of the current
        // type.
        const int32_t practiceLevel = Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
        const std::string type = Preferences::GetString(PrefKeys::kLevelType);
        int32_t* counters[5] = {&level8x8, &level10x10, &level12x12, &level15x15, &level20x20};
        const int index = PrefKeys::levelTypeIndex(type);
        if (practiceLevel > 3) {
            // An unknown level type counts as the largest board.
            const size_t i = index < 0 ? 4 : size_t(index);
            *counters[i] += 1;
            Preferences::SetInt(PrefKeys::kLevelCounters[i], *counters[i]);
        } else if (index >= 0) {
            for (size_t i = 0; i < 5; ++i) {
                *counters[i] = practiceLevel;
                Preferences::SetInt(PrefKeys::kLevelCounters[i], practiceLevel);
            }
        }
        invoke([this] { completeLevel(); }, 1.5f);
    }
    if (selectionMatched) {
        LineDrawer::recolourNewestLine(lastFoundMaterial);
    } else {
        playEffect(wrong);
        LineDrawer::removeNewestLine();
    }
    // Comes last because noteFind reads completed_ and the newest line; a repeated number leaves
    // foundCount unchanged and is not recorded again.
    if (foundCount > before) noteFind(colour);
}

void GameManager::completeLevel() {
    const std::string type = Preferences::GetString(PrefKeys::kLevelType);
    // The level type string is itself the key of its count of completed levels, which startBoard
    // reads to number the next one.
    Preferences::SetInt(type, Preferences::GetInt(type, 0) + 1);
    if (ReviewPrompt* review = ReviewPrompt::current.get())
        review->countCompletedLevel();
    else
        cin::log::write(
            "GameManager: no review prompt on this screen; level completion not counted");
    if (EffectPlayer* sfx = EffectPlayer::current.get()) playEffect(sfx->levelCompleteClip);
    if (cin::Object* popup = wonPopup.get()) popup->setActive(true);
}

void GameManager::nextBoard() {
    // The next-board control asks for a new board, never this one again.
    freshOnLeave_ = true;
    cin::scene::load(3);
}

void GameManager::clearAllLines() {
    LineDrawer::clearLines();
    // Emptied before keepBoard, so a board stored here carries no lines; foundCount and the label
    // colours stay as they are.
    foundLines_.clear();
    keepBoard();
}

void GameManager::rateLater() {
    if (cin::Object* popup = rateUsPopup.get()) popup->setActive(false);
}

void GameManager::declineRating() {
    if (cin::Object* popup = rateUsPopup.get()) popup->setActive(false);
}

void GameManager::rateNow() {
    if (cin::Object* popup = rateUsPopup.get()) popup->setActive(false);
    cin::os::openUrl(rateUsUrl);
}
