// Where a window goes on the screens there are, as plain arithmetic: the first window shrunk to
// the usable area keeping its shape, and a stored or given window pulled back onto a display
// with its title bar in reach.
#pragma once

#include <vector>

namespace cin::window_fit {

// A window's or a display's area in screen coordinates; for a window, its inside (SDL's
// position and size), without the frame the window manager draws round it.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

// The window manager's frame round a window's inside; `top` holds the title bar.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A window of `w` by `h` made smaller, in its own shape, until it and its frame fit `usable`
// (never larger than asked), and centred there.
Box fitNewWindow(int w, int h, Box usable, Frame frame);

// `window` moved onto the display it shows most of (or the nearest one when it shows on
// none), so that its title bar lies on that display's usable area. With `mayShrink` a window
// larger than that area is made smaller first, in its own shape; without it (a size the player
// asked for) it keeps its size and its top-left corner comes into reach. No displays: as it is.
Box pullOntoDisplay(Box window, const std::vector<Box>& usable, Frame frame, bool mayShrink);

}  // namespace cin::window_fit
