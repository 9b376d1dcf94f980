// The line-patterns switch shows the stored choice and stores the player's.
#include "menus/LinePatternSwitch.h"

#include "platform/preferences.h"
#include "state/PatternKeys.h"

// Sets both halves of the switch from the stored choice at start; after that, the listener of the
// half turned on stores 1 or 0.
void LinePatternSwitch::onStart() {
    const bool patterns = line_patterns::on();
    // Raised around both setIsOn calls, so a listener they run returns before storing.
    showing_ = true;
    if (cin::Toggle* t = on.get()) t->setIsOn(patterns);
    if (cin::Toggle* t = off.get()) t->setIsOn(!patterns);
    showing_ = false;
}

void LinePatternSwitch::switchedOn() {
    // A half going off is ignored; its partner's listener stores the choice.
    if (showing_ || !on || !on->isOn()) return;
    cin::Preferences::SetInt(PrefKeys::kLinePatterns, 1);
}

void LinePatternSwitch::switchedOff() {
    if (showing_ || !off || !off->isOn()) return;
    cin::Preferences::SetInt(PrefKeys::kLinePatterns, 0);
}
