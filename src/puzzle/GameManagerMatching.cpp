// A selection's outcome on the screen: sounds, the line kept or taken back, the list marks, the
// completed board's progress and popup; and the controls of the board.
#include <optional>
#include <string>

#include "menus/ConfirmPopup.h"
#include "menus/EffectPlayer.h"
#include "menus/ReviewPrompt.h"
#include "model/StoreMapping.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "puzzle/BoardColors.h"
#include "puzzle/FoundMark.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/LinePatterns.h"
#include "state/GameStore.h"
#include "state/StoredStatistics.h"

void GameManager::playEffect(const cin::AudioClip& clip) const {
    if (!model::store::soundOn(game_store::preferences())) return;
    if (EffectPlayer* sfx = effects.get(); sfx && sfx->source) sfx->source->playOneShot(clip);
}

void GameManager::checkSelection(int32_t from, int32_t to) {
    showOutcome(board_.select(from, to), from, to);
}

void GameManager::showOutcome(const model::SelectionOutcome& outcome, int32_t from, int32_t to) {
    LineDrawer* drawer = lineDrawer.get();
    using model::SelectionResult;
    if (outcome.result == SelectionResult::NotStraight) {
        if (drawer) drawer->removeNewestLine();
        return;
    }
    EffectPlayer* sfx = effects.get();
    const cin::AudioClip found = sfx ? sfx->foundClip : nullptr;
    const cin::AudioClip wrong = sfx ? sfx->wrongClip : nullptr;
    if (outcome.result == SelectionResult::Miss) {
        playEffect(wrong);
        if (drawer) drawer->removeNewestLine();
        return;
    }
    bool removed = false;
    for (const model::SelectionMatch& m : outcome.matches) {
        if (m.isNew) {
            playEffect(found);
        } else {
            playEffect(wrong);
            // A number found before: its new line goes, once however many entries it matches.
            if (!removed && drawer) drawer->removeNewestLine();
            removed = true;
        }
        if (cin::Text* label = listLabel(m.position)) label->color = board::kFound;
    }
    // A completed board is stored as one change: its progress, its count under its level type,
    // its statistics and its slot are all kept or none is. Only the popup, its sound and the
    // review prompt wait the 1.5 s.
    std::optional<cin::Preferences::Batch> completion;
    if (outcome.completesBoard) {
        completion.emplace();
        model::store::completeBoard(game_store::preferences());
        model::store::countCompletedBoard(game_store::preferences());
        invoke([this] { completeLevel(); }, 1.5f);
    }
    if (drawer && outcome.colour >= 0 && size_t(outcome.colour) < foundMaterials.size()) {
        drawer->recolourNewestLine(foundMaterials[size_t(outcome.colour)]);
        drawer->patternNewestLine(line_patterns::on() ? line_patterns::forColour(outcome.colour)
                                                      : 0);
    }
    bool anyNew = false;
    // Every entry this line found takes the line's colour, the last one matched.
    for (const model::SelectionMatch& m : outcome.matches)
        if (m.isNew) {
            markFound(m.position, outcome.colour);
            anyNew = true;
        }
    if (!anyNew) return;
    std::string name = drawer ? drawer->newestLineName() : std::string();
    if (name.empty()) name = "Line" + std::to_string(drawer ? drawer->linesMade : 0);
    model::FoundLine kept{from, to, outcome.colour, std::move(name)};
    board_.keepLine(kept);
    history_.record(outcome, std::move(kept));
    if (board_.complete()) {
        stored_statistics::recordCompletion(board_.side, board_.secondsPlayed);
        markDailyCompleted();
    }
    keepBoard();
}

void GameManager::markFound(int32_t k, int32_t colour) {
    if (k < 0 || size_t(k) >= labelTexts_.size()) return;
    if (colour < 0 || size_t(colour) >= foundMaterials.size()) return;
    FoundMark::show(labelTexts_[size_t(k)], foundMaterials[size_t(colour)],
                    line_patterns::on() ? line_patterns::forColour(colour) : 0);
}

void GameManager::completeLevel() {
    if (ReviewPrompt* review = reviewPrompt.get())
        review->countCompletedLevel();
    else
        cin::log::write(
            "GameManager: no review prompt on this screen; level completion not counted");
    if (EffectPlayer* sfx = effects.get()) playEffect(sfx->levelCompleteClip);
    if (cin::Object* popup = wonPopup.get()) popup->setActive(true);
}

void GameManager::nextBoard() {
    // The next-board control asks for a new board, never this one again.
    freshOnLeave_ = true;
    cin::scene::load(3);
}

void GameManager::askForNewBoard() {
    ConfirmPopup* confirm = newBoardConfirm.get();
    if (confirm && board_.foundCount > 0 && !board_.complete()) {
        confirm->ask();
        return;
    }
    nextBoard();
}

void GameManager::askToClearLines() {
    ConfirmPopup* confirm = clearConfirm.get();
    if (confirm && !board_.lines.empty() && model::store::confirmClear(game_store::preferences())) {
        confirm->ask();
        return;
    }
    clearAllLines();
}

void GameManager::clearAllLines() {
    if (LineDrawer* drawer = lineDrawer.get()) drawer->clearLines();
    board_.clearLines();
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
    cin::os::openUrl(cin::storeAddress());
}
