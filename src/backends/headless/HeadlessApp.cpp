// The headless backend's frames and pointer scripting.
#include "backends/headless/HeadlessApp.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "backends/headless/TreeDump.h"
#include "scenes/Screens.h"

namespace cin {

HeadlessApp::HeadlessApp(HeadlessOptions options) {
    Services s;
    // log_ and audio_ keep plain pointers taken before ownership moves into the services, so the
    // app can read the recorders later without owning them.
    auto log = std::make_unique<CapturingLog>(options.echoLog);
    log_ = log.get();
    s.log = std::move(log);
    auto audio = std::make_unique<RecordingAudio>();
    audio_ = audio.get();
    s.audio = std::move(audio);
    s.prefs = std::move(options.prefs);
    s.web = std::move(options.web);
    s.os = std::move(options.os);
    s.ads = std::make_unique<ScriptedAdverts>();
    s.share = std::make_unique<RecordingShare>();
    // The recorder needs the world, so it is plugged in right after the world exists.
    bool recordOs = !s.os;
    // Moving s away leaves its os pointer unusable as a test, which is why recordOs is read before
    // this call.
    world_ = std::make_unique<World>(std::move(s), options.seed);
    if (recordOs) {
        auto os = std::make_unique<RecordingOs>(*world_);
        os_ = os.get();
        world_->replaceOs(std::move(os));
    }
    world_->setScreenSize(options.width, options.height);
    if (options.registerScreens) registerScreens(*world_);
}

HeadlessApp::~HeadlessApp() = default;

// The registerScreens flag is overridden whatever the caller passed, so number 0 is free for the
// built screen. load(0) has already run its first frame when the app is returned.
std::unique_ptr<HeadlessApp> HeadlessApp::withScreen(World::ScreenBuilder build,
                                                     HeadlessOptions options) {
    options.registerScreens = false;
    auto app = std::make_unique<HeadlessApp>(std::move(options));
    app->world().addScreen(0, "", std::move(build));
    app->load(0);
    return app;
}

namespace {
// Counts the calling thread only: 2 s and 500000 ns give 2000.5. A reading means something only as
// a difference from another on the same thread.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
}  // namespace

// Each scripted input and each plain step ends up here, so the world is made current and timed in
// one place. The measured span includes endOfFrame, and only the longest one is kept.
void HeadlessApp::frame(const InputSnapshot& in) {
    const double started = threadCpuMs();
    world_->makeCurrent();
    world_->frame(in, kStep);
    world_->endOfFrame();
    longestFrameMs_ = std::max(longestFrameMs_, threadCpuMs() - started);
}

void HeadlessApp::resize(int width, int height) {
    world_->setScreenSize(width, height);
    // With no screen active and no load pending, the size is stored but no frame runs.
    if (world_->activeScreen() >= 0 || world_->loadPending()) step();
}

void HeadlessApp::load(int screen) {
    world_->makeCurrent();
    world_->loadScreen(screen);
    step();
}

void HeadlessApp::load(const std::string& name) {
    world_->makeCurrent();
    world_->loadScreen(name);
    step();
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A fresh snapshot per frame keeps presses, releases, wheel turns and keys from repeating;
        // only position and held state carry over.
        InputSnapshot in;
        in.pointer = pointer_;
        in.pointerHeld = held_;
        frame(in);
    }
}

void HeadlessApp::stepSeconds(double seconds) {
    // Part frames round up: 0.02 s is about 1.2 steps and runs 2. The small slack stops a rounding
    // error just above a whole number from adding a frame.
    step(int(std::ceil(seconds / kStep - 1e-6)));
}

Object* HeadlessApp::find(const std::string& name) const {
    world_->makeCurrent();
    return world_->findByName(name);
}

Vec2 HeadlessApp::centreOf(const Object* o) const {
    world_->layout();  // objects made since the last frame have no screen place yet
    // The centre is where the object's screen transform puts its local origin; o must not be null.
    return o->screen.apply({0, 0});
}

void HeadlessApp::pressAt(Vec2 px) {
    pointer_ = px;
    held_ = true;
    InputSnapshot in;
    in.pointer = px;
    in.pointerDown = true;
    in.pointerHeld = true;
    frame(in);
}

// The held state is left alone, so a move after a press is a drag.
void HeadlessApp::moveTo(Vec2 px) {
    pointer_ = px;
    step();
}

bool HeadlessApp::press(const std::string& name) {
    Object* o = find(name);
    if (!o) return false;
    pressAt(centreOf(o));
    return true;
}

bool HeadlessApp::enter(const std::string& name) {
    Object* o = find(name);
    if (!o) return false;
    moveTo(centreOf(o));
    return true;
}

// The release happens at the last stored position, and held_ is cleared first so later steps run
// with the pointer up.
void HeadlessApp::release() {
    held_ = false;
    InputSnapshot in;
    in.pointer = pointer_;
    in.pointerUp = true;
    frame(in);
}

// Takes two frames. The release uses the stored pixel, even if the object moved in response to the
// press.
bool HeadlessApp::click(const std::string& name) {
    if (!press(name)) return false;
    release();
    return true;
}

void HeadlessApp::wheel(float steps) {
    InputSnapshot in;
    in.pointer = pointer_;
    in.pointerHeld = held_;
    in.wheel = steps;
    frame(in);
}

void HeadlessApp::key(Key k, KeyModifiers modifiers) {
    InputSnapshot in;
    in.pointer = pointer_;
    in.pointerHeld = held_;
    in.keysDown.push_back(k);
    in.modifiers = modifiers;
    frame(in);
}

nlohmann::json HeadlessApp::tree(const Object* root) const {
    world_->makeCurrent();
    return root ? dumpObject(*root) : dumpWorld(*world_);
}

nlohmann::json HeadlessApp::preferences() const {
    return dumpPreferences(world_->prefs());
}

}  // namespace cin
