// The page's preference store: the SQLite store in the persistent folder, each change also
// marked for writing back to IndexedDB.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/preferences.h"

namespace cin {

class SyncedPreferenceStore final : public PreferenceStore {
  public:
    explicit SyncedPreferenceStore(std::unique_ptr<PreferenceStore> inner)
        : inner_(std::move(inner)) {}
    bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
    int32_t getInt(const std::string& key, int32_t fallback) const override {
        return inner_->getInt(key, fallback);
    }
    std::string getString(const std::string& key) const override {
        return inner_->getString(key);
    }
    void setInt(const std::string& key, int32_t value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void save() override;
    std::vector<std::string> keys() const override { return inner_->keys(); }

  private:
    std::unique_ptr<PreferenceStore> inner_;
};

}  // namespace cin
