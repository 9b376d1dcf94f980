// Landscape and sky pieces shared by the wallpapers: skies, ridges, waves, stars, clouds, trees.
#pragma once

#include <vector>

#include "assets/Art.h"
#include "assets/Paints.h"
#include "assets/Raster.h"
#include "assets/Rng.h"

namespace cin::art {

// The wallpaper canvas both sets paint on, in pixels.
namespace wallpaper_canvas {
inline constexpr int kW = kWallpaperWidth;
inline constexpr int kH = kWallpaperHeight;
inline constexpr float kFW = kW;
inline constexpr float kFH = kH;
inline constexpr Color kWhite{1, 1, 1, 1};
inline const Box kAll{0, 0, kFW, kFH};
}  // namespace wallpaper_canvas

// Fills the raster with the gradient from the top (t = 0) to y = `bottom` (t = 1) and below.
void sky(Raster& r, const Gradient& g, float bottom);

// A rolling skyline: a sum of three sines with random phases about `base`.
class Waves {
  public:
    Waves(Rng& rng, float base, float amplitude, float wavelength);
    float operator()(float x) const;

  private:
    float base_;
    float amp_[3];
    float freq_[3];
    float phase_[3];
};

// A jagged mountain skyline: random peaks every `step` pixels joined by straight slopes,
// roughened by a smaller second octave.
class Ridge {
  public:
    Ridge(Rng& rng, float base, float height, float step, float width);
    float operator()(float x) const;

  private:
    static float sample(const std::vector<float>& h, float step, float x);
    float step_;
    std::vector<float> coarse_;
    std::vector<float> fine_;
};

// The top edge of a row of pine trees standing on the curve `ground`.
class TreeLine {
  public:
    TreeLine(Rng& rng, float base, float minHeight, float maxHeight, float spacing, float width);
    float operator()(float x) const;

  private:
    struct Tree {
        float x;
        float top;
        float halfWidth;
    };
    float base_;
    std::vector<Tree> trees_;
};

// Twinkling dots (a few with a cross sparkle) scattered in `area`.
void stars(Raster& r, Rng& rng, int count, Box area, float maxRadius, Color c);
// A soft round glow.
void glow(Raster& r, Pt c, float radius, Color c0);
// A puffy cloud with a flat base, `width` pixels wide, shaded from top to bottom.
void cloud(Raster& r, Pt c, float width, Color top, Color bottom);

}  // namespace cin::art
