// The engine clock: time never comes from the wall clock inside game code.
#pragma once

#include <cstdint>

namespace cin::Time {
// Duration of the last frame in seconds.
float delta();
// The last frames' durations, smoothed.
float smoothDelta();
// Seconds since the last frame as the player lived them: the frame's step plus any time the
// game spent waiting for input before it (world time leaves that wait out).
double realDelta();
// World time in seconds since the world started.
double now();
// Frames run so far.
uint64_t frame();
}  // namespace cin::Time
