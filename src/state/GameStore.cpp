// Forwarding the model's store calls to the running world's preferences.
#include "state/GameStore.h"

#include "platform/preferences.h"

namespace {

// Passes each key-value call straight to the static preference functions, so model code can use
// the store through its own interface. Nothing is cached here: a value written by either route is
// what the next read asks the preferences for.
class WorldPreferences final : public model::KeyValueStore {
  public:
    bool has(const std::string& key) const override { return cin::Preferences::HasKey(key); }
    int32_t getInt(const std::string& key, int32_t absent) const override {
        return cin::Preferences::GetInt(key, absent);
    }
    std::string getString(const std::string& key) const override {
        return cin::Preferences::GetString(key);
    }
    void setInt(const std::string& key, int32_t value) override {
        cin::Preferences::SetInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        cin::Preferences::SetString(key, value);
    }
    void remove(const std::string& key) override { cin::Preferences::DeleteKey(key); }
};

}  // namespace

model::KeyValueStore& game_store::preferences() {
    // Made on the first call and kept until the program ends, so callers may hold the reference.
    static WorldPreferences store;
    return store;
}
