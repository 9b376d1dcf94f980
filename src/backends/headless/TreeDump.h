// JSON dumps of the scene tree and the preference store, for tests and the scenario runner.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace cin {

nlohmann::json dumpObject(const Object& o);
nlohmann::json dumpWorld(const World& w);
nlohmann::json dumpPreferences(const PreferenceStore& prefs);

}  // namespace cin
