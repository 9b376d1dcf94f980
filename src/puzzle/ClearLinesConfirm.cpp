// Asking before the found lines are cleared, and answering with a key or a click.
#include "puzzle/ClearLinesConfirm.h"

#include "menus/KeyboardFocus.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "puzzle/GameManager.h"

ClearLinesConfirm* ClearLinesConfirm::addTo(cin::Object* popup, GameManager* gm) {
    auto* confirm = popup->add<ClearLinesConfirm>();
    confirm->gm = gm;
    cin::input::takeKeys(popup);
    popup->setActive(false);
    return confirm;
}

void ClearLinesConfirm::onUpdate() {
    if (!focus_) focus_ = cin::scene::findFirst<KeyboardFocus>();
    if (cin::input::ownKeyDown(object(), cin::Key::Escape)) {
        keep();
        return;
    }
    // Return answers at once, unless the player has moved the focus onto one of the buttons:
    // then it presses that one, as it does everywhere.
    const KeyboardFocus* focus = focus_.get();
    if (cin::input::ownKeyDown(object(), cin::Key::Return) && !(focus && focus->shown())) confirm();
}

void ClearLinesConfirm::ask() {
    object()->setActive(true);
    object()->setAsLastSibling();
}

void ClearLinesConfirm::confirm() {
    object()->setActive(false);
    if (GameManager* g = gm.get()) g->clearAllLines();
}

void ClearLinesConfirm::keep() {
    object()->setActive(false);
}
