// The one injected random generator; a seed makes a run repeatable.
#pragma once

#include <cstdint>

namespace cin {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform integer in a, a + 1, ..., b - 1; a when b <= a.
    virtual int32_t range(int32_t a, int32_t b) = 0;
};

namespace Random {
// Range(a, b) of the running world's generator: b excluded; a when a equals b.
int32_t Range(int32_t a, int32_t b);
}  // namespace Random

}  // namespace cin
