// Buttons that open a web page: a build that has no such page shows none of them, rather than a
// button that does nothing.
#pragma once

#include <string>

#include "platform/object.h"

namespace cin {

// Hides `button` for good when `address` is empty; returns it.
inline Object* shownWithAddress(Object* button, const std::string& address) {
    if (address.empty()) button->setActive(false);
    return button;
}

}  // namespace cin
