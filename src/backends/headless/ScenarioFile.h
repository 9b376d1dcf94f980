// Reads a scenario whole from a file, a pipe or standard input, refusing directories and devices.
#pragma once

#include <cstddef>
#include <string>

namespace cin {

// The text of the scenario at `path` ("-": standard input), or false with a one-line reason in
// `error`: it cannot be opened or read, or it is a directory (which would read as an empty
// scenario that passes) or a device (a terminal or /dev/zero would never end it). A FIFO or
// pipe is read to its end, as a file is. A scenario larger than kMaxScenarioBytes is refused
// (a file by its size before a byte is read, a pipe once that much has come): a scenario is a
// few thousand lines, and a file of gigabytes would otherwise be held several times over.
inline constexpr size_t kMaxScenarioBytes = size_t{16} * 1024 * 1024;
bool readScenarioFile(const std::string& path, std::string& text, std::string& error);

}  // namespace cin
