// The desktop game: a resizable window, the real services, and the frame loop that sleeps
// when nothing moves.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/AddressNoticeRelay.h"
#include "backends/sdl/ControllerInput.h"
#include "backends/sdl/DeferredAudio.h"
#include "backends/sdl/DeferredWebService.h"
#include "backends/sdl/PointerInput.h"
#include "backends/sdl/SingleInstance.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TreeRenderer.h"
#include "backends/sdl/WindowPlacement.h"
#include "engine/World.h"
#include "services/FileLog.h"

namespace cin {

struct DesktopOptions {
    int width = 540;  // window size at the start, in window coordinates
    int height = 960;
    bool sizeGiven = false;        // otherwise the size the window had when the game last ended
    std::optional<uint64_t> seed;  // none: a new board sequence every run
    std::string prefsFile;         // empty: the user's data directory
    std::string caFile;            // extra certificate authorities for web requests
    std::string logFile;           // empty: every log line on stderr
    bool verbose = false;          // every log line on stderr as well as in the file
    FontFiles fonts;
    // Reports start-up and per-frame costs on standard error (CINDRALO_TIMING=1).
    bool timing = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class DesktopApp {
  public:
    // Opens the window and the services. On failure returns nullptr with a one-line reason, and
    // sets `failureStatus` (when given) to 2 for options naming something unusable.
    static std::unique_ptr<DesktopApp> create(const DesktopOptions& options, std::string& error,
                                              int* failureStatus = nullptr);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Starts on screen 0 and runs until the game quits or the window closes; the exit status.
    int run();

    World& world() { return *world_; }
    SDL_Window* window() { return window_; }
    // How often a later start on the same store brought this window forward.
    int raisedByLaterStarts() const { return raisedByLaterStarts_; }
    // One pass of the loop: takes the waiting events, runs a frame, draws it if it changed.
    // Returns false once the game is to end. `idle` says whether the next pass may sleep.
    bool step(bool& idle);

  private:
    explicit DesktopApp(const DesktopOptions& options)
        : options_(options), log_(options.logFile, options.verbose) {}
    // Takes one event; returns true when it is something the next frame must see.
    bool handle(const SDL_Event& e);
    void updateSizes();
    void reportSummary() const;
    // Opens the sound device and readies the web service, once the first frame is on screen.
    void startDeferredServices();

    DesktopOptions options_;
    FileLog log_;  // for the services and the game; outlives the world
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    // SDL's software renderer, drawing into the window's own surface: a frame that redrew a
    // part of it sends only that part to the display.
    bool drawsIntoWindowSurface_ = false;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TreeRenderer> tree_;
    std::jthread warmup_;  // makes the art of the first screens in the background
    std::unique_ptr<World> world_;
    std::shared_ptr<AddressNoticeRelay> notices_;  // shared with the opener's waiter threads
    DeferredAudio* audio_ = nullptr;               // the world's sound output
    DeferredWebService* web_ = nullptr;            // the world's web service, inside the waking one
    PointerInput input_;
    ControllerInput controller_;  // a game controller's buttons as keys
    std::unique_ptr<WindowPlacement> placement_;
    std::unique_ptr<SingleInstance> instance_;  // this store's one game; none without a store
    std::atomic<bool> raiseAsked_{false};       // set by a later start, from the listener
    int raisedByLaterStarts_ = 0;
    Uint32 wakeEvent_ = 0;

    bool closeAsked_ = false;
    bool redraw_ = true;  // the window needs drawing even if the frame did not change
    bool inputArrived_ = false;
    bool presentedOnce_ = false;
    int trimmedAfter_ = -1;          // the screen after whose building memory was last handed back
    std::optional<uint64_t> shown_;  // signature of the frame on the screen
    uint64_t lastTick_ = 0;
    double frameSeconds_ = 1.0 / 60;
    std::vector<double> dragFrameCpuMs_;  // of the frames drawn while the pointer was held
    size_t dragFrames_ = 0;
    // CINDRALO_TIMING: the longest frames of the last kFrameReportSeconds, reported in the log.
    struct FrameTimes {
        uint64_t since = 0;  // performance counter at the start of the period
        size_t frames = 0;
        double longestMs = 0;
        double longestSteadyMs = 0;  // of frames without a resize or a full-screen switch
    } frameTimes_;
    bool reshaped_ = false;  // the window changed size or full screen in this frame
    void noteFrameTime(uint64_t start);
};

}  // namespace cin
