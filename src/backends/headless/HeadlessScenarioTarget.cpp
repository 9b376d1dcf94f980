// Waiting for a screen in a headless run: fixed steps at the window's pace, in real time.
#include "backends/headless/HeadlessScenarioTarget.h"

#include <chrono>
#include <thread>

namespace cin {

ScenarioTarget::ScreenWait HeadlessScenarioTarget::untilScreen(int screen, double limit) {
    using Clock = std::chrono::steady_clock;
    World& world = app_.world();
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(HeadlessApp::kStep));
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(limit));
    // Frames keep the window's pace, so the game's clock and the web service's time-outs run
    // alike while the reply is on its way.
    auto nextFrame = Clock::now();
    while (world.activeScreen() != screen || world.loadPending()) {
        if (world.quitRequested()) return ScreenWait::Shown;  // the run ends with the game
        if (Clock::now() >= deadline) return ScreenWait::TimedOut;
        app_.step();
        nextFrame += frame;
        const auto now = Clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = now;
    }
    return ScreenWait::Shown;
}

}  // namespace cin
