// The running world's random generator as the model's random draws, so a seed names a board.
#pragma once

#include "model/RandomDraw.h"
#include "platform/random.h"

class WorldRandomDraw final : public model::RandomDraw {
  public:
    int32_t range(int32_t a, int32_t b) override { return cin::Random::Range(a, b); }
};
