// Building the line-patterns switch like the switches above it.
#include "scenes/LinePatternRow.h"

#include "menus/LinePatternSwitch.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace colors = art::colors;

// Places a caption 55 units above `y` and a pair of pills 55 below it, then passes value changes
// of either pill to one LinePatternSwitch. The pills share a ToggleGroup, and the handlers are
// attached last, once the switch holds both toggles.
void addLinePatternRow(Object* card, float y) {
    build::label("LinePatternsLabel", card, "Line patterns", 48, colors::textMuted, {760, 80},
                 {0, y + 55});
    Object* sw = build::node("LinePatternsSwitch", card, {660, 130}, {0, y - 55});
    auto* group = sw->add<ToggleGroup>();
    Toggle* on = look::choiceToggle("LinePatternsOn", sw, {300, 120}, {-165, 0}, "On", 48,
                                    colors::buttonSecondary);
    Toggle* off = look::choiceToggle("LinePatternsOff", sw, {300, 120}, {165, 0}, "Off", 48,
                                     colors::buttonPrimary);
    on->group = group;
    off->group = group;
    auto* choice = sw->add<LinePatternSwitch>();
    choice->on = on;
    choice->off = off;
    // The value is dropped, so switchedOn runs whichever way this pill changed, not only when it
    // lights up.
    on->onValueChanged.add([choice](bool) { choice->switchedOn(); });
    off->onValueChanged.add([choice](bool) { choice->switchedOff(); });
}

}  // namespace cin
