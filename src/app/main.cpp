// The game's entry point: reads the options, picks a backend and runs the loop.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/BoardOption.h"
#include "app/HeadlessSetup.h"
#include "app/Options.h"
#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScenarioFile.h"
#include "backends/headless/ScenarioRunner.h"
#include "backends/sdl/ConsoleLog.h"
#include "backends/sdl/DesktopApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/Screenshot.h"
#include "platform/log_excerpt.h"
#include "platform/settings_override.h"
#include "services/FileLog.h"
#include "services/StoreNotice.h"
#include "version.h"

namespace {

constexpr int kLostWritesStatus = 3;

// The scenario file's text in `in`; false, with the reason on stderr, when there is none.
bool readScript(const std::string& path, std::istringstream& in) {
    std::string text, error;
    if (!cin::readScenarioFile(path, text, error)) {
        std::cerr << "cindralo: " << cin::log::excerpt(error) << "\n";
        return false;
    }
    in.str(std::move(text));
    return true;
}

// The services of a run without a window; nothing, with the reason on stderr, when --prefs names
// a file that is no store of the game.
std::optional<cin::HeadlessOptions> headlessOptions(const cin::Options& o, cin::LogSink& log) {
    std::string refused;
    cin::HeadlessOptions h = cin::headlessOptionsFor(o, log, refused);
    if (refused.empty()) return h;
    std::cerr << "cindralo: --prefs: " << cin::log::excerpt(refused) << "\n";
    return std::nullopt;
}

// A run without a window that changed values its store could not keep ends with status 3
// (unless it failed for another reason first), after a last try at storing them.
int withLostWrites(cin::HeadlessApp& app, int status) {
    app.prefs().save();
    const size_t lost = app.prefs().unkeptChanges();
    if (lost == 0) return status;
    std::cerr << "cindralo: " << lost << " changed values could not be stored\n";
    return status == 0 ? kLostWritesStatus : status;
}

int runHeadless(const cin::Options& o) {
    std::istringstream in;
    if (!readScript(o.script, in)) return 2;
    cin::ConsoleLog serviceLog;  // outlives the services that write to it
    std::optional<cin::HeadlessOptions> h = headlessOptions(o, serviceLog);
    if (!h) return 2;
    if (o.sizeGiven) {
        h->width = o.width;
        h->height = o.height;
    }
    cin::HeadlessApp app(std::move(*h));
    std::string why;
    if (auto board = cin::boardOption(o.boardCode, why)) cin::chooseBoard(app.world(), *board);
    auto result = cin::runScenario(app, in, o.script, std::cout);
    if (!result.error.empty()) std::cerr << result.error << "\n";
    return withLostWrites(app, result.exitStatus);
}

// The regular and bold faces, or nothing (with the reason and how to fix it on stderr).
std::optional<cin::FontFiles> findFonts() {
    std::string error;
    auto fonts = cin::locateFonts(cin::fontSearchDirs(), error);
    if (!fonts) std::cerr << "cindralo: " << error << "\n";
    return fonts;
}

// Runs the scenario (or the start of the game) with the fixed step, then draws the last frame.
int runScreenshot(const cin::Options& o) {
    auto fonts = findFonts();
    if (!fonts) return 1;
    std::istringstream in;
    if (!o.script.empty() && !readScript(o.script, in)) return 2;
    cin::ConsoleLog serviceLog;  // outlives the services that write to it
    std::optional<cin::HeadlessOptions> h = headlessOptions(o, serviceLog);
    if (!h) return 2;
    h->width = o.width;
    h->height = o.height;
    cin::HeadlessApp app(std::move(*h));
    std::string why;
    const std::optional<model::BoardCode> board = cin::boardOption(o.boardCode, why);
    if (board) cin::chooseBoard(app.world(), *board);
    int status = 0;
    if (!o.script.empty()) {
        auto result = cin::runScenario(app, in, o.script, std::cout);
        if (!result.error.empty()) std::cerr << result.error << "\n";
        if (result.exitStatus == 2) return 2;
        status = result.exitStatus;
    } else {
        // As the window would start: the first screen (the board's with --board), and a second
        // for it to settle.
        app.load(board ? 3 : 0);
        app.stepSeconds(1.0);
    }
    std::string error;
    if (!cin::writeScreenshot(app.world(), *fonts, o.screenshot, error)) {
        std::cerr << "cindralo: " << error << "\n";
        return 1;
    }
    return withLostWrites(app, status);
}

int runWindow(const cin::Options& o, std::chrono::steady_clock::time_point started) {
    auto fonts = findFonts();
    if (!fonts) return 1;
    cin::DesktopOptions d;
    d.width = o.width;
    d.height = o.height;
    d.sizeGiven = o.sizeGiven;
    d.seed = o.seed;
    d.prefsFile = o.prefsFile;
    d.caFile = o.caFile;
    d.logFile = cin::defaultLogPath();
    d.verbose = o.verbose;
    d.fonts = *fonts;
    const char* timing = std::getenv("CINDRALO_TIMING");
    d.timing = timing && std::string(timing) == "1";
    d.started = started;
    if (!o.feedEndpoint.empty()) cin::setFeedEndpoint(o.feedEndpoint);
    std::string error;
    int failed = 1;
    auto app = cin::DesktopApp::create(d, error, &failed);
    if (!app) {
        std::cerr << "cindralo: " << error << "\n";
        return failed;
    }
    cin::StoreNotice::showLosses(app->world());
    std::string why;
    if (auto board = cin::boardOption(o.boardCode, why))
        cin::openBoardAtStart(app->world(), *board);
    return app->run();
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // A file size limit is a full disk to the store, which keeps the changes and says so; by
    // default the signal would end the game on the first write past the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto opts = cin::parseOptions({argv + 1, argv + argc}, error);
    if (!opts) {
        std::cerr << "cindralo: " << cin::log::excerpt(error) << "\n" << cin::usage();
        return 2;
    }
    if (opts->help) {
        std::cout << cin::usage();
        return 0;
    }
    if (opts->version) {
        std::cout << cin::version::kName << ' ' << cin::version::kVersion << '\n';
        return 0;
    }
    if (!cin::checkNamedFiles(*opts, error)) {
        std::cerr << "cindralo: " << cin::log::excerpt(error) << "\n";
        return 2;
    }
    // A code that names no board is refused before anything opens.
    if (std::string why; !opts->boardCode.empty() && !cin::boardOption(opts->boardCode, why)) {
        std::cerr << "cindralo: --board: " << why << "\n";
        return 2;
    }
    if (!opts->screenshot.empty()) return runScreenshot(*opts);
    if (opts->headless) return runHeadless(*opts);
    return runWindow(*opts, started);
}
