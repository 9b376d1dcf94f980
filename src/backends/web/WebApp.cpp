// The page's loop: the browser's events in, one engine frame per animation frame, drawing only
// when the picture changed; the canvas follows the page's size and pixel density.
#include "backends/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "assets/Catalog.h"
#include "backends/sdl/ConsoleLog.h"
#include "backends/sdl/MixerAudio.h"
#include "backends/web/BrowserClipboard.h"
#include "backends/web/BrowserOpener.h"
#include "backends/web/BrowserShareSheet.h"
#include "backends/web/BrowserWebService.h"
#include "backends/web/PageFiles.h"
#include "backends/web/SyncedPreferenceStore.h"
#include "scenes/Screens.h"
#include "services/DesktopAdService.h"
#include "services/ReviewDialog.h"
#include "services/SqlitePreferenceStore.h"
#include "services/StoreNotice.h"

namespace cin {

namespace {

// A frame after a long stall (a hidden tab) counts as this long at most.
constexpr double kMaxStep = 0.1;
constexpr const char* kCanvas = "#canvas";

// Built on first use and kept until the program exits, so it outlives the services that hold a
// reference to it, as BrowserWebService requires.
ConsoleLog& pageLog() {
    static ConsoleLog log;
    return log;
}

// clang-format off
// The browser's Back goes to the game as its back key, and the page stays on its own entry.
EM_JS(void, catchBrowserBack, (), {
    history.pushState({cindralo: true}, "");
    window.addEventListener("popstate", () => {
        history.pushState({cindralo: true}, "");
        Module.ccall("cindralo_back_key", null, [], []);
    });
});
// The hook is optional: a page that sets no cindraloEnded is simply not told.
EM_JS(void, tellPageEnded, (), {
    if (Module.cindraloEnded) Module.cindraloEnded();
});
// clang-format on

WebApp* running = nullptr;

void pushKey(SDL_Keycode key, SDL_Scancode code) {
    // Both halves of the press are queued together, so the game never sees the key as held down.
    // SDL copies each event, so the local one may go out of scope.
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    // Browsers stop or slow animation frames in a hidden tab, so the write cannot wait for the end
    // of the next step().
    if (running && e->hidden) running->flush();
    if (running) running->world().setFocused(!e->hidden);
    return EM_FALSE;
}

const char* onUnload(int, const void*, void*) {
    if (running) running->flush();
    return nullptr;  // no question to the player
}

}  // namespace

// The steps build on each other: the window needs SDL, the renderer needs the window, and text and
// tree need the renderer. An early return destroys the half-built app, so the destructor must cope
// with each member still being unset.
std::unique_ptr<WebApp> WebApp::create(const WebOptions& options, std::string& error) {
    std::unique_ptr<WebApp> app(new WebApp());
    // Keys go to the canvas: the page's other shortcuts (reload, the address bar) stay the
    // browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    // Otherwise SDL would also make mouse events out of touches, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the page's video: ") + SDL_GetError();
        return nullptr;
    }
    app->sdlStarted_ = true;
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    // At least 1, because a canvas without layout reports 0. The size is provisional: 800.6
    // becomes 800 here, and followCanvasSize() below rounds it to 801 and resizes the window.
    app->cssWidth_ = std::max(1, int(w));
    app->cssHeight_ = std::max(1, int(h));
    app->pixelRatio_ = emscripten_get_device_pixel_ratio();
    app->window_ = SDL_CreateWindow("Cindralo", 0, 0, app->cssWidth_, app->cssHeight_,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!app->window_) {
        error = std::string("cannot open the canvas: ") + SDL_GetError();
        return nullptr;
    }
    app->renderer_ = SDL_CreateRenderer(app->window_, -1, SDL_RENDERER_ACCELERATED);
    bool software = false;
    if (!app->renderer_) {
        // Drawing in software is the fallback when no accelerated renderer can be had; the tree
        // renderer is told which one it got.
        app->renderer_ = SDL_CreateRenderer(app->window_, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!app->renderer_) {
        error = std::string("cannot draw on the canvas: ") + SDL_GetError();
        return nullptr;
    }
    app->text_ = TextCache::open(app->renderer_, options.fonts, error);
    if (!app->text_) return nullptr;
    app->tree_ = std::make_unique<TreeRenderer>(app->renderer_, *app->text_, software);

    Services s;
    // The page's file system has no shared memory for a write-ahead log's index.
    SqlitePreferenceStore::OpenOptions storeOptions;
    storeOptions.journal = SqlitePreferenceStore::OpenOptions::Journal::rollback;
    auto opened = SqlitePreferenceStore::open(options.prefsFile, pageLog(), storeOptions);
    // The wrapper marks each change for IndexedDB; without it a change would stay in the page's
    // in-memory file. When the store cannot be opened, s.prefs stays null.
    if (opened.store) s.prefs = std::make_unique<SyncedPreferenceStore>(std::move(opened.store));
    auto audio = std::make_unique<DeferredAudio>();
    // The plain pointer is taken before ownership moves away with the services. handle() needs it
    // later to start the sound.
    app->audio_ = audio.get();
    s.audio = std::move(audio);
    s.web = std::make_unique<BrowserWebService>(pageLog());
    s.log = std::make_unique<CapturingLog>(true);  // on the console, and kept for `print log`
    s.review = std::make_unique<ReviewDialog>();
    s.share = std::make_unique<BrowserShareSheet>();
    s.clipboard = std::make_unique<BrowserClipboard>();
    s.ads = std::make_unique<DesktopAdService>();
    // A seed other than 0 is used as given, for repeatable runs. Otherwise a random fraction is
    // scaled up: 0.25 gives 1000000000.
    const uint64_t seed = options.seed != 0 ? options.seed : uint64_t(emscripten_random() * 4e9);
    app->world_ = std::make_unique<World>(std::move(s), seed);
    World* world = app->world_.get();
    // The opener's callback needs the world, so it can only be put in once the world exists.
    app->world_->replaceOs(std::make_unique<BrowserOpener>(
        pageLog(), [world](int status) { world->requestQuit(status); }));
    registerScreens(*app->world_);
    // A change the page's store cannot keep is told to the player, as in the window.
    StoreNotice::showLosses(*app->world_);
    app->followCanvasSize();
    // Set before the browser's callbacks are registered, since they reach the app through this
    // pointer and do nothing while it is null.
    running = app.get();
    catchBrowserBack();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_beforeunload_callback(nullptr, onUnload);
    app->world_->loadScreen(0);
    app->world_->setFocused(true);
    return app;
}

WebApp::~WebApp() {
    // Cleared first, so that a late visibility or unload event finds no app instead of one half
    // destroyed.
    if (running == this) running = nullptr;
    // The reverse of the building order: the tree refers to the text cache, and both use the
    // renderer, so they go before it, and SDL itself goes last.
    world_.reset();
    tree_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// Called in every step(), so a change of layout, zoom or screen is noticed without relying on an
// event.
void WebApp::followCanvasSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int cw = std::max(1, int(std::lround(w))), ch = std::max(1, int(std::lround(h)));
    // A new pixel ratio alone also counts: the CSS size stays the same, but the canvas needs a
    // different number of pixels.
    if (cw != cssWidth_ || ch != cssHeight_ || ratio != pixelRatio_) {
        cssWidth_ = cw;
        cssHeight_ = ch;
        pixelRatio_ = ratio;
        SDL_SetWindowSize(window_, cw, ch);
        redraw_ = true;
    }
    int dw = 0, dh = 0;
    // The output size is in drawn pixels: a canvas of 800 by 600 at ratio 2 normally gives 1600 by
    // 1200. If it cannot be read, the CSS size stands in. The input gets both sizes, while the
    // world is laid out in drawn pixels.
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = cw;
        dh = ch;
    }
    input_.setSizes(cw, ch, dw, dh);
    world_->setScreenSize(dw, dh);
}

