// Pictures: immutable RGBA pixel data shared by image controls, materials and backends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cin {

struct PictureData {
    std::string name;  // shown in tree dumps and logs, e.g. "wallpaper20_7"
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom, straight alpha
    // Nine-slice border in pixels (left, top, right, bottom); 0 = stretch the whole picture.
    int border[4] = {0, 0, 0, 0};
};

// A picture is shared and never changes once made; an empty pointer means "no picture".
using Picture = std::shared_ptr<const PictureData>;

}  // namespace cin
