// The page's scenario target: waits counted in the browser's frames and the page's clock.
#include "backends/web/PageScenarioTarget.h"

#include <emscripten.h>

#include <algorithm>

#include "backends/headless/ScenarioError.h"

namespace cin {

// The thrown line error is not caught in compiled code. It leaves through runLinesGuarded() to
// lineFailed(), which ends the run with status 2 and this text.
void PageScenarioTarget::refuseInput(const char* command) {
    throw BadScenarioLine{std::string(command) +
                          ": the page takes its pointer and keys from the browser; send real "
                          "touch, mouse or key events to the canvas"};
}

void PageScenarioTarget::resize(int, int) {
    throw BadScenarioLine{"size: the page follows the browser's viewport; resize that instead"};
}

// A load happens at the start of the next frame, which also starts the new screen.
void PageScenarioTarget::load(int screen) {
    world_.loadScreen(screen);
    // Without at least one frame to wait for, advance() would run the next line against the old
    // screen. The maximum keeps a longer wait that is already set.
    framesToWait_ = std::max(framesToWait_, 1);
}

void PageScenarioTarget::load(const std::string& name) {
    world_.loadScreen(name);
    framesToWait_ = std::max(framesToWait_, 1);
}

void PageScenarioTarget::stepSeconds(double seconds) {
    // At clock 2000, 0.5 seconds gives 2500. Even 0 seconds lets one frame pass, through the frame
    // count below.
    waitUntil_ = std::max(waitUntil_, emscripten_get_now() + seconds * 1000);
    framesToWait_ = std::max(framesToWait_, 1);
}

ScenarioTarget::ScreenWait PageScenarioTarget::untilScreen(int screen, double limit) {
    awaitingScreen_ = true;
    awaitedScreen_ = screen;
    screenLimit_ = limit;
    screenDeadline_ = emscripten_get_now() + limit * 1000;
    // Nothing is decided here, even if the screen is already showing: afterFrame() finds the
    // arrival or the time-out.
    return ScreenWait::Later;
}

bool PageScenarioTarget::waiting() const {
    return framesToWait_ > 0 || waitUntil_ > 0 || awaitingScreen_;
}

PageScenarioTarget::Wait PageScenarioTarget::afterFrame() {
    const double now = emscripten_get_now();
    // The three waits run side by side, and the run goes on when the last of them has ended.
    if (framesToWait_ > 0) --framesToWait_;
    if (waitUntil_ > 0 && now >= waitUntil_) waitUntil_ = 0;
    // Tested before the deadline, so a screen that arrives on the frame where the limit runs out
    // counts as reached. A pending load does not count, even when the old screen has the awaited
    // number.
    if (awaitingScreen_ && world_.activeScreen() == awaitedScreen_ && !world_.loadPending())
        awaitingScreen_ = false;
    if (awaitingScreen_ && now >= screenDeadline_) {
        awaitingScreen_ = false;
        return Wait::ScreenTimedOut;
    }
    return waiting() ? Wait::Frames : Wait::None;
}

Object* PageScenarioTarget::find(const std::string& name) {
    world_.makeCurrent();
    return world_.findByName(name);
}

CapturingLog* PageScenarioTarget::capturedLog() {
    // Null when the world's log is of another type; the four methods below work the same way.
    return dynamic_cast<CapturingLog*>(&world_.log());
}

RecordingAudio* PageScenarioTarget::recordedAudio() {
    return dynamic_cast<RecordingAudio*>(&world_.audio());
}

RecordingOs* PageScenarioTarget::recordedOs() {
    return dynamic_cast<RecordingOs*>(&world_.os());
}

RecordingShare* PageScenarioTarget::recordedShares() {
    return dynamic_cast<RecordingShare*>(&world_.share());
}

ScriptedAdverts* PageScenarioTarget::scriptedAdverts() {
    return dynamic_cast<ScriptedAdverts*>(&world_.ads());
}

}  // namespace cin
