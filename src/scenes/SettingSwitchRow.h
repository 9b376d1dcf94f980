// A row of the start screen's settings card: a caption over an On / Off switch of one setting.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object.h"

namespace cin {

// Adds the row to `card`, centred at height `y` (a row is 240 units tall). Its objects are named
// after `name`: NAME "Label", NAME "Switch", NAME "On" and NAME "Off".
void addSettingSwitchRow(Object* card, float y, const std::string& name, const std::string& caption,
                         const std::string& key, int32_t whenAbsent);

}  // namespace cin
