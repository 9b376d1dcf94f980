// Building the straight-selection switch like the sound switch above it.
#include "scenes/SelectionSwitchRow.h"

#include "menus/StraightSelectionSwitch.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace colors = art::colors;

// Builds a caption 55 units above y and a pair of toggles 55 below it. The two share one
// ToggleGroup, which ties them together as a single choice, and a StraightSelectionSwitch on their
// parent receives their changes. The switch gets both toggles before the callbacks are connected,
// so a change finds it complete. The callbacks drop the new value.
void addStraightSelectionRow(Object* card, float y) {
    build::label("StraightSelectionLabel", card, "Straight selection", 48, colors::textMuted,
                 {760, 80}, {0, y + 55});
    Object* sw = build::node("StraightSelectionSwitch", card, {660, 130}, {0, y - 55});
    auto* group = sw->add<ToggleGroup>();
    Toggle* on = look::choiceToggle("StraightSelectionOn", sw, {300, 120}, {-165, 0}, "On", 48,
                                    colors::buttonSecondary);
    Toggle* off = look::choiceToggle("StraightSelectionOff", sw, {300, 120}, {165, 0}, "Off", 48,
                                     colors::buttonPrimary);
    on->group = group;
    off->group = group;
    auto* choice = sw->add<StraightSelectionSwitch>();
    choice->on = on;
    choice->off = off;
    on->onValueChanged.add([choice](bool) { choice->switchedOn(); });
    off->onValueChanged.add([choice](bool) { choice->switchedOff(); });
}

}  // namespace cin
