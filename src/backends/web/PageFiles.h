// The page's persistent files: a folder kept in the browser's IndexedDB, loaded before the game
// starts and written back after every change of the store and when the page is hidden or closed.
#pragma once

namespace cin::page_files {

// The folder that survives reloads and new browser processes on the same profile.
inline constexpr const char* kFolder = "/persist";

// Something in the folder changed: it is written back at the end of the frame.
void markChanged();
// Writes the folder back now if anything changed (one write at a time; a change during a write
// is written by the next).
void writeBackIfChanged();

}  // namespace cin::page_files
