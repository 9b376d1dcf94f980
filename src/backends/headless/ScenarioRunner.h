// Runs a plain-text scenario against the headless backend or the browser page (see the README
// for the language).
#pragma once

#include <iosfwd>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioCommands.h"
#include "backends/headless/ScenarioTarget.h"

namespace cin {

struct ScenarioResult {
    int exitStatus = 0;  // 0 ok, 1 an expectation failed or the game quit with 1, 2 bad scenario
    std::string error;   // "<file>:<line>: <what is wrong>" for a bad scenario
};

// One scenario's lines, run one at a time against a target; what is printed goes to `out`.
class ScenarioRunner {
  public:
    ScenarioRunner(ScenarioTarget& target, std::ostream& out)
        : target_(target), out_(out), more_(target, out) {}

    // Runs line `lineNo` of `source`; false when the run stops there (a bad line, a failed
    // wait, the game has quit), with the reason in result().
    bool runLine(const std::string& source, int lineNo, const std::string& raw);
    // Ends the run from outside its lines: a wait that failed after its line ran, or a line
    // whose error reached the page's script (see backends/web/PageScenario.cpp).
    void stop(int exitStatus, std::string error = "") {
        result_.exitStatus = exitStatus;
        result_.error = std::move(error);
    }
    const ScenarioResult& result() const { return result_; }

  private:
    ScenarioTarget& target_;
    std::ostream& out_;
    ScenarioCommands more_;
    ScenarioResult result_;
};

// Reads the scenario from `in` (named `source` in messages) and runs it; printed output goes
// to `out`.
ScenarioResult runScenario(ScenarioTarget& target, std::istream& in, const std::string& source,
                           std::ostream& out);
ScenarioResult runScenario(HeadlessApp& app, std::istream& in, const std::string& source,
                           std::ostream& out);

}  // namespace cin
