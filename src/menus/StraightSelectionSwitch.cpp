// The straight-selection switch shows the stored choice and stores the player's.
#include "menus/StraightSelectionSwitch.h"

#include "platform/preferences.h"
#include "state/SelectionKeys.h"

// Shows the straight-selection choice on two opposite toggles and stores 1 or 0 when the player
// changes it.
void StraightSelectionSwitch::onStart() {
    const bool straight = selection::straightOn();
    // While this is set, handlers triggered by the two calls below return early, so displaying the
    // choice never stores it.
    showing_ = true;
    if (cin::Toggle* t = on.get()) t->setIsOn(straight);
    if (cin::Toggle* t = off.get()) t->setIsOn(!straight);
    showing_ = false;
}

void StraightSelectionSwitch::switchedOn() {
    if (showing_ || !on || !on->isOn()) return;
    cin::Preferences::SetInt(PrefKeys::SelectionSnap, 1);
}

void StraightSelectionSwitch::switchedOff() {
    if (showing_ || !off || !off->isOn()) return;
    cin::Preferences::SetInt(PrefKeys::SelectionSnap, 0);
}
