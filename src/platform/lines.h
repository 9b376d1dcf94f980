// Lines on the board's plane: two points, a width, round caps and a material with a colour.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/types.h"

namespace cin {

struct MaterialData {
    std::string name;
    Color color{1, 1, 1, 1};
};
// Materials are shared: changing a material's colour changes every line that uses it.
using Material = std::shared_ptr<MaterialData>;
inline Material makeMaterial(std::string name, Color c) {
    return std::make_shared<MaterialData>(MaterialData{std::move(name), c});
}

// Found lines can carry a pattern besides their colour, so lines are told apart without colour.
// 0 is plain; 1 to kLinePatternCount name the patterns, each unlike the others.
inline constexpr int kLinePatternCount = 9;

class LineRenderer : public Component {
  public:
    static constexpr float kDefaultWidth = 0.3f;
    std::array<Vec3, 2> points{};  // in the object's space, which is world space at the origin
    float startWidth = kDefaultWidth;
    float endWidth = kDefaultWidth;
    int capVertices = 0;  // vertices of each round end cap
    Material material;
    int pattern = 0;  // 0 plain, else 1 to kLinePatternCount
};

}  // namespace cin
