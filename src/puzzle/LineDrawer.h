// Draws the game screen's lines: the selection line that follows a drag and the hint line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/ref.h"
#include "platform/types.h"

class LineDrawer : public cin::Behaviour {
  public:
    cin::Ref<cin::LineRenderer> selectionLine;  // the selection line in progress
    cin::Ref<cin::LineRenderer> hintLine;       // the hint line in progress
    cin::Material selectionMaterial;            // new selection lines
    cin::Material hintMaterial;                 // every hint line; its colour cycles
    int32_t linesMade = 0;                      // lines finished on this screen
    // Where the next drawing call puts its point (a tile's world position).
    static cin::Vec3 nextPoint;
    // Selection and hint lines on the board, oldest first, and copies taken when one is made.
    static std::vector<cin::Ref<cin::LineRenderer>> selectionLines;
    static std::vector<cin::Ref<cin::LineRenderer>> hintLines;
    static std::vector<cin::Ref<cin::LineRenderer>> selectionLinesShown;
    static std::vector<cin::Ref<cin::LineRenderer>> hintLinesShown;
    float colourProgress = 0;  // progress towards the next hint colour, 0 to 20
    int32_t colourIndex = 0;
    std::array<cin::Color, 5> hintColours{};
    float lerpTime = 0.1f;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void startSelectionLine();
    void endSelectionLine();
    void dragSelectionLine();
    void startHintLine();
    void endHintLine();
    void createSelectionLine();
    void createHintLine();
    void sizeSelectionLine();
    void sizeHintLine();

    // Destroys the newest selection line and drops it from the board's list.
    static void removeNewestLine();
    static void removeNewestHintLine();
    // Gives the newest selection line the colour of a found number.
    static void recolourNewestLine(const cin::Material& m);
    // Destroys every selection line, newest first.
    static void clearLines();

  private:
    cin::LineRenderer* makeLine(const cin::Material& m);
};
