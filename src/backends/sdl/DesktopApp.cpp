// The desktop loop: events in, one engine frame, drawing only when the picture changed, and
// sleeping in SDL_WaitEventTimeout when nothing is going on.
#include "backends/sdl/DesktopApp.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include "assets/Catalog.h"
#include "backends/sdl/ConsoleLog.h"
#include "backends/sdl/MixerAudio.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlClipboard.h"
#include "backends/sdl/SingleInstance.h"
#include "backends/sdl/StopSignals.h"
#include "backends/sdl/WakingWebService.h"
#include "scenes/Screens.h"
#include "services/CurlWebService.h"
#include "services/DesktopAdService.h"
#include "services/DesktopOpener.h"
#include "services/NetworkReachability.h"
#include "services/ReviewDialog.h"
#include "services/ShareSheet.h"
#include "services/SqlitePreferenceStore.h"

namespace cin {

namespace {

// A still screen sleeps until an event comes: input, a window change, or work posted by another
// thread (the world pushes a wake-up event). Only a screen that watches what sends no event (the
// more-games screen, the network's reachability) looks again this often while still.
constexpr int kIdleWakeMs = 500;
constexpr double kFrameReportSeconds = 10;
// A frame after a long stall (a dragged window, a suspended laptop) counts as this long at most.
constexpr double kMaxStep = 0.1;

// The world's own log: the same file as the services', in the order the lines are written.
class SharedLog final : public LogSink {
  public:
    explicit SharedLog(LogSink& to) : to_(to) {}
    void write(std::string_view line) override { to_.write(line); }
    void warn(std::string_view line) override { to_.warn(line); }

  private:
    LogSink& to_;
};

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::string windowError(const char* what) {
    return std::string("cannot open a window (") + what + ": " + SDL_GetError() +
           "); try --headless --script FILE, or run under xvfb-run";
}

// True when SDL picked its offscreen or dummy video driver on its own.
bool invisibleDriverByDefault() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && *asked)) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// SDL opens the X input method of the user's locale while it starts, and reads that locale's
// compose table: a tenth of the time to the first frame, for a game that has no text entry.
// Under the C locale it opens the trivial one. Only SDL's start sees it; the environment that
// the game and the programs it starts see is the player's own again afterwards (the art
// being made meanwhile on other threads reads no environment).
bool startVideoWithoutInputMethod() {
    const char* set = std::getenv("LC_ALL");
    const std::optional<std::string> saved = set ? std::optional<std::string>(set) : std::nullopt;
    setenv("LC_ALL", "C", 1);
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
    return started;
}

}  // namespace

