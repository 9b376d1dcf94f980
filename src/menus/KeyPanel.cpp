// A panel's own key: while the panel is in front its keys are its own, so the same key closes it.
#include "menus/KeyPanel.h"

#include "platform/object.h"

void KeyPanel::onUpdate() {
    cin::Object* p = panel.get();
    if (!p || cin::input::modifiers().ctrl != ctrl) return;
    if (p->activeInHierarchy()) {
        if (cin::input::ownKeyDown(p, key)) p->setActive(false);
        return;
    }
    if (cin::input::keyDown(key)) {
        p->setActive(true);
        p->setAsLastSibling();
    }
}
