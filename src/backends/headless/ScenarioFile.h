// Reads a scenario file whole, refusing anything that is not a regular file.
#pragma once

#include <string>

namespace cin {

// The contents of the file at `path`, or false with a one-line reason in `error`: it cannot be
// opened, or it is a directory, a FIFO, a device or a socket (a FIFO would block the runner,
// a directory reads as an empty scenario that passes).
bool readScenarioFile(const std::string& path, std::string& text, std::string& error);

}  // namespace cin
