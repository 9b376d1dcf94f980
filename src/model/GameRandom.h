// The game's own random draws: the 64-bit Mersenne Twister and the game's step from its output
// to a range, so that a seed draws the same boards with every standard library.
#pragma once

#include <cstdint>
#include <random>

#include "model/RandomDraw.h"

namespace model {

namespace detail {

struct WideProduct {
    uint64_t high;
    uint64_t low;
};

// x * y in 128 bits, from 32-bit halves (no compiler extension needed).
inline WideProduct multiply(uint64_t x, uint64_t y) {
    const uint64_t xl = x & 0xffffffffu, xh = x >> 32, yl = y & 0xffffffffu, yh = y >> 32;
    const uint64_t ll = xl * yl, lh = xl * yh, hl = xh * yl, hh = xh * yh;
    const uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffu)};
}

}  // namespace detail

// Uniform integer in a, a + 1, ..., b - 1 from `gen`'s draws; a when b <= a. A 64-bit draw is
// scaled to the span by a 128-bit product, drawing again in the rare case that would favour
// some values (Lemire's method; the same steps libstdc++ takes, so the boards seeds named
// before it was the game's own code stay the same). The engine's generator takes this step too.
inline int32_t drawInRange(std::mt19937_64& gen, int32_t a, int32_t b) {
    if (b <= a) return a;
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    detail::WideProduct p = detail::multiply(gen(), span);
    if (p.low < span) {
        const uint64_t threshold = (0 - span) % span;
        while (p.low < threshold) p = detail::multiply(gen(), span);
    }
    return int32_t(int64_t(a) + int64_t(p.high));
}

// The draws of the game's generator at a seed: the boards a seed names, in every build.
class GameRandom final : public RandomDraw {
  public:
    explicit GameRandom(uint64_t seed) : gen_(seed) {}
    int32_t range(int32_t a, int32_t b) override { return drawInRange(gen_, a, b); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace model
