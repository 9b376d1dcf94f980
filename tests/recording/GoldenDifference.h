// Where a recording first differs from its golden file, told as the scenario step it belongs to
// and a few lines around it, short enough to read in a test failure.
#pragma once

#include <optional>
#include <string>

namespace cin::recording {

// Nothing when `recorded` equals `golden`. Otherwise: the first differing line's number, the
// scenario line whose output it is (from the heading above it) with the comment that opens its
// step in `scenario`, an excerpt of both versions around the first differing character, and
// the golden lines just before it.
std::optional<std::string> goldenDifference(const std::string& golden, const std::string& recorded,
                                            const std::string& scenario);

}  // namespace cin::recording
