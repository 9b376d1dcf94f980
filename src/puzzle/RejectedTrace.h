// A muted red copy of a rejected selection line that fades away in about 0.3 seconds.
#pragma once

#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/ref.h"

class RejectedTrace : public cin::Behaviour {
  public:
    static constexpr float kSeconds = 0.3f;
    static constexpr const char* kName = "RejectedTrace";

    // Leaves a trace where `line` lies. The trace is a shape of its own ("RejectedTrace",
    // untagged), so nothing that counts the board's lines sees it.
    static void leave(const cin::LineRenderer& line);

    void onUpdate() override;

  private:
    cin::Ref<cin::LineRenderer> shape_;
    float age_ = 0;
    float startAlpha_ = 0;
};
