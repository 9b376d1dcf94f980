// The game as a web page: the browser's canvas as the window, the frame loop driven by the
// browser's animation frames, and the page's services (its store, the network, new tabs).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/DeferredAudio.h"
#include "backends/sdl/PointerInput.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TreeRenderer.h"
#include "engine/World.h"

namespace cin {

struct WebOptions {
    uint64_t seed = 0;             // 0: a new board sequence every visit
    std::string prefsFile;         // the store, on the page's persistent file system
    FontFiles fonts;               // preloaded with the page
};

class WebApp {
  public:
    // Opens the canvas and the services; nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<WebApp> create(const WebOptions& options, std::string& error);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    World& world() { return *world_; }
    // One animation frame: the waiting events, one engine frame, drawing when it changed.
    // Returns false once the game has ended.
    bool step();
    // The page was hidden or is being closed: everything stored goes to disk now.
    void flush();

  private:
    WebApp() = default;
    bool handle(const SDL_Event& e);
    void followCanvasSize();
    void toggleFullScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TreeRenderer> tree_;
    std::unique_ptr<World> world_;
    DeferredAudio* audio_ = nullptr;
    PointerInput input_;
    bool sdlStarted_ = false;
    bool redraw_ = true;
    bool soundStarted_ = false;
    std::optional<uint64_t> shown_;
    double lastSeconds_ = 0;
    int cssWidth_ = 0, cssHeight_ = 0;
    double pixelRatio_ = 0;
};

}  // namespace cin
