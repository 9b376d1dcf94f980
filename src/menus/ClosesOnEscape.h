// Lets Escape close the popup or panel in front, as its own close or "stay" button does.
#pragma once

#include <functional>
#include <utility>

#include "platform/behaviour.h"
#include "platform/object.h"

class ClosesOnEscape : public cin::Behaviour {
  public:
    explicit ClosesOnEscape(std::function<void()> close) : close_(std::move(close)) {}
    void onUpdate() override;

  private:
    std::function<void()> close_;
};

namespace cin {
// Gives `popup` the keys while it is shown and runs `close` when Escape goes down with it in
// front; returns `popup`. Call it while the screen is being built.
Object* closeOnEscape(Object* popup, std::function<void()> close);
}  // namespace cin