std::unique_ptr<DesktopApp> DesktopApp::create(const DesktopOptions& options, std::string& error,
                                               int* failureStatus) {
    // Each thread that allocates would get a malloc arena of its own, and the painters' eight
    // arenas keep megabytes of freed scratch for the rest of the run; two serve them as well.
    mallopt(M_ARENA_MAX, 2);
    // Before any thread starts, so that every thread has the stop signals blocked and the
    // signals' own thread takes them.
    catchStopSignals();
    std::unique_ptr<DesktopApp> app(new DesktopApp(options));
    const std::string prefsPath =
        options.prefsFile.empty() ? defaultPreferencesPath() : options.prefsFile;
    // A second start on the same store brings the first window forward instead.
    SingleInstance::Claim claim = SingleInstance::claim(prefsPath);
    if (claim.otherRunning) {
        error = "already running on this store; its window has been brought forward";
        if (failureStatus) *failureStatus = 0;
        return nullptr;
    }
    app->instance_ = std::move(claim.held);
    // The pictures and sounds are made on other cores while SDL starts; the first frame takes
    // each from the cache or waits for the one still being made.
    app->warmup_ = std::jthread([] {
        art::prepareAll();
        malloc_trim(0);  // the painters' scratch buffers go back to the system
    });
    // A click that brings the window forward is also a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game catches SIGTERM, SIGINT and SIGHUP itself: SDL's own handlers stay away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!startVideoWithoutInputMethod()) {
        error = windowError("SDL video");
        return nullptr;
    }
    app->sdlStarted_ = true;
    // Without a display SDL falls back to a driver that shows nothing; unless that driver was
    // asked for, the player would get a game running in no window at all.
    if (invisibleDriverByDefault()) {
        error =
            "cannot open a window (no display found); try --headless --script FILE, or run "
            "under xvfb-run";
        return nullptr;
    }
    // The phone's shape, made small enough for the display it opens on.
    const window_fit::Box first = firstWindowBox(options.width, options.height, options.sizeGiven);
    app->window_ = SDL_CreateWindow("Cindralo", first.x, first.y, first.w, first.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!app->window_) {
        error = windowError("window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(app->window_, 180, 320);
    ChosenRenderer chosen = chooseRenderer(app->window_);
    if (!chosen.renderer) {
        error = windowError(chosen.why.c_str());
        return nullptr;
    }
    app->renderer_ = chosen.renderer;
    app->vsync_ = chosen.vsync;
    SDL_RendererInfo info{};
    app->drawsIntoWindowSurface_ = SDL_GetRendererInfo(app->renderer_, &info) == 0 && info.name &&
                                   std::strcmp(info.name, "software") == 0;
    if (options.timing) app->log_.write("drawing with the " + chosen.why);
    app->text_ = TextCache::open(app->renderer_, options.fonts, error);
    if (!app->text_) return nullptr;
    app->tree_ = std::make_unique<TreeRenderer>(app->renderer_, *app->text_, chosen.software);

    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(app->window_, &mode) == 0 && mode.refresh_rate > 0)
        app->frameSeconds_ = 1.0 / mode.refresh_rate;
    app->wakeEvent_ = SDL_RegisterEvents(1);

    Services s;
    if (prefsPath.empty())
        app->log_.warn("no home or data directory: progress is kept only until the game ends");
    SqlitePreferenceStore::OpenOptions storeOptions;
    storeOptions.refuseForeign = !options.prefsFile.empty();
    auto opened = SqlitePreferenceStore::open(prefsPath, app->log_, storeOptions);
    if (!opened.store) {
        error = "--prefs: " + opened.refused;
        if (failureStatus) *failureStatus = 2;
        return nullptr;
    }
    if (!opened.notice.empty()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Cindralo", opened.notice.c_str(),
                                 app->window_);
    }
    s.prefs = std::move(opened.store);
    auto audio = std::make_unique<DeferredAudio>();
    app->audio_ = audio.get();
    s.audio = std::move(audio);
    CurlWebService::Options web;
    web.caFile = options.caFile;
    auto deferredWeb = std::make_unique<DeferredWebService>(
        [log = &app->log_, web] { return std::make_unique<CurlWebService>(*log, web); },
        [override = networkOverride(app->log_)] { return override ? *override : interfacesUp(); });
    app->web_ = deferredWeb.get();
    s.web = std::make_unique<WakingWebService>(std::move(deferredWeb), app->wakeEvent_);
    s.log = std::make_unique<SharedLog>(app->log_);
    s.review = std::make_unique<ReviewDialog>();
    s.share = std::make_unique<ShareSheet>();
    s.clipboard = std::make_unique<SdlClipboard>();
    s.ads = std::make_unique<DesktopAdService>();
    const uint64_t seed = options.seed ? *options.seed : std::random_device()();
    app->world_ = std::make_unique<World>(std::move(s), seed);
    auto wake = [event = app->wakeEvent_] {
        SDL_Event e{};
        e.type = event;
        SDL_PushEvent(&e);
    };
    app->world_->setWakeUp(wake);
    // A stop signal must end a loop that sleeps until the next event.
    wakeOnStopSignal(wake);
    if (app->instance_) {
        app->instance_->listen([raise = &app->raiseAsked_, wake] {
            raise->store(true);
            wake();
        });
    }
    World* world = app->world_.get();
    app->notices_ = std::make_shared<AddressNoticeRelay>(*world);
    app->world_->replaceOs(std::make_unique<DesktopOpener>(
        app->log_, [world](int status) { world->requestQuit(status); }, "xdg-open",
        [relay = app->notices_](const std::string& url, const std::string& unlogged) {
            relay->tell(url, unlogged);
        }));
    registerScreens(*app->world_);
    app->placement_ = std::make_unique<WindowPlacement>(app->window_, app->world_->prefs());
    app->placement_->restore(options.sizeGiven);
    app->updateSizes();
    return app;
}

