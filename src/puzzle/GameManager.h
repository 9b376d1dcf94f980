// The game screen's controller: builds and fills a board, runs selection, matching, completion
// and hints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "puzzle/Board.h"

class LineDrawer;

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
    // True while a hint advert has been asked for and its reward not yet delivered.
    static bool hintAdvertPending;
    cin::Ref<LineDrawer> lineDrawer;

    // --- the board
    int32_t lastDigit = 0;  // the digit the fill drew last
    int32_t numberCount = 9;
    int32_t rows = 8;
    int32_t columns = 8;
    std::vector<std::string> numbers;
    std::vector<int32_t> numberStarts;
    std::vector<int32_t> numberEnds;
    bool awaitingFirstTap = true;
    int32_t selectionStart = 0;
    // The last tile the pointer entered, written by every tile.
    static int32_t selectionEnd;
    bool selectionMatched = false;
    int32_t foundCount = 0;
    int32_t level = 0;
    cin::Material lastFoundMaterial;
    std::string rateUsUrl;
    int32_t level8x8 = 1;
    int32_t level10x10 = 1;
    int32_t level12x12 = 1;
    int32_t level15x15 = 1;
    int32_t level20x20 = 1;
    // The live game-screen controller.
    static cin::Ref<GameManager> current;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override {
        countPlayTime();
        followPointer();
    }
    // Leaving the screen or closing the game keeps a board in progress.
    void onDestroy() override;

    // --- setup
    void readLevelType();
    void buildBoard();
    void buildNumberList();
    void startBoard();
    void resetBoard();

    // --- fill and placement
    void fillDigits();
    // Places one run: direction 0 to 3 (across, down, down-right, down-left), `digit` tiles long.
    void placeNumber(int32_t direction, int32_t digit);
    void placeAcross(int32_t digit);
    void placeDown(int32_t digit);
    void placeDownRight(int32_t digit);
    void placeDownLeft(int32_t digit);
    void showNumberList();

    // --- selection
    // The main loop of play, and every tile's click.
    void followPointer();
    void checkSelection();
    // Two-tap selection (no tile calls it).
    void tapSelect();

    // --- matching and completion
    void matchSelection(int32_t diff);
    void completeLevel();
    void nextBoard();
    void clearAllLines();
    void rateLater();
    void declineRating();
    void rateNow();

    // --- hints
    void askForHint();
    void showHint();
    void clearHint();

    // --- the board as a value
    // The board in play: what it was made for, the digits, the numbers, the finds and lines.
    Board currentBoard() const;
    // Shows `b` on the tiles and the list in place of a new fill (its lines on the next layout).
    void showBoard(const Board& b);
    // The preference key under which a board in progress is kept.
    static constexpr const char* kBoardKey = "BoardInProgress";

    // The tile with index `i` on this board, or nullptr.
    cin::Object* tileAt(int32_t i) const;
    // The text of list label `k`, or nullptr.
    cin::Text* listLabel(int32_t k) const;

  private:
    // A stored board made for the level about to be played, or nothing (with a log line for a
    // stored board that is not a board the game could be in).
    std::optional<Board> storedBoard() const;
    // Stores the board in progress, or removes the stored one when this board is complete or
    // untouched.
    void keepBoard();
    // A selection found new numbers; its line took the colour of list position `colour`.
    void noteFind(int32_t colour);
    void drawFoundLines(const std::vector<FoundLine>& lines);
    // Marks list entry `k`, found by a line of list position `colour`'s colour.
    void markFound(int32_t k, int32_t colour);
    // The colour of the kept line that joins entry `k`'s ends, or `k`'s own without one.
    int32_t colourOfFind(int32_t k) const;
    void countPlayTime();
    // Appends a run of `digit` tiles from `start` in steps of `step` to the three lists.
    void addNumber(int32_t start, int32_t step, int32_t digit);
    void playEffect(const cin::AudioClip& clip) const;
    cin::Text* digitOf(int32_t i) const;

    std::vector<cin::Object*> tiles_;     // the tiles in index order (they live with the screen)
    std::vector<cin::Text*> digits_;      // each tile's digit label
    std::vector<cin::Object*> labels_;    // the list labels in list order
    std::vector<cin::Text*> labelTexts_;  // each list label's text
    int32_t practiceBoards_ = 0;          // "PractiseLevels" and "LevelType" as the fill read them
    std::string levelType_;
    bool completed_ = false;       // the board has been completed once
    bool keeper_ = false;          // this controller keeps its board (it is the screen's only one)
    bool freshOnLeave_ = false;    // the next board asked for is a new one, not this one
    std::optional<Board> resume_;  // the stored board to show in place of a fill
    std::vector<FoundLine> foundLines_;  // the lines finds have left on the board
    double secondsPlayed_ = 0;
    bool focusedLastFrame_ = false;  // time since the last frame counts only if it was focused
    uint64_t releaseFrame_ = 0;      // the frame whose release was handled
};
