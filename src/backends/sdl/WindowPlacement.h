// The window's full-screen choice, size and place, kept in the store for the next start.
#pragma once

#include <SDL.h>

#include <vector>

#include "backends/sdl/WindowFit.h"
#include "platform/preferences.h"

namespace cin {

// The store keys, apart from the game's own.
namespace window_keys {
inline constexpr const char* kFullScreen = "DesktopFullScreen";
inline constexpr const char* kWidth = "DesktopWindowWidth";
inline constexpr const char* kHeight = "DesktopWindowHeight";
inline constexpr const char* kX = "DesktopWindowX";
inline constexpr const char* kY = "DesktopWindowY";
}  // namespace window_keys

// Whether a key press is the full-screen switch: F11, or Return with Alt held.
bool isFullScreenSwitch(const SDL_KeyboardEvent& key);

// The usable areas of the displays (without panels and docks), display 0 first.
std::vector<window_fit::Box> usableDisplayAreas();

// Where the first window opens before anything stored is known: `w` by `h` when the player
// asked for that size (on display 0, its title bar in reach), else that shape made to fit.
window_fit::Box firstWindowBox(int w, int h, bool sizeGiven);

class WindowPlacement {
  public:
    WindowPlacement(SDL_Window* window, PreferenceStore& store) : window_(window), store_(store) {}

    // Puts the window where it was last time: its size (unless `keepSize`), its place, and full
    // screen when it was left in full screen. A stored size or place that no longer fits the
    // displays there are is pulled back onto one, with the title bar in reach.
    void restore(bool keepSize);
    // Switches between desktop full screen and the window, and stores the choice.
    void toggle();
    bool fullScreen() const;
    // Stores the window's size and place (not while in full screen, which has no place of
    // its own: the window comes back where it was).
    void remember();

  private:
    void restoreSize();
    // The window manager's frame round this window, or a title bar's worth when it tells none.
    window_fit::Frame frame() const;

    SDL_Window* window_;
    PreferenceStore& store_;
};

}  // namespace cin
