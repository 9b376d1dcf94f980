// Picks the window's renderer: the graphics card where there is one, software where there is not.
#pragma once

#include <SDL.h>

#include <string>

namespace cin {

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    bool vsync = false;  // presenting waits for the display
    std::string why;     // one line on how the choice was made, for the log
};

// CINDRALO_RENDERER=software or =accelerated decides. Otherwise a machine without a GPU
// device node, or whose OpenGL driver turns out to draw on the processor (llvmpipe and the
// like, as under Xvfb), gets SDL's software renderer: it starts in a fraction of the time and
// memory, and draws this game faster than emulated OpenGL. Call before the window's surface
// or any renderer exists. On failure `renderer` is null and `why` says what went wrong.
ChosenRenderer chooseRenderer(SDL_Window* window);

}  // namespace cin
