// Reads of the in-memory preference store.
#include "engine/MemoryPreferenceStore.h"

namespace cin {

// Each key holds one value, either a number or a string, and the later write wins whatever its
// type. Reading a key as the other type acts as if it were missing.
int32_t MemoryPreferenceStore::getInt(const std::string& key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return fallback;
}

std::string MemoryPreferenceStore::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return "";
}

// Keys come out in ascending order, as the map keeps them.
std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace cin
