// The page's scenario runner, for browser tests: cindralo.run(text[, source]) in the page's
// script and a ?script=ADDRESS file run scenario lines against the game the page plays, and
// print what the runner prints to the console between a begin and an end line.
#pragma once

namespace cin {

class World;

namespace page_scenario {

// Offers cindralo.run to the page's script and starts the ?script= file, if one is named.
void install(World& world);
// After each of the browser's frames: a run waiting for frames or a screen goes on.
void afterFrame();

}  // namespace page_scenario

}  // namespace cin
