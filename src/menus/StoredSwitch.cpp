// A settings switch shows the stored choice and stores the player's.
#include "menus/StoredSwitch.h"

#include "state/GameStore.h"

// Shows the stored setting on the two halves at start and writes 1 or 0 when one is turned on;
// showing_ keeps the listeners from writing while onStart sets the halves.
void StoredSwitch::onStart() {
    const bool isOn = game_store::preferences().getInt(key, whenAbsent) != 0;
    showing_ = true;
    if (cin::Toggle* t = on.get()) t->setIsOn(isOn);
    if (cin::Toggle* t = off.get()) t->setIsOn(!isOn);
    showing_ = false;
}

void StoredSwitch::switchedOn() {
    // A half that is off writes nothing, so the half now on decides the value.
    if (showing_ || !on || !on->isOn()) return;
    game_store::preferences().setInt(key, 1);
}

void StoredSwitch::switchedOff() {
    if (showing_ || !off || !off->isOn()) return;
    game_store::preferences().setInt(key, 0);
}
