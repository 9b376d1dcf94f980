// libFuzzer target for the scenario reader: any text must run or be refused with a message of
// bounded length, never crash or hang. Inputs asking for more than a few frames are left out,
// since running a long scenario is not the reader's cost.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioRunner.h"

namespace {

// True when no line asks for more than a second of frames.
bool short_(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        for (std::string_view command : {"step", "wait"}) {
            if (line.substr(0, command.size()) != command) continue;
            std::string_view rest = line.substr(command.size());
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
            double v = 0;
            auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
            if (ec == std::errc() && v > (command == "step" ? 60 : 1)) return false;
        }
    }
    return true;
}

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!short_(text)) return -1;
    cin::HeadlessApp app;
    std::istringstream in(text);
    NullBuffer nothing;
    std::ostream out(&nothing);
    const cin::ScenarioResult r = cin::runScenario(app, in, "fuzz.txt", out);
    if (r.exitStatus < 0 || r.exitStatus > 2) std::abort();
    // "fuzz.txt:<line>: " and a message quoting at most 200 bytes, each at most 4 characters.
    if (r.error.size() > 1200) std::abort();
    return 0;
}
