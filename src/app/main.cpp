// The game's entry point: reads the options, picks a backend and runs the loop.
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioRunner.h"

namespace {

int runHeadless(const cin::Options& o) {
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "cindralo: cannot read scenario file '" << o.script << "'\n";
        return 2;
    }
    cin::HeadlessOptions h;
    h.seed = o.seed.value_or(1);
    h.echoLog = true;
    if (o.sizeGiven) {
        h.width = o.width;
        h.height = o.height;
    }
    cin::HeadlessApp app(std::move(h));
    auto result = cin::runScenario(app, in, o.script, std::cout);
    if (!result.error.empty()) std::cerr << result.error << "\n";
    return result.exitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opts = cin::parseOptions({argv + 1, argv + argc}, error);
    if (!opts) {
        std::cerr << "cindralo: " << error << "\n" << cin::usage();
        return 2;
    }
    if (opts->help) {
        std::cout << cin::usage();
        return 0;
    }
    return runHeadless(*opts);
}
