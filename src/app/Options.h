// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cin {

struct Options {
    bool headless = false;
    std::string script;      // scenario file, pipe or "-" (headless, or with --screenshot)
    std::string screenshot;  // render one frame to this PNG file and exit
    std::string prefsFile;   // preference store file instead of the user's data directory
    std::optional<uint64_t> seed;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    std::string feedEndpoint;  // overrides the built-in promotion feed endpoint
    std::string caFile;        // extra certificate authority file for web requests
    bool help = false;
    bool version = false;   // print the name and version and exit
    bool verbose = false;   // the game's log on stderr too, not only in its log file
    std::string boardCode;  // --board: the code of a board to open on the game screen
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();
// Refuses, naming the option, a --ca-file that is not a regular file, and a --prefs or
// --screenshot file that exists and is not one: a FIFO or a device would block the thread that
// opens it (the web service's, the store's) and with it the game's exit. --script is read as a
// file, a pipe or standard input alike, and is not checked here.
bool checkNamedFiles(const Options& options, std::string& error);

}  // namespace cin