DesktopApp::~DesktopApp() {
    wakeOnStopSignal(nullptr);
    // No later start may reach a window on its way out.
    instance_.reset();
    // An opener still running may report after this; nobody is told any more.
    if (notices_) notices_->stop();
    if (placement_) placement_->remember();
    placement_.reset();
    // The world's objects and services go first, then what draws, then SDL itself.
    world_.reset();
    tree_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

void DesktopApp::updateSizes() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    input_.setSizes(ww, wh, dw, dh);
    world_->setScreenSize(dw, dh);
}

bool DesktopApp::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        closeAsked_ = true;
        return true;
    }
    if (e.type == wakeEvent_) return true;
    // The full-screen switch belongs to the window: the game does not see these presses.
    if (e.type == SDL_KEYDOWN && isFullScreenSwitch(e.key)) {
        reshaped_ = true;
        placement_->toggle();
        redraw_ = true;
        return true;
    }
    if (ControllerInput::isControllerEvent(e)) {
        // A controller plugged in (or there at the start) plays at once.
        if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
        const std::optional<Key> k = controller_.keyFor(e);
        if (k) input_.addKey(*k);
        return k.has_value();
    }
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                reshaped_ = true;
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                world_->setFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                world_->setFocused(false);
                break;
            default:
                break;
        }
    }
    return input_.handle(e) || redraw_;
}

void DesktopApp::noteFrameTime(uint64_t start) {
    const double freq = double(SDL_GetPerformanceFrequency());
    const uint64_t end = SDL_GetPerformanceCounter();
    const double ms = double(end - start) * 1000 / freq;
    FrameTimes& t = frameTimes_;
    if (t.since == 0) t.since = start;
    ++t.frames;
    t.longestMs = std::max(t.longestMs, ms);
    if (!reshaped_) t.longestSteadyMs = std::max(t.longestSteadyMs, ms);
    reshaped_ = false;
    if (double(end - t.since) / freq < kFrameReportSeconds) return;
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame times: %zu frames, longest %.1f ms, %.1f ms outside a resize or a "
                  "full-screen switch",
                  t.frames, t.longestMs, t.longestSteadyMs);
    log_.write(line);
    t = FrameTimes{end};
}

