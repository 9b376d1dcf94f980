// Draws the game screen's lines: the selection line that follows a drag and the hint line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
    // Selection and hint lines on the board, oldest first, and copies taken when one is made
    // (the newest line is the last of the copy).
    std::vector<cin::Ref<cin::LineRenderer>> selectionLines;
    std::vector<cin::Ref<cin::LineRenderer>> hintLines;
    std::vector<cin::Ref<cin::LineRenderer>> selectionLinesShown;
    std::vector<cin::Ref<cin::LineRenderer>> hintLinesShown;
    float colourProgress = 0;  // progress towards the next hint colour, 0 to 20
    int32_t colourIndex = 0;
    std::array<cin::Color, 5> hintColours{};
    float lerpTime = 0.1f;
    // The width of every new line; none keeps the line renderer's own.
    std::optional<float> lineWidth;

    void onStart() override;
    void onUpdate() override;

    // A selection line starts and ends at `at` (a tile's centre).
    void startSelectionLine(cin::Vec3 at);
    // The selection line in progress ends at `at` and is finished.
    void endSelectionLine(cin::Vec3 at);
    // The selection line's end follows the pointer while it is held.
    void dragSelectionLine();
    // A hint line from `from` to `to`, finished at once.
    void drawHintLine(cin::Vec3 from, cin::Vec3 to);
    void createSelectionLine();
    void createHintLine();

    // Destroys the newest selection line and drops it from the board's list; a fading trace
    // shows where it was.
    void removeNewestLine();
    // Takes back the selection line in progress without a trace (a keyboard selection that
    // the player drops).
    void cancelLine();
    void removeNewestHintLine();
    // Gives the newest selection line the colour of a found number.
    void recolourNewestLine(const cin::Material& m);
    // Gives the newest selection line a pattern (0 for none).
    void patternNewestLine(int pattern);
    // The object name of the newest selection line, empty when it has gone.
    std::string newestLineName() const;
    // Destroys the selection line named `name` (a find taken back), without a trace.
    void removeLine(const std::string& name);
    // Destroys every selection line, newest first.
    void clearLines();

  private:
    cin::LineRenderer* makeLine(const cin::Material& m);
    void applyWidth(cin::LineRenderer& lr) const;
};
