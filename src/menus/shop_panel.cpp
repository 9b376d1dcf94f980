// The panel toggle and its back key.
#include "menus/shop_panel.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/os.h"

// Ends the application on the Escape key while this object is active, and flips the panel on
// request; panelToggle() also logs an unset panel, naming the object.
void shop_panel::onUpdate() {
    if (cin::input::keyDown(cin::Key::Escape)) cin::os::quit();
}

void shop_panel::open_panel() {
    if (cin::Object* p = Panel.get()) p->setActive(!p->activeSelf());
}

void shop_panel::panelToggle() {
    cin::Object* p = Panel.get();
    if (!p) {
        cin::log::write("shop_panel.panelToggle: no Panel set on " + object()->name());
        return;
    }
    p->setActive(!p->activeSelf());
}
