// Restoring and storing the window's placement, and the full-screen switch.
#include "backends/sdl/WindowPlacement.h"

namespace cin {

namespace {
// A stored window smaller than this (a hand-edited store) is not restored.
constexpr int kSmallest = 180;
// Room kept for a title bar before the window manager has said how tall its own is.
constexpr window_fit::Frame kGuessedFrame{0, 32, 0, 0};
}  // namespace

std::vector<window_fit::Box> usableDisplayAreas() {
    std::vector<window_fit::Box> areas;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(d, &r) != 0 && SDL_GetDisplayBounds(d, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

window_fit::Box firstWindowBox(int w, int h, bool sizeGiven) {
    const std::vector<window_fit::Box> areas = usableDisplayAreas();
    if (areas.empty()) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h};
    if (!sizeGiven) return window_fit::fitNewWindow(w, h, areas.front(), kGuessedFrame);
    const window_fit::Box& d = areas.front();
    const window_fit::Box centred{d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
    return window_fit::pullOntoDisplay(centred, {d}, kGuessedFrame, false);
}

bool isFullScreenSwitch(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.sym == SDLK_F11) return true;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

bool WindowPlacement::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

window_fit::Frame WindowPlacement::frame() const {
    window_fit::Frame f;
    if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) == 0 && f.top > 0)
        return f;
    return kGuessedFrame;
}

void WindowPlacement::restoreSize() {
    using namespace window_keys;
    const int w = store_.getInt(kWidth, 0), h = store_.getInt(kHeight, 0);
    if (w >= kSmallest && h >= kSmallest && w <= 16384 && h <= 16384)
        SDL_SetWindowSize(window_, w, h);
}

void WindowPlacement::restore(bool keepSize) {
    using namespace window_keys;
    if (!keepSize) restoreSize();
    window_fit::Box box;
    SDL_GetWindowSize(window_, &box.w, &box.h);
    SDL_GetWindowPosition(window_, &box.x, &box.y);
    if (store_.hasKey(kX) && store_.hasKey(kY)) {
        box.x = store_.getInt(kX, 0);
        box.y = store_.getInt(kY, 0);
    }
    // A store written on a larger screen, or beside a display that is gone, comes back onto
    // one of the displays there are now.
    const window_fit::Box placed =
        window_fit::pullOntoDisplay(box, usableDisplayAreas(), frame(), !keepSize);
    if (placed.w != box.w || placed.h != box.h) SDL_SetWindowSize(window_, placed.w, placed.h);
    SDL_SetWindowPosition(window_, placed.x, placed.y);
    if (store_.getInt(kFullScreen, 0) == 1)
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlacement::toggle() {
    const bool on = !fullScreen();
    if (on) remember();  // where the window comes back to
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    store_.setInt(window_keys::kFullScreen, on ? 1 : 0);
    // Not every video driver gives the window its own size back by itself.
    if (!on) restoreSize();
}

void WindowPlacement::remember() {
    if (fullScreen()) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    using namespace window_keys;
    store_.setInt(kWidth, w);
    store_.setInt(kHeight, h);
    store_.setInt(kX, x);
    store_.setInt(kY, y);
}

}  // namespace cin
