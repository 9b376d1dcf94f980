// Reads a scenario whole from a file, a pipe or standard input, refusing directories and devices.
#pragma once

#include <string>

namespace cin {

// The text of the scenario at `path` ("-": standard input), or false with a one-line reason in
// `error`: it cannot be opened or read, or it is a directory (which would read as an empty
// scenario that passes) or a device (a terminal or /dev/zero would never end it). A FIFO or
// pipe is read to its end, as a file is.
bool readScenarioFile(const std::string& path, std::string& text, std::string& error);

}  // namespace cin
