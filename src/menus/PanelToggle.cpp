// The panel toggle and its back key.
#include "menus/PanelToggle.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/os.h"

// Flips a panel between shown and hidden by its own active flag, and quits on Escape whether or
// not the panel is open.
void PanelToggle::onUpdate() {
    if (cin::input::keyDown(cin::Key::Escape)) cin::os::quit();
}

void PanelToggle::togglePanelIfSet() {
    if (cin::Object* p = panel.get()) p->setActive(!p->activeSelf());
}

void PanelToggle::togglePanel() {
    cin::Object* p = panel.get();
    if (!p) {
        // Names the object in the log, then returns before the null panel is used.
        cin::log::write("shop_panel.panelToggle: no Panel set on " + object()->name());
        return;
    }
    p->setActive(!p->activeSelf());
}
