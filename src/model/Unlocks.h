// The wallpapers the player has unlocked with a rewarded advert, in both sets, and the requests
// that wait for an advert's reward.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace model {

inline constexpr int kBackgroundCount = 20;  // the twenty-wallpaper set of the shop
inline constexpr int kGalleryCount = 16;     // the sixteen-wallpaper gallery

// Wallpaper N of a set at index N - 1.
struct WallpaperUnlocks {
    std::array<bool, kBackgroundCount> backgrounds{};
    std::array<bool, kGalleryCount> gallery{};
    bool operator==(const WallpaperUnlocks&) const = default;
};

// Wallpapers whose advert has been asked for and whose reward has not come yet.
template <int Count>
class PendingUnlocks {
  public:
    // Marks wallpaper `n` (1 to Count) as waiting; other numbers are ignored.
    void ask(int n) {
        if (n >= 1 && n <= Count) pending_[size_t(n - 1)] = true;
    }
    bool waiting(int n) const { return n >= 1 && n <= Count && pending_[size_t(n - 1)]; }
    // The waiting wallpapers, in number order, and none waits any more.
    std::vector<int> take() {
        std::vector<int> out;
        for (int n = 1; n <= Count; ++n)
            if (pending_[size_t(n - 1)]) out.push_back(n);
        pending_ = {};
        return out;
    }
    void drop() { pending_ = {}; }

  private:
    std::array<bool, Count> pending_{};
};

}  // namespace model
