// Triangles for one line on the screen: a strip with round or square ends and a soft edge.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/types.h"

namespace cin {

struct LineMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// Appends the line from `a` to `b` (pixels) of `width` pixels to `mesh`. With `capVertices`
// > 0 each end is a half circle of that many extra vertices (more when the line is wide, so
// the edge stays smooth); with 0 the ends are square. The edge fades to transparent over
// `feather` pixels, centred on the true outline, which is what antialiases it.
void appendLine(LineMesh& mesh, Vec2 a, Vec2 b, float width, int capVertices, SDL_Color color,
                float feather = 1.0f);

}  // namespace cin
