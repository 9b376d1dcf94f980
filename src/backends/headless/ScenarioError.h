// The error of a scenario line that cannot run: reported as "<file>:<line>: <what>", status 2.
#pragma once

#include <string>

namespace cin {

struct BadScenarioLine {
    std::string what;
};

}  // namespace cin
