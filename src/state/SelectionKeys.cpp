// Reading the straight-selection switch from the store.
#include "state/SelectionKeys.h"

#include "platform/preferences.h"

bool selection::straightOn() {
    return cin::Preferences::GetInt(PrefKeys::kSelectionSnap, PrefKeys::kSelectionSnapWhenAbsent) !=
           0;
}
