// The game screen's controller: builds and fills a board, runs selection, matching, completion
// and hints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

class LineDrawer;

class GameManager : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::ObjectRef container;      // the board: a grid whose children are the tiles
    cin::Prefab letter;            // the tile template
    cin::ObjectRef textcontainer;  // the number list: a grid of list labels
    cin::Prefab text;              // the list-label template (first child carries the text)
    cin::ObjectRef textBox;        // the panel framing the number list
    cin::Ref<cin::Text> practiseLevelText;
    cin::Ref<cin::Text> lvltext;
    cin::Ref<cin::Text> nxtlvltext;
    std::vector<cin::Material> mat;  // found-line material per list position
    cin::ObjectRef won_popup;
    cin::ObjectRef rateus_popup;
    // True while a hint advert has been asked for and its reward not yet delivered.
    static bool hintVidAd;
    cin::Ref<LineDrawer> ld;

    // --- the board
    int32_t num = 0;  // the digit the fill drew last
    int32_t numOfFig = 9;
    int32_t row = 8;
    int32_t col = 8;
    std::vector<std::string> figures;
    std::vector<int32_t> figSPos;
    std::vector<int32_t> figEPos;
    bool first_click = true;
    int32_t f_pos = 0;
    // The last tile the pointer entered, written by every tile.
    static int32_t s_pos;
    bool matched = false;
    int32_t count = 0;
    int32_t lvl = 0;
    cin::Material clrh;
    std::string rateUsUrl;
    int32_t L8x8 = 1;
    int32_t L10x10 = 1;
    int32_t L12x12 = 1;
    int32_t L15x15 = 1;
    int32_t L20x20 = 1;
    // The live game-screen controller.
    static cin::Ref<GameManager> gmg;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override { SelectWordLine(); }

    // --- setup
    void SelectLevel();
    void Create();
    void CreateText();
    void StartPuzzle();
    void Refresh();

    // --- fill and placement
    void SetLetters();
    // The digit for tile `i` by the practice, 10x10 or spread rule, left in `num`.
    void SetPuzzleNumbers(int32_t i);
    // Places one run: direction 0 to 3 (across, down, down-right, down-left), `digit` tiles long.
    void SetPuzzle(int32_t num, int32_t digit);
    void SetFigureH(int32_t digit);
    void SetFigureV(int32_t digit);
    void SetFigureR(int32_t digit);
    void SetFigureL(int32_t digit);
    void SetText();

    // --- selection
    // The main loop of play, and every tile's click.
    void SelectWordLine();
    void HighlightCheck();
    // Two-tap selection (no tile calls it).
    void SelectWord();

    // --- matching and completion
    void Check(int32_t diff);
    void LevelComplate();
    void sceneRefresh();
    void ClearLines();
    void Later();
    void NoThanks();
    void RateUs();

    // --- hints
    void Hint();
    void HintReward();
    void ClearHint();

    // The tile with index `i` on this board, or nullptr.
    cin::Object* tileAt(int32_t i) const;
    // The text of list label `k`, or nullptr.
    cin::Text* listLabel(int32_t k) const;

  private:
    // Appends a run of `digit` tiles from `start` in steps of `step` to the three lists.
    void addFigure(int32_t start, int32_t step, int32_t digit);
    void playEffect(const cin::AudioClip& clip) const;
    cin::Text* digitOf(int32_t i) const;

    std::vector<cin::Object*> tiles_;     // the tiles in index order (they live with the screen)
    std::vector<cin::Text*> digits_;      // each tile's digit label
    std::vector<cin::Object*> labels_;    // the list labels in list order
    std::vector<cin::Text*> labelTexts_;  // each list label's text
    int32_t practise_ = 0;                // "PractiseLevels" and "LevelType" as the fill read them
    std::string levelType_;
    bool completed_ = false;     // the board has been completed once
    uint64_t releaseFrame_ = 0;  // the frame whose release was handled
};
