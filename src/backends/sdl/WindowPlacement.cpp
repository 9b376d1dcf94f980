// Restoring and storing the window's placement, and the full-screen switch.
#include "backends/sdl/WindowPlacement.h"

namespace cin {

namespace {
// A stored window smaller than this (a hand-edited store) is not restored.
constexpr int kSmallest = 180;
}  // namespace

bool isFullScreenSwitch(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.sym == SDLK_F11) return true;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

bool WindowPlacement::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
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
    if (store_.hasKey(kX) && store_.hasKey(kY)) {
        // Only onto a display that is still there.
        const SDL_Point p{store_.getInt(kX, 0), store_.getInt(kY, 0)};
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect r{};
            if (SDL_GetDisplayBounds(d, &r) == 0 && SDL_PointInRect(&p, &r)) {
                SDL_SetWindowPosition(window_, p.x, p.y);
                break;
            }
        }
    }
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
