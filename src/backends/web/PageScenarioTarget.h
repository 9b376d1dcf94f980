// The browser page as a scenario's target: the world the page plays, read and set between the
// browser's frames. The frames and the input are the browser's, so the time commands wait for
// real frames and the input commands are refused: a test sends real touch, mouse and key events.
#pragma once

#include <string>

#include "backends/headless/ScenarioTarget.h"

namespace cin {

class PageScenarioTarget : public ScenarioTarget {
  public:
    explicit PageScenarioTarget(World& world) : world_(world) {}

    World& world() override { return world_; }
    void resize(int width, int height) override;
    void load(int screen) override;
    void load(const std::string& name) override;
    void step(int frames) override { framesToWait_ += frames; }
    void stepSeconds(double seconds) override;
    void press(const std::string&) override { refuseInput("press"); }
    void enter(const std::string&) override { refuseInput("enter"); }
    void release() override { refuseInput("release"); }
    void click(const std::string&) override { refuseInput("click"); }
    void pressAt(Vec2) override { refuseInput("press-at"); }
    void moveTo(Vec2) override { refuseInput("pointer"); }
    void key(Key, KeyModifiers) override { refuseInput("key"); }
    ScreenWait untilScreen(int screen, double limit) override;
    Object* find(const std::string& name) override;
    CapturingLog* capturedLog() override;
    RecordingAudio* recordedAudio() override;
    RecordingOs* recordedOs() override;
    RecordingShare* recordedShares() override;
    ScriptedAdverts* scriptedAdverts() override;

    // What the last line left to wait for, seen after each of the browser's frames.
    enum class Wait { None, Frames, ScreenTimedOut };
    Wait afterFrame();
    // Whether the run must let frames pass before its next line.
    bool waiting() const;
    // The screen and the limit of the last `wait-until-screen`, for its report.
    int awaitedScreen() const { return awaitedScreen_; }
    double screenLimit() const { return screenLimit_; }

  private:
    [[noreturn]] static void refuseInput(const char* command);

    World& world_;
    int framesToWait_ = 0;
    double waitUntil_ = 0;  // the page's clock, in milliseconds
    bool awaitingScreen_ = false;
    int awaitedScreen_ = -1;
    double screenLimit_ = 0;
    double screenDeadline_ = 0;  // the page's clock, in milliseconds
};

}  // namespace cin
