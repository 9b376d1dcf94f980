// Building the game screen's board: the level's figures, the tiles and list labels, and the board
// in play shown on them.
#include <algorithm>
#include <string>

#include "model/StoreMapping.h"
#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "state/GameStore.h"

bool GameManager::hintAdvertPending = false;
cin::Ref<GameManager> GameManager::current;

void GameManager::onCreate() {
    model::KeyValueStore& store = game_store::preferences();
    model::store::startPractice(store);
    const model::Progress progress = model::store::readProgress(store);
    rules_ = progress.rules();
    if (!progress.practice()) return;
    if (cin::Object* box = numberPanel.get()) {
        box->rect.size = {630, 188};
        box->rect.localPosition = {-315, 379, 0};
    }
    if (cin::Text* caption = practiceCaption.get()) {
        caption->text = "Practise Level " + std::to_string(progress.practiseLevels);
        caption->object()->rect.localPosition = {0, 430, 0};
    }
}

void GameManager::onStart() {
    model::KeyValueStore& store = game_store::preferences();
    const model::Progress progress = model::store::readProgress(store);
    rules_ = progress.rules();
    // Only the screen's single controller takes up a stored board (a second one removes itself).
    keeper_ = !current;
    std::optional<model::Board> stored;
    if (keeper_) {
        std::string why;
        stored = model::store::readBoardInProgress(store, progress.levelType,
                                                   progress.practiseLevels, why);
        if (!why.empty())
            cin::log::write("GameManager: ignored the stored board in progress (" +
                            cin::log::excerpt(why) + "); a new board takes its place");
    }
    std::optional<model::Board> chosen;
    if (keeper_) chosen = takeChosenBoard(progress);
    // The board chosen again while it is kept in progress (the same code, the same day) is
    // taken up where it was left.
    if (chosen && stored && stored->code == chosen->code && stored->dailyDay == chosen->dailyDay)
        chosen.reset();
    if (chosen) stored.reset();
    const bool resuming = stored.has_value();
    if (resuming)
        board_ = std::move(*stored);
    else
        board_ = chosen ? std::move(*chosen) : makeNewBoard(progress);
    // A board taken up can take back the finds whose lines it kept.
    history_ = model::FindHistory::ofBoard(board_);
    if (LineDrawer* drawer = lineDrawer.get()) drawer->lineWidth = rules_.lineWidth;
    buildBoard();
    buildNumberList();
    if (cin::Object* popup = wonPopup.get()) popup->setActive(false);
    if (cin::Text* t = levelText.get()) t->text = std::to_string(progress.levelShown());
    if (cin::Text* t = nextLevelText.get()) t->text = std::to_string(progress.levelShown() + 1);
    startBoard();
    shapeGrids();
    if (progress.countersInPractice())
        if (cin::Object* list = numberList.get())
            if (auto* grid = list->get<cin::GridLayout>()) {
                grid->cellSize = {200, 250};
                grid->childAlignment = cin::Alignment::MiddleCenter;
            }
    cin::scene::keepSingle(current, this);
    // A new board takes the place of the one kept for its level (made for another practice
    // board, or unreadable); the other levels keep theirs.
    if (keeper_ && !resuming)
        model::store::dropBoardInProgress(store, progress.levelType, progress.practiseLevels);
}

void GameManager::shapeGrids() {
    cin::Object* board = boardGrid.get();
    auto* grid = board ? board->get<cin::GridLayout>() : nullptr;
    if (!grid) return;
    const auto cell = float(rules_.squareCell());
    grid->cellSize = {cell, cell};
    // The board must wrap after exactly `side` tiles whatever level type is stored.
    grid->constraint = cin::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = rules_.side;
}