bool DesktopApp::step(bool& idle) {
    const double cpuStart = threadCpuMs();
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    inputArrived_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) inputArrived_ |= handle(e);
    if (closeAsked_ || stopSignalled()) {
        world_->requestQuit(0);
        return false;
    }
    updateSizes();
    if (raiseAsked_.exchange(false)) {
        // Another start of the game on this store: this window is the game.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
        ++raisedByLaterStarts_;
    }

    const uint64_t now = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    double dt = lastTick_ == 0 ? frameSeconds_ : double(now - lastTick_) / freq;
    dt = std::clamp(dt, 0.0, kMaxStep);
    lastTick_ = now;

    const InputSnapshot in = input_.take();
    const bool dragging = in.pointerHeld;
    world_->frame(in, float(dt));
    const uint64_t signature = tree_->prepare(*world_);
    const bool changed = !shown_ || *shown_ != signature;
    const bool drawn = changed || redraw_;
    if (drawn) {
        // After an expose or a resize the window's picture is not ours any more: all again. Only
        // the window surface keeps the last picture; a renderer that swaps buffers does not.
        const SDL_Rect area = tree_->draw(!redraw_ && drawsIntoWindowSurface_);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const bool whole = area.x == 0 && area.y == 0 && area.w == w && area.h == h;
        if (drawsIntoWindowSurface_ && !whole) {
            // What SDL_RenderPresent does for this renderer, for the parts that changed alone.
            SDL_RenderFlush(renderer_);
            const std::vector<SDL_Rect>& parts = tree_->drawnParts();
            if (!parts.empty())
                SDL_UpdateWindowSurfaceRects(window_, parts.data(), int(parts.size()));
        } else {
            SDL_RenderPresent(renderer_);
        }
        shown_ = signature;
        redraw_ = false;
        if (!presentedOnce_) {
            presentedOnce_ = true;
            if (options_.timing) {
                auto ms = std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - options_.started)
                              .count();
                log_.write("first frame presented after " + std::to_string(std::lround(ms)) +
                           " ms");
            }
            startDeferredServices();
        }
    }
    world_->endOfFrame();
    if (world_->quitRequested()) return false;
    if (world_->activeScreen() != trimmedAfter_) {
        // Building a screen makes pictures and sounds through large scratch buffers; handing
        // the freed memory back keeps the game's footprint to what it holds.
        trimmedAfter_ = world_->activeScreen();
        malloc_trim(0);
    }
    if (changed) tree_->pictures().dropUnused();
    // Only the frames that drew: a frame whose picture did not change costs next to nothing.
    if (options_.timing) noteFrameTime(frameStart);
    if (options_.timing && dragging) {
        ++dragFrames_;
        if (drawn) dragFrameCpuMs_.push_back(threadCpuMs() - cpuStart);
    }

    idle = !world_->busy() && !inputArrived_ && !changed && !input_.pending() && !dragging;
    // Without a display that paces presenting, the loop keeps to the display's rate itself.
    if (!idle && (!vsync_ || !changed)) {
        const double spent = double(SDL_GetPerformanceCounter() - now) / freq;
        const double left = frameSeconds_ - spent;
        if (left > 0.001) SDL_Delay(Uint32(left * 1000));
    }
    return true;
}

void DesktopApp::startDeferredServices() {
    // Game controllers after the first frame: looking for them takes a while on some systems.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log_.write(std::string("no game controllers: ") + SDL_GetError());
    audio_->start(std::make_unique<MixerAudio>(log_));
    web_->start();
}

int DesktopApp::run() {
    world_->loadScreen(0);
    // Focus events tell of changes only.
    world_->setFocused((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0);
    bool idle = false;
    while (step(idle)) {
        if (!idle) continue;
        // Waits without taking the event: the next pass reads it with the rest.
        const Uint64 asleep = SDL_GetPerformanceCounter();
        SDL_WaitEventTimeout(nullptr, world_->polledOutside() ? kIdleWakeMs : -1);
        world_->addIdleTime(double(SDL_GetPerformanceCounter() - asleep) /
                            double(SDL_GetPerformanceFrequency()));
        // Time asleep is not game time: the next frame is an ordinary one.
        lastTick_ = SDL_GetPerformanceCounter() -
                    Uint64(frameSeconds_ * double(SDL_GetPerformanceFrequency()));
    }
    if (options_.timing) reportSummary();
    return world_->exitStatus();
}

void DesktopApp::reportSummary() const {
    if (dragFrameCpuMs_.empty()) return;
    std::vector<double> v = dragFrameCpuMs_;
    std::sort(v.begin(), v.end());
    char line[200];
    std::snprintf(line, sizeof line,
                  "while dragging: %zu frames, %zu drawn, CPU per drawn frame median %.2f ms, "
                  "90th percentile %.2f ms",
                  dragFrames_, v.size(), v[v.size() / 2], v[v.size() * 9 / 10]);
    // The log of a stopping game still reaches standard error.
    ConsoleLog().write(line);
}

}  // namespace cin
