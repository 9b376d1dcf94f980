// Gives one of sixteen marks the first picture of a pair and the other marks the second.
#pragma once

#include <array>

#include "platform/picture.h"
#include "platform/ref.h"

namespace wallpaper_marks {

// Mark N (at index N - 1) shows `chosenPicture` when `chosen` is N, else `otherPicture`; a
// `chosen` outside 1 to 16 gives every mark `otherPicture`.
void apply(const std::array<cin::ObjectRef, 16>& marks, int chosen,
           const cin::Picture& chosenPicture, const cin::Picture& otherPicture);

}  // namespace wallpaper_marks
