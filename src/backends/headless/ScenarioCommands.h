// The scenario commands that reach what a player sees, hears and does beyond the screens'
// controls: adverts, sounds, sharing, rectangles on the screen, visibility, the pointer at a
// pixel, and waiting in real time for a screen (see the README for the language).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "backends/headless/ScenarioTarget.h"

namespace cin {

class ScenarioCommands {
  public:
    enum class Outcome {
        NotOurs,            // not one of these commands
        Ran,                // done
        ExpectationFailed,  // reported on the output; the run goes on and exits with 1
        RunFailed,          // reported on the output; the run stops with 1
    };

    ScenarioCommands(ScenarioTarget& target, std::ostream& out) : target_(target), out_(out) {}

    // Runs `command` with the rest of its line; `where` ("<file>:<line>") starts each report.
    // Throws BadScenarioLine for a line that cannot run.
    Outcome run(const std::string& where, const std::string& command, const std::string& rest);
    // `print WHAT [ARG]` for sounds, shared and rects; false when WHAT is none of them.
    bool print(const std::string& what, const std::string& arg);
    // The report of a `wait-until-screen` whose time ran out while `shown` was on the screen.
    static std::string screenWaitFailed(const std::string& where, int screen, double limit,
                                        int shown);

  private:
    void advert(const std::string& rest);
    Outcome waitUntilScreen(const std::string& where, const std::string& rest);
    void printSounds();
    void printShared();
    void printRects(const std::string& name);

    ScenarioTarget& target_;
    std::ostream& out_;
    size_t soundsPrinted_ = 0;  // audio events already listed by `print sounds`
};

}  // namespace cin
