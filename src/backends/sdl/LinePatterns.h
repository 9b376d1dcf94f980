// The patterns that tell found lines apart without their colour: stripes, dots, a doubled edge.
#pragma once

#include <SDL.h>

#include "backends/sdl/LineMesh.h"
#include "platform/types.h"

namespace cin {

// The ink a pattern is drawn with over an opaque line of colour `line`, and how it mixes:
// light lines get darker marks (the ink multiplies), dark lines lighter ones (the ink adds).
struct PatternInk {
    SDL_Color color;
    SDL_BlendMode mode;
};
PatternInk patternInk(SDL_Color line);

// Appends the triangles of `pattern` (1 to kLinePatternCount; anything else adds nothing) for
// the round-ended line from `a` to `b` of `width` pixels. Pieces may reach past the line's
// outline: they are meant to be drawn over the line alone (see ShapeLayer), where the ink
// changes colour but never coverage.
void appendPattern(LineMesh& mesh, Vec2 a, Vec2 b, float width, int pattern, SDL_Color ink);

}  // namespace cin
