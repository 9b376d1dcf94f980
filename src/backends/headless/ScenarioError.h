// The error of a scenario line that cannot run: reported as "<file>:<line>: <what>", status 2.
#pragma once

#include <string>

#include "platform/log_excerpt.h"

namespace cin {

struct BadScenarioLine {
    std::string what;
};

// A piece of the scenario in a message: in quotes, at most 200 bytes, control bytes spelled out,
// so that a huge or binary line gives a readable one-line error.
inline std::string quote(const std::string& s) {
    return "'" + log::excerpt(s, 200) + "'";
}

}  // namespace cin
