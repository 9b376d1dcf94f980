// Runs a plain-text scenario against the headless backend (see the README for the language).
#pragma once

#include <iosfwd>
#include <string>

#include "backends/headless/HeadlessApp.h"

namespace cin {

struct ScenarioResult {
    int exitStatus = 0;  // 0 ok, 1 an expectation failed or the game quit with 1, 2 bad scenario
    std::string error;   // "<file>:<line>: <what is wrong>" for a bad scenario
};

// Reads the scenario from `in` (named `source` in messages) and runs it; printed output goes
// to `out`.
ScenarioResult runScenario(HeadlessApp& app, std::istream& in, const std::string& source,
                           std::ostream& out);

}  // namespace cin
