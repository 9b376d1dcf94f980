// A change reaches the SQLite file at once and IndexedDB at the end of the frame.
#include "backends/web/SyncedPreferenceStore.h"

#include <cstdint>

#include "backends/web/PageFiles.h"

namespace cin {

void SyncedPreferenceStore::setInt(const std::string& key, int32_t value) {
    // Writing an unchanged value costs nothing, here as in the store (some screens write their
    // choice every frame). A fallback other than `value` tells a stored integer from none.
    const int32_t other = value == INT32_MAX ? value - 1 : value + 1;
    if (inner_->getInt(key, other) == value) return;
    inner_->setInt(key, value);
    page_files::markChanged();
}

void SyncedPreferenceStore::setString(const std::string& key, const std::string& value) {
    if (inner_->hasKey(key) && inner_->getString(key) == value) return;
    inner_->setString(key, value);
    page_files::markChanged();
}

void SyncedPreferenceStore::deleteKey(const std::string& key) {
    if (!inner_->hasKey(key)) return;
    inner_->deleteKey(key);
    page_files::markChanged();
}

void SyncedPreferenceStore::save() {
    inner_->save();
    page_files::markChanged();
}

}  // namespace cin
