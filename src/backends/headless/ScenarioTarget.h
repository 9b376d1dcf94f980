// What a scenario drives and reads: a world with its time and input, and whatever the backend
// records instead of playing or opening for real (the headless app, or the browser page).
#pragma once

#include <string>

#include "backends/headless/Recorders.h"
#include "backends/headless/ScriptedAdverts.h"
#include "engine/World.h"
#include "platform/log.h"

namespace cin {

class ScenarioTarget {
  public:
    // How waiting for a screen ended: it is shown, the time ran out, or (in a backend whose
    // frames are the browser's) the wait goes on after the call and the backend reports it.
    enum class ScreenWait { Shown, TimedOut, Later };

    virtual ~ScenarioTarget() = default;

    virtual World& world() = 0;

    // Time and input, as the scenario language names them. A backend that does not own its
    // frames or its input refuses a command by throwing BadScenarioLine with the reason.
    virtual void resize(int width, int height) = 0;
    virtual void load(int screen) = 0;
    virtual void load(const std::string& name) = 0;
    virtual void step(int frames) = 0;
    virtual void stepSeconds(double seconds) = 0;
    virtual void press(const std::string& name) = 0;
    virtual void enter(const std::string& name) = 0;
    virtual void release() = 0;
    virtual void click(const std::string& name) = 0;
    virtual void pressAt(Vec2 px) = 0;
    virtual void moveTo(Vec2 px) = 0;
    virtual void key(Key k, KeyModifiers modifiers) = 0;
    // Runs frames at the window's pace until `screen` is shown, for at most `limit` seconds
    // of real time.
    virtual ScreenWait untilScreen(int screen, double limit) = 0;

    // A live object by name.
    virtual Object* find(const std::string& name) = 0;

    // The recorders, or nullptr where the backend has the real thing (a page plays its sounds).
    virtual CapturingLog* capturedLog() = 0;
    virtual RecordingAudio* recordedAudio() = 0;
    virtual RecordingOs* recordedOs() = 0;
    virtual RecordingShare* recordedShares() = 0;
    virtual ScriptedAdverts* scriptedAdverts() = 0;
};

}  // namespace cin
