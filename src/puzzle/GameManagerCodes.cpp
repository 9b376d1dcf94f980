// The board's code and day: a new board made from a code drawn from the game's draws or chosen
// on the level chooser, a completed daily board marked by its own day, and the result to share.
#include <string>

#include "model/BoardCode.h"
#include "model/SharedResult.h"
#include "model/StoreMapping.h"
#include "platform/calendar.h"
#include "platform/clipboard.h"
#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/share.h"
#include "puzzle/GameManager.h"
#include "puzzle/WorldRandomDraw.h"
#include "state/GameStore.h"

std::optional<model::Board> GameManager::takeChosenBoard(const model::Progress& progress) {
    // The practice boards come first: a board chosen meanwhile waits for the first board after.
    if (progress.practice()) return std::nullopt;
    model::KeyValueStore& store = game_store::preferences();
    std::string why;
    std::optional<model::store::NextBoard> next = model::store::takeNextBoard(store, why);
    if (!why.empty())
        cin::log::write("GameManager: ignored the board chosen (" + cin::log::excerpt(why) + ")");
    if (!next) return std::nullopt;
    if (next->code.levelType != progress.levelType) {
        cin::log::write("GameManager: ignored the board chosen (it is a " +
                        cin::log::excerpt(next->code.levelType) + " board, and " +
                        progress.levelType + " is played)");
        return std::nullopt;
    }
    model::Board b = model::boardFromCode(next->code, progress.practiseLevels);
    b.dailyDay = next->dailyDay;
    return b;
}

model::Board GameManager::makeNewBoard(const model::Progress& progress) {
    model::KeyValueStore& store = game_store::preferences();
    WorldRandomDraw draw;
    // A code names a board whose numbers are each listed once; practice boards and the boards
    // made with numbers listed as drawn have none.
    const bool coded = !progress.practice() && model::levelTypeIndex(progress.levelType) >= 0 &&
                       model::store::distinctNumbers(store);
    if (!coded)
        return model::Board::make(progress.levelType, progress.practiseLevels, draw,
                                  model::store::distinctNumbers(store));
    const uint32_t seed = model::drawBoardSeed(draw);
    return model::boardFromCode({progress.levelType, seed}, progress.practiseLevels);
}

void GameManager::markDailyCompleted() {
    if (!board_.dailyDay) return;
    std::string why;
    model::store::completeDailyBoard(game_store::preferences(), *board_.dailyDay, board_.levelType,
                                     cin::calendar::today(), why);
    if (!why.empty())
        cin::log::write("GameManager: the stored daily boards were unreadable (" +
                        cin::log::excerpt(why) + "); this board starts a new record");
}

std::string GameManager::resultText() const {
    model::SharedResult result;
    result.dailyDay = board_.dailyDay;
    result.levelType = board_.levelType;
    result.seconds = board_.secondsPlayed;
    result.hintsUsed = board_.hintsShown;
    result.code = board_.code.value_or("");
    return model::shareText(result);
}

void GameManager::shareResult() {
    const std::string text = resultText();
    cin::clipboard::setText(text);
    cin::ShareRequest request;
    request.SetSubject("Cindralo").SetText(text);
    request.Share();
}
