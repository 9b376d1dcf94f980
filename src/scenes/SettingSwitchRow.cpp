// Building a settings switch like the sound switch above it.
#include "scenes/SettingSwitchRow.h"

#include "menus/StoredSwitch.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace colors = art::colors;

// Builds a caption above and an On / Off pair below the centre y, then gives a StoredSwitch the
// toggles, the key and the value for an absent setting. All four are set before the callbacks are
// connected, so a change finds the switch complete. The parts reach from y + 95 to y - 120, which
// fits the row's 240 units.
void addSettingSwitchRow(Object* card, float y, const std::string& name, const std::string& caption,
                         const std::string& key, int32_t whenAbsent) {
    build::label(name + "Label", card, caption, 48, colors::textMuted, {760, 80}, {0, y + 55});
    Object* sw = build::node(name + "Switch", card, {660, 130}, {0, y - 55});
    auto* group = sw->add<ToggleGroup>();
    Toggle* on = look::choiceToggle(name + "On", sw, {300, 120}, {-165, 0}, "On", 48,
                                    colors::buttonSecondary);
    Toggle* off = look::choiceToggle(name + "Off", sw, {300, 120}, {165, 0}, "Off", 48,
                                     colors::buttonPrimary);
    on->group = group;
    off->group = group;
    auto* choice = sw->add<StoredSwitch>();
    choice->on = on;
    choice->off = off;
    choice->key = key;
    choice->whenAbsent = whenAbsent;
    on->onValueChanged.add([choice](bool) { choice->switchedOn(); });
    off->onValueChanged.add([choice](bool) { choice->switchedOff(); });
}

}  // namespace cin
