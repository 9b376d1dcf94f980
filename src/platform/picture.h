// Pictures: immutable RGBA pixel data shared by image controls, materials and backends.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cin {

// Pixels made the first time they are needed: for large pictures that many screens hold but
// few show (the wallpapers), so memory goes only to what is drawn. Safe from any thread.
class DeferredPixels {
  public:
    explicit DeferredPixels(std::function<std::vector<uint8_t>()> make) : make_(std::move(make)) {}
    const std::vector<uint8_t>& get() {
        std::call_once(once_, [this] {
            pixels_ = make_();
            make_ = {};
            made_ = true;
        });
        return pixels_;
    }
    bool made() const { return made_; }

  private:
    std::once_flag once_;
    std::atomic<bool> made_{false};
    std::function<std::vector<uint8_t>()> make_;
    std::vector<uint8_t> pixels_;
};

struct PictureData {
    std::string name;  // shown in tree dumps and logs, e.g. "wallpaper20_7"
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, rows top to bottom, straight alpha; empty for a deferred picture
    std::vector<uint8_t> rgba;
    // Nine-slice border in pixels (left, top, right, bottom); 0 = stretch the whole picture.
    int border[4] = {0, 0, 0, 0};
    // Set when the pixels are made on first use instead of being held in `rgba`.
    std::shared_ptr<DeferredPixels> deferred;

    // The pixels, made now if they are deferred and not made yet.
    const std::vector<uint8_t>& pixels() const { return deferred ? deferred->get() : rgba; }
};

// A picture is shared and never changes once made; an empty pointer means "no picture".
using Picture = std::shared_ptr<const PictureData>;

}  // namespace cin
