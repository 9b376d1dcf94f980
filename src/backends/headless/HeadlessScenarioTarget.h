// The headless app as a scenario's target: its fixed-step frames, scripted input and recorders.
#pragma once

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioTarget.h"

namespace cin {

// Forwards each scenario call to one HeadlessApp, so that code written against ScenarioTarget can
// drive a headless run. Loading, stepping and input pass straight through, and the getters hand
// out the app's own world and recorders, so this class keeps no state of its own. The wait for a
// screen is the one call with logic beyond forwarding.
class HeadlessScenarioTarget : public ScenarioTarget {
  public:
    explicit HeadlessScenarioTarget(HeadlessApp& app) : app_(app) {}

    World& world() override { return app_.world(); }
    void resize(int width, int height) override { app_.resize(width, height); }
    void load(int screen) override { app_.load(screen); }
    void load(const std::string& name) override { app_.load(name); }
    void step(int frames) override { app_.step(frames); }
    void stepSeconds(double seconds) override { app_.stepSeconds(seconds); }
    // The app's false for an object that is not found is dropped here, so the runner looks the
    // name up before its press, enter and click commands.
    void press(const std::string& name) override { app_.press(name); }
    void enter(const std::string& name) override { app_.enter(name); }
    void release() override { app_.release(); }
    void click(const std::string& name) override { app_.click(name); }
    void pressAt(Vec2 px) override { app_.pressAt(px); }
    void moveTo(Vec2 px) override { app_.moveTo(px); }
    void key(Key k, KeyModifiers modifiers) override { app_.key(k, modifiers); }
    ScreenWait untilScreen(int screen, double limit) override;
    Object* find(const std::string& name) override { return app_.find(name); }
    CapturingLog* capturedLog() override { return &app_.log(); }
    RecordingAudio* recordedAudio() override { return &app_.audio(); }
    RecordingOs* recordedOs() override { return app_.os(); }
    RecordingShare* recordedShares() override { return app_.shares(); }
    ScriptedAdverts* scriptedAdverts() override { return app_.adverts(); }

  private:
    // Not owned: the app must outlive this target.
    HeadlessApp& app_;
};

}  // namespace cin
