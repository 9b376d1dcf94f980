// The running world's preference store as the model's key-value store, so the store mapping
// reads and writes the same values every screen sees.
#pragma once

#include "model/KeyValueStore.h"

namespace game_store {
// The store of the running world (the adapter holds no state of its own).
model::KeyValueStore& preferences();
}  // namespace game_store
