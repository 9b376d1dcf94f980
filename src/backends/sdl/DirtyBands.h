// The part of the picture that must be drawn again, kept as one rectangle per band of rows.
#pragma once

#include <SDL.h>

#include <vector>

namespace cin {

// A moving diagonal line's old and new places make a box that is mostly board the line never
// touched; drawing again band by band (16 rows each) keeps to the pixels near what moved.
class DirtyBands {
  public:
    static constexpr int kRows = 16;

    // Empties the set, for a target of `width` by `height` pixels.
    void reset(int width, int height);
    // Adds the part of `r` that lies on the target.
    void add(const SDL_Rect& r);
    // One rectangle per band that holds something, top to bottom and not overlapping; bands
    // next to each other with the same columns are joined.
    const std::vector<SDL_Rect>& rects();
    // The box around every rectangle (empty when nothing was added).
    SDL_Rect bounds() const;

  private:
    struct Band {
        int x0, y0, x1, y1;  // empty while x0 >= x1
    };
    int width_ = 0, height_ = 0;
    std::vector<Band> bands_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace cin
