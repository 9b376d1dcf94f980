// The store the model's values are kept in: integers and strings by exact key.
#pragma once

#include <cstdint>
#include <string>

namespace model {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual bool has(const std::string& key) const = 0;
    // The stored integer, or `absent` when the key holds none.
    virtual int32_t getInt(const std::string& key, int32_t absent) const = 0;
    // The stored string, or the empty string.
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
};

}  // namespace model
