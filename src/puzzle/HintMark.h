// Marks the list entry whose hint line is on the board, for as long as that line shows.
#pragma once

#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/ref.h"
#include "platform/ui.h"

class HintMark : public cin::Behaviour {
  public:
    static constexpr const char* kName = "HintMark";

    // Puts a bar behind the list entry that shows `number` (a list label's text), in the
    // colour of `line`, until `line` is removed.
    static void show(cin::Text* number, const cin::Ref<cin::LineRenderer>& line);

    void onUpdate() override;

  private:
    cin::Ref<cin::LineRenderer> line_;
    cin::Ref<cin::Image> bar_;
};
