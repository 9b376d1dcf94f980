// Translucent shapes drawn once: opaque into a layer of their own, then blended over the picture.
#pragma once

#include <SDL.h>

#include <vector>

#include "backends/sdl/LineMesh.h"
#include "platform/types.h"

namespace cin {

// A line's triangles meet and overlap (a fan, its soft rim, the pattern laid over it); blended
// one by one, every seam and joint would take the colour twice and show darker. Drawn opaque
// into a scratch texture and blended from there at the shape's alpha, the colour is laid over
// what lies beneath exactly once, whatever the triangles.
class ShapeLayer {
  public:
    explicit ShapeLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeLayer();
    ShapeLayer(const ShapeLayer&) = delete;
    ShapeLayer& operator=(const ShapeLayer&) = delete;

    struct Shape {
        const LineMesh* mesh;
        int bodyFirst, bodyCount;  // indices of the opaque outline, soft rim included
        int patternFirst, patternCount;
        SDL_BlendMode patternMode;
        const SDL_Rect* cover;  // rectangles that hold the whole shape, none overlapping
        int coverCount;
        Uint8 alpha;      // the shape's own translucency
        SDL_Color clear;  // the shape's colour, fully transparent
    };

    // Appends rectangles, one per band of rows, that hold every pixel within `reach` of the
    // segment from `a` to `b` inside a `width` by `height` target: a diagonal line's box would
    // be mostly empty, and every pixel of it would be blended.
    static void coverLine(std::vector<SDL_Rect>& out, Vec2 a, Vec2 b, float reach, int width,
                          int height);

    // Draws `s` on the renderer's current target (`width` by `height`), keeping its clip.
    // False when the renderer cannot draw into a texture: the caller draws the shape itself.
    bool draw(const Shape& s, int width, int height);

  private:
    bool ready(int width, int height);
    // Draws the triangles of `count` indices from `first` that can touch `clip` (all of them
    // without one): the software renderer sets up every triangle it is given.
    void drawTriangles(const LineMesh& m, int first, int count, const SDL_Rect* clip);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    bool unsupported_ = false;
    std::vector<int> picked_;        // the indices of the triangles inside the clip
    std::vector<SDL_Rect> covered_;  // the shape's rectangles inside the clip
};

}  // namespace cin
