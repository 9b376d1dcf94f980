// The persistent preference store: 32-bit integers and strings under exact, case-sensitive keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cin {

// What a store implementation provides. Reads come from memory; writes of a changed value are
// made durable by the implementation; writing an unchanged value does no I/O.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    // The stored integer, or `fallback` when the key is absent or holds a string.
    virtual int32_t getInt(const std::string& key, int32_t fallback) const = 0;
    // The stored string, or "" when the key is absent or holds an integer.
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    // Removes the key and its value; removing an absent key does nothing.
    virtual void deleteKey(const std::string& key) = 0;
    // Write everything to storage now.
    virtual void save() = 0;
    // Every stored key, sorted (for dumps of the store).
    virtual std::vector<std::string> keys() const = 0;

    // Changes that belong together: every change from beginBatch to the matching commitBatch
    // reaches storage all together or not at all. Batches nest; the outermost commit writes.
    virtual void beginBatch() {}
    virtual void commitBatch() {}
    // `tell` hears, once, the reason for the player when a change first cannot be kept.
    using LossListener = std::function<void(const std::string& reason)>;
    // By value: a store that tells keeps the listener (a store that never loses has none).
    virtual void onLoss(LossListener /*tell*/) {}  // NOLINT(performance-unnecessary-value-param)
    // How many changed keys storage does not hold (after a failed final save: lost).
    virtual size_t unkeptChanges() const { return 0; }
};

// The game's view of the store of the running world, used by every screen behaviour.
struct Preferences {
    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, int32_t value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void Save();

    // Keeps the changes made while it lives together: all of them are stored, or none.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        PreferenceStore* store_;
    };
};

}  // namespace cin
