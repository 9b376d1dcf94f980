// The notice shown when a rewarded advert is asked for and none has loaded.
#pragma once

#include "platform/object.h"

namespace cin {

// Builds the notice, hidden, over the whole of `popups` (a canvas) and returns its root;
// its "OK" button hides it again.
Object* addNoAdPopUp(Object* popups);

}  // namespace cin
