// The random draws a board is made from, over whatever generator the game runs with.
#pragma once

#include <cstdint>

namespace model {

class RandomDraw {
  public:
    virtual ~RandomDraw() = default;
    // Uniform integer in a, a + 1, ..., b - 1; a when b <= a.
    virtual int32_t range(int32_t a, int32_t b) = 0;
};

}  // namespace model