void WebApp::toggleFullScreen() {
    EmscriptenFullscreenChangeEvent state{};
    if (emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS &&
        state.isFullscreen) {
        emscripten_exit_fullscreen();
        return;
    }
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_HIDEF;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    emscripten_request_fullscreen_strategy(kCanvas, EM_TRUE, &strategy);
}

bool WebApp::handle(const SDL_Event& e) {
    const bool gesture =
        e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_KEYDOWN;
    // Browsers let a page make sound only after the player has touched it.
    if (gesture && !soundStarted_) {
        // Set before the start, so the mixer is created once at most. The gesture itself is still
        // handled below as ordinary input.
        soundStarted_ = true;
        audio_->start(std::make_unique<MixerAudio>(pageLog()));
    }
    if (e.type == SDL_KEYDOWN &&
        (e.key.keysym.sym == SDLK_F11 ||
         (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0))) {
        // Returning here keeps F11 and Alt+Enter from reaching the game as keys.
        toggleFullScreen();
        return true;
    }
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_->setFocused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_->setFocused(false);
        // A window event may have cost the canvas its content while the tree's signature stayed
        // the same, so the next step() draws regardless.
        redraw_ = true;
    }
    return input_.handle(e);
}

bool WebApp::step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    followCanvasSize();
    const double now = emscripten_get_now() / 1000.0;
    // The first frame has no predecessor and counts as 1/60 s. After 5 s in a hidden tab the step
    // is 0.1 s, and a clock that went backwards gives 0.
    const double dt = lastSeconds_ == 0 ? 1.0 / 60 : std::clamp(now - lastSeconds_, 0.0, kMaxStep);
    lastSeconds_ = now;
    world_->frame(input_.take(), float(dt));
    const uint64_t signature = tree_->prepare(*world_);
    // shown_ is empty until the first drawing, so the first frame always counts as changed.
    const bool changed = !shown_ || *shown_ != signature;
    if (changed || redraw_) {
        tree_->draw(false);
        SDL_RenderPresent(renderer_);
        shown_ = signature;
        redraw_ = false;
    }
    world_->endOfFrame();
    // Only after a changed picture: redrawing the same one leaves the set of pictures in use as it
    // was.
    if (changed) tree_->pictures().dropUnused();
    // Comes after the whole frame, so several changes made in it go out as one write.
    page_files::writeBackIfChanged();
    if (world_->quitRequested()) {
        // The last save is started before the page hears of the end. Returning false tells the
        // caller to stop the loop.
        flush();
        tellPageEnded();
        return false;
    }
    return true;
}

void WebApp::flush() {
    // Must come first: with the synced store, save() also marks the folder as changed, so the next
    // line starts a write even if nothing else was marked.
    world_->prefs().save();
    page_files::writeBackIfChanged();
}

}  // namespace cin

// The browser's Back, from the page's script.
extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_back_key() {
    // Only queued here; the game receives Escape when the next step() polls its events.
    cin::pushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
}
