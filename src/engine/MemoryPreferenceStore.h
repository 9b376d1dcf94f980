// A preference store that lives in memory only: for tests, and the fallback when storage fails.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace cin {

class MemoryPreferenceStore : public PreferenceStore {
  public:
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    int32_t getInt(const std::string& key, int32_t fallback) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int32_t value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void save() override {}
    std::vector<std::string> keys() const override;

  private:
    std::map<std::string, std::variant<int32_t, std::string>> values_;
};

}  // namespace cin
