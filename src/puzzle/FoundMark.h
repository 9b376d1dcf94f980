// A found number's list entry is marked in its line's colour and pattern, and stays readable.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/pill.h"
#include "platform/ref.h"
#include "platform/ui.h"

// The entry's own text keeps the faded colour that says "found"; faded text cannot stand out
// from any background, so the mark carries the number once more, in a dark shade of the line's
// colour, beneath the faded text on a pill of that colour.
class FoundMark : public cin::Behaviour {
  public:
    static constexpr const char* kName = "FoundMark";
    static constexpr const char* kInkName = "FoundMark ink";

    // Marks the list entry that shows `number` (a list label's text) with the colour of
    // `line` and `pattern` (0 for none). An entry marked before keeps its first mark.
    static void show(cin::Text* number, const cin::Material& line, int pattern);

    // Takes the mark off the entry that shows `number` (a find taken back).
    static void hide(cin::Text* number);

    void onUpdate() override;

  private:
    void fit();

    cin::Ref<cin::Text> number_;
    cin::Ref<cin::Text> ink_;
};
