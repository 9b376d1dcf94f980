// The game screen's controller: where the screen meets the model. It shows the board in play on
// the tiles and the number list, turns presses, drags, keys and rewards into tile indices for the
// board, and turns the board's answers into lines, marks, sounds and the stored progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/FindHistory.h"
#include "model/LevelRules.h"
#include "model/Progress.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/ui.h"

class AdManager;
class ConfirmPopup;
class EffectPlayer;
class LineDrawer;
class ReviewPrompt;

class GameManager : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::ObjectRef boardGrid;     // the board: a grid whose children are the tiles
    cin::Prefab tilePrefab;       // the tile template
    cin::ObjectRef numberList;    // the number list: a grid of list labels
    cin::Prefab listLabelPrefab;  // the list-label template (first child carries the text)
    cin::ObjectRef numberPanel;   // the panel framing the number list
    cin::Ref<cin::Text> practiceCaption;
    cin::Ref<cin::Text> levelText;
    cin::Ref<cin::Text> nextLevelText;
    std::vector<cin::Material> foundMaterials;  // found-line material per list position
    cin::ObjectRef wonPopup;
    cin::ObjectRef rateUsPopup;
    cin::Ref<LineDrawer> lineDrawer;
    cin::Ref<EffectPlayer> effects;          // the screen's sound effects
    cin::Ref<ReviewPrompt> reviewPrompt;     // counts completed levels for the review request
    cin::Ref<AdManager> adverts;             // shows the rewarded advert that pays for a hint
    cin::Ref<ConfirmPopup> clearConfirm;     // asks before found lines are cleared
    cin::Ref<ConfirmPopup> newBoardConfirm;  // asks before a board with finds is left

    // True while a hint advert has been asked for and its reward not yet delivered. Class-wide
    // because the request outlives nothing but the screen: a reward that arrives for a hint
    // asked on an earlier board still finds it set.
    static bool hintAdvertPending;
    // The screen's one controller: a second controller on a screen removes itself at start-up
    // and leaves the board to this one, which is why the slot is class-wide.
    static cin::Ref<GameManager> current;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override {
        countPlayTime();
        showWaitingHint();
        followPointer();
    }
    // Leaving the screen or closing the game keeps a board in progress.
    void onDestroy() override;

    // --- handlers bound to the screen's controls
    void nextBoard();
    // The clear control: with found lines on the board it asks first (unless the store says
    // not to), and clears at once otherwise.
    void askToClearLines();
    void clearAllLines();
    void askForHint();
    // A new board of the same size; with finds on this one it asks first.
    void askForNewBoard();

    // --- taking finds back, mapped in GameManagerFinds.cpp
    // Takes back the last find: its line goes, its entries are no longer marked.
    void undoFind();
    // Brings back the find taken back last, line and marks.
    void redoFind();
    // Every find removed, the digits and numbers kept.
    void restartBoard();
    const model::FindHistory& history() const { return history_; }

    // While paused the board is hidden and its time does not count.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void rateLater();
    void declineRating();
    void rateNow();
    // The won popup's share control: the result as plain text through the share sheet and the
    // clipboard.
    void shareResult();
    // "Cindralo daily 2027-01-02 10x10 · 3:12 · no hints · code 10-X46MYD-B" for this board.
    std::string resultText() const;

    // --- the player's input, as tile indices
    // The main loop of play: a press, drag and release of the pointer over the tiles.
    void followPointer();
    // The pointer entered the tile object `tile` (a drag that is not straightened ends on the
    // last one entered).
    void pointerEntered(const cin::Object* tile);
    // A selection starts on tile `tile`: its line starts and ends there.
    void beginSelection(int32_t tile);
    // The selection in progress ends on tile `tile` and is tested.
    void endSelection(int32_t tile);
    // Two-tap selection: the first tap marks the start, the second ends it there (no tile calls
    // it).
    void tapSelect(int32_t tile);

    // --- the advert's reward
    // A paid hint: shown at once, or as soon as nothing covers the board any more.
    void hintEarned();
    // A line over the first number not yet found, for 2 seconds.
    void showHint();
    void clearHint();

    // The board in play and the figures of its level.
    const model::Board& board() const { return board_; }
    const model::LevelRules& rules() const { return rules_; }
    int32_t side() const { return rules_.side; }
    // The tile with index `i` on this board, or nullptr.
    cin::Object* tileAt(int32_t i) const;
    // The text of list label `k`, or nullptr.
    cin::Text* listLabel(int32_t k) const;

  private:
    // --- the board's code and day (GameManagerCodes.cpp)
    // The board chosen on the level chooser or the command line for this screen, taken once.
    std::optional<model::Board> takeChosenBoard(const model::Progress& progress);
    // A new board: after the practice, the one a code drawn from the game's draws names.
    model::Board makeNewBoard(const model::Progress& progress);
    // A completed daily board is marked under its own day, whatever the date is now.
    void markDailyCompleted();

    // --- building and showing the board
    void buildBoard();
    void buildNumberList();
    void startBoard();
    void resetBoard();
    void showDigits();
    void showNumberList();
    void shapeGrids();

    // --- selection and its outcome
    void checkSelection(int32_t from, int32_t to);
    void showOutcome(const model::SelectionOutcome& outcome, int32_t from, int32_t to);
    void completeLevel();
    void playEffect(const cin::AudioClip& clip) const;
    // Marks list entry `k`, found by a line of list position `colour`'s colour.
    void markFound(int32_t k, int32_t colour);
    cin::Vec3 tileCentre(int32_t i) const;
    // The index of tile object `tile` on this board, or -1.
    int32_t indexOf(const cin::Object* tile) const;

    // --- the board between screens
    void drawFoundLines(const std::vector<model::FoundLine>& lines);
    // Stores the board in progress, or removes the stored one when this board is complete or
    // untouched.
    void keepBoard();
    void countPlayTime();
    // True while something in front of the board (a popup, a notice, the advert) has the keys.
    bool boardCovered() const;
    void showWaitingHint();

    model::Board board_;
    model::FindHistory history_;  // the finds on this board that can be taken back
    model::LevelRules rules_;
    int32_t selectionStart_ = 0;
    int32_t lastEntered_ = 0;
    bool awaitingFirstTap_ = true;
    std::vector<cin::Object*> tiles_;     // the tiles in index order (they live with the screen)
    std::vector<cin::Text*> digits_;      // each tile's digit label
    std::vector<cin::Object*> labels_;    // the list labels in list order
    std::vector<cin::Text*> labelTexts_;  // each list label's text
    bool keeper_ = false;        // this controller keeps its board (it is the screen's only one)
    bool freshOnLeave_ = false;  // the next board asked for is a new one, not this one
    bool focusedLastFrame_ = false;  // time since the last frame counts only if it was focused
    bool hintWaiting_ = false;       // a paid hint waits for the board to be uncovered
    bool paused_ = false;
};
