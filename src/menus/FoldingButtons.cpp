// Opening and closing the button group.
#include "menus/FoldingButtons.h"

#include "platform/object.h"
#include "platform/tween.h"

namespace {
// Shared by the slides and the turn, so they end together.
constexpr float kSeconds = 0.5f;
}  // namespace

void FoldingButtons::toggleOpen() {
    cin::Object* main = mainButton.get();
    if (!main) return;
    // The main button's angle is the only state: at 0 degrees z is 0, at 90 it is about 0.71.
    // Part-way through a turn it is already non-zero, so a press then closes the group.
    const bool open = main->rect.rotationQuaternionZ() != 0;
    if (!open) {
        cin::tween::moveLocalY(adButton.get(), -236, kSeconds);
        cin::tween::moveLocalY(soundButton.get(), -336, kSeconds);
        cin::tween::rotateLocal(main, {0, 0, 90}, kSeconds);
    } else {
        // Closed, both companions share one height; open, they sit 100 units apart.
        cin::tween::moveLocalY(adButton.get(), -436, kSeconds);
        cin::tween::moveLocalY(soundButton.get(), -436, kSeconds);
        cin::tween::rotateLocal(main, {0, 0, 0}, kSeconds);
    }
}
