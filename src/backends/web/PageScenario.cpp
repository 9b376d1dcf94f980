// Scenario runs in the page: queued in the order they were asked for, each run line by line
// between the browser's frames, its output printed to the console and handed back to the
// script that asked.
#include "backends/web/PageScenario.h"

#include <emscripten.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "backends/headless/ScenarioCommands.h"
#include "backends/headless/ScenarioError.h"
#include "backends/headless/ScenarioRunner.h"
#include "backends/web/PageScenarioTarget.h"

namespace cin::page_scenario {

namespace {

struct Run {
    int id = 0;
    std::string source;
    std::vector<std::string> lines;
    size_t next = 0;  // the index of the next line to run
    std::ostringstream out;
    std::unique_ptr<ScenarioRunner> runner;
};

std::unique_ptr<PageScenarioTarget> target;
std::deque<std::unique_ptr<Run>> runs;

// clang-format off
// cindralo.run(text, source) answers a promise of {status, output, error}; ?script=ADDRESS is
// fetched and run once the game has started.
EM_JS(void, offerRunner, (), {
    let count = 0;
    Module.cindraloRunsWaiting = {};
    window.cindralo = {
        run: (text, source) => new Promise((resolve) => {
            const id = ++count;
            Module.cindraloRunsWaiting[id] = resolve;
            Module.ccall("cindralo_scenario_start", null, ["number", "string", "string"],
                         [id, source || "run", String(text)]);
        }),
    };
    const script = new URLSearchParams(location.search).get("script");
    if (script)
        fetch(script)
            .then((r) => { if (!r.ok) throw new Error("status " + r.status); return r.text(); })
            .then((text) => window.cindralo.run(text, script))
            .catch((e) => console.error("Cindralo: the scenario " + script +
                                        " could not be read: " + e.message));
});
EM_JS(void, tellRunEnded, (int id, const char* source, int status, const char* output,
                           const char* error), {
    const text = UTF8ToString(output), why = UTF8ToString(error), from = UTF8ToString(source);
    console.log("cindralo-scenario " + id + " begin " + from);
    const lines = text.split("\n");
    if (lines[lines.length - 1] === "") lines.pop();
    for (const line of lines) console.log(line);
    if (why) console.log(why);
    console.log("cindralo-scenario " + id + " end " + status);
    const resolve = Module.cindraloRunsWaiting[id];
    delete Module.cindraloRunsWaiting[id];
    if (resolve) resolve({status: status, output: text, error: why});
});
// A line's error is a C++ exception, which this build does not catch in compiled code: it reaches
// the script as the thrown object's address, and the run ends there with the line's message.
EM_JS(void, runLinesGuarded, (), {
    for (;;) {
        const stack = stackSave();
        try {
            Module._cindralo_scenario_advance();
            return;
        } catch (e) {
            stackRestore(stack);
            if (typeof e !== "number") throw e;
            const type = typeof ExceptionInfo === "function" ? new ExceptionInfo(e).get_type() : 0;
            Module._cindralo_scenario_line_failed(e, type);
        }
    }
});
// clang-format on

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void finishFront() {
    Run& run = *runs.front();
    const ScenarioResult& r = run.runner->result();
    tellRunEnded(run.id, run.source.c_str(), r.exitStatus, run.out.str().c_str(), r.error.c_str());
    runs.pop_front();
}

}  // namespace

// Runs lines of the front run until one leaves frames to wait for or the run ends, then the
// runs queued behind it.
void advance() {
    while (!runs.empty() && !target->waiting()) {
        Run& run = *runs.front();
        if (run.next >= run.lines.size()) {
            finishFront();
            continue;
        }
        const size_t index = run.next++;
        if (!run.runner->runLine(run.source, int(index + 1), run.lines[index])) finishFront();
    }
}

// The front run's line threw `thrown`, of the type `type` (0 when the script cannot tell).
void lineFailed(void* thrown, const void* type) {
    if (runs.empty()) return;
    Run& run = *runs.front();
    const std::string where = run.source + ":" + std::to_string(run.next) + ": ";
    if (type == &typeid(BadScenarioLine))
        run.runner->stop(2, where + static_cast<BadScenarioLine*>(thrown)->what);
    else
        run.runner->stop(2, where + "this line cannot run in the page");
    finishFront();
}

void install(World& world) {
    target = std::make_unique<PageScenarioTarget>(world);
    offerRunner();
}

void afterFrame() {
    if (!target || runs.empty() || !target->waiting()) return;
    if (target->afterFrame() == PageScenarioTarget::Wait::ScreenTimedOut) {
        Run& run = *runs.front();
        const std::string where = run.source + ":" + std::to_string(run.next);
        run.out << ScenarioCommands::screenWaitFailed(
            where, target->awaitedScreen(), target->screenLimit(), target->world().activeScreen());
        run.runner->stop(1);
        finishFront();
    }
    runLinesGuarded();
}

}  // namespace cin::page_scenario

extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_scenario_start(int id, const char* source,
                                                             const char* text) {
    using namespace cin::page_scenario;
    if (!target) return;
    auto run = std::make_unique<Run>();
    run->id = id;
    run->source = source;
    run->lines = linesOf(text);
    run->runner = std::make_unique<cin::ScenarioRunner>(*target, run->out);
    runs.push_back(std::move(run));
    if (runs.size() == 1) runLinesGuarded();
}

extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_scenario_advance() {
    cin::page_scenario::advance();
}

extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_scenario_line_failed(void* thrown, const void* type) {
    cin::page_scenario::lineFailed(thrown, type);
}
