// Building the board: level parameters, tiles, list labels, and the reset before each fill.
#include <string>

#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "settings.h"
#include "state/PrefKeys.h"

using cin::Preferences;

// Builds the game screen: it works out the board's side, creates the tiles and list labels, and
// then either shows a stored board or fills a new one. onCreate loads the counters and adjusts the
// screen for practice levels. onStart reads the level type, looks for a stored board and calls
// buildBoard, which ends in startBoard. The tile and label lists made here are shared by index
// with filling, matching, hints and resuming.
bool GameManager::hintAdvertPending = false;
int32_t GameManager::selectionEnd = 0;
cin::Ref<GameManager> GameManager::current;

void GameManager::onCreate() {
    // Seeded with 1 on the first run, so the practice caption starts at level 1.
    if (!Preferences::HasKey(PrefKeys::kPracticeLevels))
        Preferences::SetInt(PrefKeys::kPracticeLevels, 1);
    level8x8 = Preferences::GetInt("L8", 1);
    level10x10 = Preferences::GetInt("L10", 1);
    level12x12 = Preferences::GetInt("L12", 1);
    level15x15 = Preferences::GetInt("L15", 1);
    level20x20 = Preferences::GetInt("L20", 1);
    const int32_t practiceLevel = Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
    // Above level 3 the panel, caption and numberCount keep the values they already have.
    if (practiceLevel > 3) return;
    if (cin::Object* box = numberPanel.get()) {
        box->rect.size = {630, 188};
        box->rect.localPosition = {-315, 379, 0};
    }
    if (cin::Text* caption = practiceCaption.get()) {
        caption->text = "Practise Level " + std::to_string(practiceLevel);
        caption->object()->rect.localPosition = {0, 430, 0};
    }
    // Must be set before buildNumberList and fillDigits, which both use it as their count.
    numberCount = 3;
}

void GameManager::onStart() {
    // Sets rows and columns first, since buildBoard and the cell size depend on them.
    readLevelType();
    // Only the screen's single controller takes up a stored board (a second one removes itself).
    keeper_ = !current;
    if (keeper_) resume_ = storedBoard();
    // Remembered now because startBoard, called inside buildBoard, empties resume_.
    const bool resuming = resume_.has_value();
    buildBoard();
    if (cin::Object* board = boardGrid.get())
        if (auto* grid = board->get<cin::GridLayout>()) {
            const int32_t cell = 600 / rows - 2;  // whole units: 98 for 6, 28 for 20
            grid->cellSize = {float(cell), float(cell)};
            // The board must wrap after exactly `row` tiles whatever level type is stored.
            grid->constraint = cin::GridLayout::Constraint::FixedColumnCount;
            grid->constraintCount = rows;
        }
    if (level8x8 <= 3 && level10x10 <= 3 && level12x12 <= 3 && level15x15 <= 3 && level20x20 <= 3)
        if (cin::Object* list = numberList.get())
            if (auto* grid = list->get<cin::GridLayout>()) {
                grid->cellSize = {200, 250};
                grid->childAlignment = cin::Alignment::MiddleCenter;
            }
    rateUsUrl = cin::settings::kStoreUrl;
    // Comes after keeper_ is decided, because that test needs current as it was before this
    // controller was registered.
    cin::scene::keepSingle(current, this);
    // A new board takes the place of any stored one (made for another level, or unreadable).
    if (keeper_ && !resuming) Preferences::DeleteKey(kBoardKey);
}

void GameManager::readLevelType() {
    const int32_t practiceLevel = Preferences::GetInt(PrefKeys::kPracticeLevels, 0);
    const int type = PrefKeys::levelTypeIndex(Preferences::GetString(PrefKeys::kLevelType));
    // An unknown type leaves rows and columns unchanged, even on a practice level.
    if (type < 0) return;
    static constexpr int32_t kSides[5] = {8, 10, 12, 15, 20};
    // Practice overrides the type: "15x15" gives a side of 6 at practice level 2 and 15 at level
    // 4. kSides must stay in the order of levelTypeIndex.
    rows = columns = practiceLevel <= 3 ? 6 : kSides[type];
}

