// Asking before something that cannot be taken back, answered with a key or a click.
#include "menus/ConfirmPopup.h"

#include <utility>

#include "menus/KeyboardFocus.h"
#include "platform/input.h"
#include "platform/scene.h"

ConfirmPopup* ConfirmPopup::addTo(cin::Object* popup, std::function<void()> onConfirm) {
    auto* question = popup->add<ConfirmPopup>();
    question->onConfirm = std::move(onConfirm);
    cin::input::takeKeys(popup);
    popup->setActive(false);
    return question;
}

void ConfirmPopup::onUpdate() {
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

void ConfirmPopup::ask() {
    object()->setActive(true);
    object()->setAsLastSibling();
}

bool ConfirmPopup::asking() const {
    return object()->activeSelf();
}

void ConfirmPopup::confirm() {
    object()->setActive(false);
    if (onConfirm) onConfirm();
}

void ConfirmPopup::keep() {
    object()->setActive(false);
}
