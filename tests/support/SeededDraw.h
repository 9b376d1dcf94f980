// A small deterministic random source for the model's tests: the same seed draws the same board.
#pragma once

#include <cstdint>

#include "model/RandomDraw.h"

namespace cin::testing {

class SeededDraw final : public model::RandomDraw {
  public:
    explicit SeededDraw(uint64_t seed = 7) : state_(seed * 2654435761u + 1) {}
    int32_t range(int32_t a, int32_t b) override {
        if (b <= a) return a;
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return a + int32_t((state_ >> 33) % uint64_t(b - a));
    }

  private:
    uint64_t state_;
};

}  // namespace cin::testing