void GameManager::buildBoard() {
    cin::Object* board = boardGrid.get();
    if (!board || !tilePrefab) return;
    const int32_t n = board_.tileCount();
    tiles_.reserve(size_t(n));
    digits_.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        cin::Object* tile = cin::scene::instantiate(tilePrefab, board);
        tile->rect.localScale = {1, 1, 1};
        tile->setTag("Tile");
        tile->setName("Tile : " + std::to_string(i));
        // The button makes a pressed tile the selected control; the press, drag and release
        // themselves are followed once a frame by followPointer.
        tile->add<cin::Button>();
        cin::Object* digit = tile->child(0);
        if (digit) digit->setTag("Unselected");
        tiles_.push_back(tile);
        digits_.push_back(digit ? digit->get<cin::Text>() : nullptr);
    }
}

void GameManager::buildNumberList() {
    cin::Object* list = numberList.get();
    if (!list || !listLabelPrefab) return;
    for (int32_t k = 0; k < rules_.numberCount; ++k) {
        cin::Object* label = cin::scene::instantiate(listLabelPrefab, list);
        label->rect.localScale = {1, 1, 1};
        label->setName("Text : " + std::to_string(k));
        cin::Object* first = label->child(0);
        labels_.push_back(label);
        labelTexts_.push_back(first ? first->get<cin::Text>() : nullptr);
    }
}

void GameManager::startBoard() {
    resetBoard();
    showDigits();
    showNumberList();
    for (size_t k = 0; k < board_.numbers.size(); ++k)
        if (board_.numbers[k].found) markFound(int32_t(k), board_.colourOfFind(int32_t(k)));
    // Lines join tile centres, which the layout places once the screen has started.
    if (!board_.lines.empty())
        invoke([this, lines = board_.lines] { drawFoundLines(lines); }, 0.0f);
}

void GameManager::resetBoard() {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        cin::Object* tile = tiles_[i];
        if (auto* picture = tile->get<cin::Image>()) picture->color = board::kTileClear;
        tile->setTag("Tile");
        if (cin::Text* digit = digits_[i]) {
            digit->color = board::kDigitReset;
            digit->object()->setTag("Unselected");
        }
    }
    for (size_t k = 0; k < labels_.size(); ++k) {
        labels_[k]->rect.localScale = {1, 1, 1};
        if (cin::Text* t = labelTexts_[k]) {
            t->text.clear();
            t->color = board::kUnfound;
        }
    }
}

void GameManager::showDigits() {
    for (size_t i = 0; i < digits_.size() && i < board_.digits.size(); ++i)
        if (cin::Text* digit = digits_[i]) {
            digit->text.assign(1, board_.digits[i]);
            digit->color = board::kDigit;
            digit->object()->rect.localScale = {1, 1, 1};
        }
}

void GameManager::showNumberList() {
    for (size_t k = 0; k < labels_.size() && k < board_.numbers.size(); ++k) {
        labels_[k]->rect.localScale = {1, 1, 1};
        if (cin::Text* t = labelTexts_[k]) {
            t->text = board_.numbers[k].digits;
            t->color = board_.numbers[k].found ? board::kFound : board::kUnfound;
        }
    }
}

// An index outside the board gives null, which callers test for instead of checking the range
// themselves.
cin::Object* GameManager::tileAt(int32_t i) const {
    return i >= 0 && size_t(i) < tiles_.size() ? tiles_[size_t(i)] : nullptr;
}

cin::Text* GameManager::listLabel(int32_t k) const {
    return k >= 0 && size_t(k) < labelTexts_.size() ? labelTexts_[size_t(k)] : nullptr;
}

int32_t GameManager::indexOf(const cin::Object* tile) const {
    const auto it = std::find(tiles_.begin(), tiles_.end(), tile);
    return it == tiles_.end() ? -1 : int32_t(it - tiles_.begin());
}

cin::Vec3 GameManager::tileCentre(int32_t i) const {
    const cin::Object* t = tileAt(i);
    if (!t) return {};
    const cin::Vec3 p = t->worldPosition();
    return {p.x, p.y, 0};
}
