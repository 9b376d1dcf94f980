// Runs a scenario in-process and writes down what each of its lines printed, under a heading
// that names the line, in the form the recording's golden files keep.
#pragma once

#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioRunner.h"

namespace cin::recording {

// Each heading starts with this, followed by the scenario line number, ": " and the line.
inline constexpr const char* kHeading = ">>> line ";

struct Recording {
    std::string text;       // every heading with what its line printed
    ScenarioResult result;  // how the run ended
};

// Runs `scenario` (named `source` in the runner's messages) on `app`. Every `print` line gets a
// heading, even when it printed nothing; another line gets one only when it printed something
// (an expectation that failed). A printed tree or store is written as JSON on one line.
Recording recordScenario(HeadlessApp& app, const std::string& scenario, const std::string& source);

}  // namespace cin::recording