void GameManager::buildBoard() {
    cin::Object* board = boardGrid.get();
    // Without a grid or a tile prefab nothing is built and startBoard is not called.
    if (!board || !tilePrefab) return;
    const int32_t n = rows * columns;
    tiles_.reserve(size_t(n));
    digits_.reserve(size_t(n));
    // The listener holds a weak reference: a tile must never call a controller that has gone.
    // (The controller's object, not the controller: small enough to keep the listener unboxed.)
    const cin::ObjectRef self = object();
    for (int32_t i = 0; i < n; ++i) {
        cin::Object* tile = cin::scene::instantiate(tilePrefab, board);
        tile->rect.localScale = {1, 1, 1};
        tile->setTag("Tile");
        tile->setName("Tile : " + std::to_string(i));
        tile->add<cin::Button>()->onClick.add([self] {
            if (cin::Object* o = self.get())
                if (auto* gm = o->get<GameManager>()) gm->followPointer();
        });
        cin::Object* digit = tile->child(0);
        if (digit) digit->setTag("Unselected");
        tiles_.push_back(tile);
        // A null is stored for a tile without a digit text, so digits_[i] always belongs to
        // tiles_[i].
        digits_.push_back(digit ? digit->get<cin::Text>() : nullptr);
    }
    // The labels must exist before startBoard, which clears them and writes the numbers into them.
    buildNumberList();
    startBoard();
}

void GameManager::buildNumberList() {
    cin::Object* list = numberList.get();
    if (!list || !listLabelPrefab) return;
    for (int32_t k = 0; k < numberCount; ++k) {
        cin::Object* label = cin::scene::instantiate(listLabelPrefab, list);
        label->rect.localScale = {1, 1, 1};
        label->setName("Text : " + std::to_string(k));
        cin::Object* first = label->child(0);
        labels_.push_back(label);
        // Null entries keep labelTexts_ in step with labels_.
        labelTexts_.push_back(first ? first->get<cin::Text>() : nullptr);
    }
}

void GameManager::startBoard() {
    if (cin::Object* popup = wonPopup.get()) popup->setActive(false);
    // The stored value counts completed levels: with 4 completed, this one is 5 and the next is 6.
    level = Preferences::GetInt(Preferences::GetString(PrefKeys::kLevelType), 0) + 1;
    if (cin::Text* t = levelText.get()) t->text = std::to_string(level);
    if (cin::Text* t = nextLevelText.get()) t->text = std::to_string(level + 1);
    // Has to run before the fill: addNumber appends to the number lists, so old entries would
    // otherwise stay in front of the new ones.
    resetBoard();
    if (resume_) {
        showBoard(*resume_);
        // Used once; a later startBoard would fill a new board.
        resume_.reset();
    } else {
        fillDigits();
    }
}

// Returns tiles, labels and number lists to their empty state; the fill or showBoard then gives
// the digits their playing colour.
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
            // This colour is also the state that matchSelection and showHint test, so it must be
            // restored for an entry to be findable.
            t->color = board::kUnfound;
        }
    }
    foundCount = 0;
    numbers.clear();
    numberStarts.clear();
    numberEnds.clear();
}

// An index outside the board gives null, which callers test for instead of checking the range
// themselves.
cin::Object* GameManager::tileAt(int32_t i) const {
    return i >= 0 && size_t(i) < tiles_.size() ? tiles_[size_t(i)] : nullptr;
}

// Null also stands for a tile that has no digit text.
cin::Text* GameManager::digitOf(int32_t i) const {
    return i >= 0 && size_t(i) < digits_.size() ? digits_[size_t(i)] : nullptr;
}

cin::Text* GameManager::listLabel(int32_t k) const {
    return k >= 0 && size_t(k) < labelTexts_.size() ? labelTexts_[size_t(k)] : nullptr;
}
