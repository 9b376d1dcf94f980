// Integers and strings by exact key in memory, as the game's preference store keeps them: the
// store the model's mapping is tested against.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "model/KeyValueStore.h"

namespace cin::testing {

// Each key has one slot holding either an integer or a string, so setting one kind replaces the
// other under that key. The getters look up with find, so reading never adds a key, whereas has()
// is true for a value of either kind. The map is public: a test can fill it through the
// constructor and inspect it whole afterwards.
class MemoryKeyValueStore final : public model::KeyValueStore {
  public:
    using Value = std::variant<int32_t, std::string>;
    using Contents = std::map<std::string, Value>;

    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(Contents c) : contents(std::move(c)) {}

    bool has(const std::string& key) const override { return contents.count(key) > 0; }
    int32_t getInt(const std::string& key, int32_t absent) const override {
        const auto it = contents.find(key);
        // A string under the key gives null here, so it reads as `absent`, just like a missing
        // key.
        const auto* v = it == contents.end() ? nullptr : std::get_if<int32_t>(&it->second);
        return v ? *v : absent;
    }
    std::string getString(const std::string& key) const override {
        const auto it = contents.find(key);
        const auto* v = it == contents.end() ? nullptr : std::get_if<std::string>(&it->second);
        return v ? *v : std::string();
    }
    void setInt(const std::string& key, int32_t value) override { contents[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        contents[key] = value;
    }
    void remove(const std::string& key) override { contents.erase(key); }

    Contents contents;
};

}  // namespace cin::testing
