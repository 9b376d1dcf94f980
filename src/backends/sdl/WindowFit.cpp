// The arithmetic of fitting a window onto the displays.
#include "backends/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cin::window_fit {

namespace {

long long overlap(Box a, Box b) {
    const long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

long long centreDistance(Box a, Box b) {
    const long long dx = (2LL * a.x + a.w) - (2LL * b.x + b.w);
    const long long dy = (2LL * a.y + a.h) - (2LL * b.y + b.h);
    return dx * dx + dy * dy;
}

// The room a window's inside has on `usable` once its frame is round it.
Box inside(Box usable, Frame frame) {
    return {usable.x + frame.left, usable.y + frame.top,
            std::max(1, usable.w - frame.left - frame.right),
            std::max(1, usable.h - frame.top - frame.bottom)};
}

// `w` by `h` scaled down (never up) to fit `room`, keeping the shape.
void shrinkInto(int& w, int& h, Box room) {
    const double scale = std::min({1.0, double(room.w) / w, double(room.h) / h});
    if (scale >= 1.0) return;
    w = std::max(1, int(std::floor(w * scale)));
    h = std::max(1, int(std::floor(h * scale)));
}

// The position from `at` to the end of `room`, for a length `size`: kept when it fits, pulled in
// when it sticks out, and at the room's start when the window is longer than the room.
int clampInto(int at, int size, int roomAt, int roomSize) {
    if (size >= roomSize) return roomAt;
    return std::clamp(at, roomAt, roomAt + roomSize - size);
}

}  // namespace

Box fitNewWindow(int w, int h, Box usable, Frame frame) {
    const Box room = inside(usable, frame);
    shrinkInto(w, h, room);
    return {room.x + std::max(0, (room.w - w) / 2), room.y + std::max(0, (room.h - h) / 2), w, h};
}

Box pullOntoDisplay(Box window, const std::vector<Box>& usable, Frame frame, bool mayShrink) {
    if (usable.empty()) return window;
    const Box* best = nullptr;
    long long bestOverlap = 0;
    for (const Box& d : usable) {
        const long long o = overlap(window, d);
        if (o > bestOverlap) {
            bestOverlap = o;
            best = &d;
        }
    }
    if (!best) {
        long long nearest = std::numeric_limits<long long>::max();
        for (const Box& d : usable) {
            const long long dist = centreDistance(window, d);
            if (dist < nearest) {
                nearest = dist;
                best = &d;
            }
        }
    }
    const Box room = inside(*best, frame);
    if (mayShrink) shrinkInto(window.w, window.h, room);
    window.x = clampInto(window.x, window.w, room.x, room.w);
    window.y = clampInto(window.y, window.h, room.y, room.h);
    return window;
}

}  // namespace cin::window_fit
