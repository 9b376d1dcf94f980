// The headless backend: a world with the game's screens, a fixed-step clock, scripted
// pointer, keys and adverts, and recorders for sound, sharing, addresses and the log.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "backends/headless/Recorders.h"
#include "backends/headless/ScriptedAdverts.h"
#include "engine/World.h"

namespace cin {

struct HeadlessOptions {
    uint64_t seed = 1;
    int width = 720;
    int height = 1280;
    bool echoLog = false;                    // also write log lines to stderr
    std::unique_ptr<PreferenceStore> prefs;  // default: in memory
    std::unique_ptr<WebService> web;         // default: offline
    std::unique_ptr<OsService> os;           // default: a recorder
    bool registerScreens = true;             // add the game's five screens
};

class HeadlessApp {
  public:
    static constexpr float kStep = 1.0f / 60;

    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();

    // An app without the game's screens whose screen 0, made by `build`, is loaded: the stage
    // of a test that puts together only what it checks.
    static std::unique_ptr<HeadlessApp> withScreen(World::ScreenBuilder build,
                                                   HeadlessOptions options = {});

    World& world() { return *world_; }
    CapturingLog& log() { return *log_; }
    RecordingAudio& audio() { return *audio_; }
    // The recorder, or nullptr when the options plugged in another opener.
    RecordingOs* os() { return os_; }
    PreferenceStore& prefs() { return world_->prefs(); }
    // The scripted adverts and the share recorder, or nullptr once a test plugged in its own.
    ScriptedAdverts* adverts() { return dynamic_cast<ScriptedAdverts*>(&world_->ads()); }
    RecordingShare* shares() { return dynamic_cast<RecordingShare*>(&world_->share()); }

    // The window's resize: the new size reaches the engine the way the desktop loop hands it
    // over, then (once a screen is up) one frame runs with it, as after the window's event.
    void resize(int width, int height);

    // Loads a screen and runs the frame in which it starts.
    void load(int screen);
    void load(const std::string& name);
    // Runs frames with no pointer change (a held pointer stays held).
    void step(int frames = 1);
    void stepSeconds(double seconds);

    // Pointer, as a player's finger: press on an object's centre, move into objects, release.
    // Each is one frame. They return false (and do nothing) when the object is not found.
    bool press(const std::string& name);
    bool enter(const std::string& name);
    void release();
    bool click(const std::string& name);  // press, then release on the same spot
    void pressAt(Vec2 px);
    void moveTo(Vec2 px);
    void wheel(float steps);
    Vec2 pointer() const { return pointer_; }
    void key(Key k, KeyModifiers modifiers = {});

    // A live object by name, and its centre on the screen in pixels.
    Object* find(const std::string& name) const;
    Vec2 centreOf(const Object* o) const;

    // The scene tree as JSON (names, tags, active, texts, colours, sizes, positions, pictures),
    // from `root` or from every root; and the preference store.
    nlohmann::json tree(const Object* root = nullptr) const;
    nlohmann::json preferences() const;

    // The frame clock: the main thread's processor time spent in the longest frame since the
    // last reset, in milliseconds. Processor time, so a busy machine does not inflate it.
    double longestFrameMs() const { return longestFrameMs_; }
    void resetFrameClock() { longestFrameMs_ = 0; }

  private:
    void frame(const InputSnapshot& in);

    CapturingLog* log_ = nullptr;
    RecordingAudio* audio_ = nullptr;
    RecordingOs* os_ = nullptr;
    std::unique_ptr<World> world_;
    Vec2 pointer_{};
    bool held_ = false;
    double longestFrameMs_ = 0;
};

}  // namespace cin
