// The scenario language: one command per line, blank lines and lines starting with # ignored.
#include "backends/headless/ScenarioRunner.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "backends/headless/HeadlessScenarioTarget.h"
#include "backends/headless/ScenarioError.h"
#include "backends/headless/TreeDump.h"
#include "platform/ui.h"

namespace cin {

namespace {

using BadLine = BadScenarioLine;

// Stripping \r as well lets files with CRLF line ends work, since getline leaves that byte on the
// line.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    // Cannot fail, because the search above found a character that is not blank. For "  ab ", b is
    // 2 and e is 3, which gives a length of 2.
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest (trimmed) stays in `rest`.
std::string firstWord(const std::string& line, std::string& rest) {
    // The line must already be trimmed, as a leading blank would give an empty first word. Blanks
    // inside the rest are kept, so "name  Ann Lee" splits into "name" and "Ann Lee".
    size_t sp = line.find_first_of(" \t");
    if (sp == std::string::npos) {
        rest.clear();
        return line;
    }
    rest = trim(line.substr(sp + 1));
    return line.substr(0, sp);
}

// T sets the range: 4294967296 is refused as an int32_t, and "-1" is refused as a uint64_t, since
// from_chars takes a minus sign for signed types alone. Empty text and trailing characters are
// refused too.
template <class T>
T number(const std::string& s, const char* what) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        throw BadLine{std::string("expected ") + what + ", got " + quote(s)};
    return v;
}

constexpr double kMaxSeconds = 3600;

// stod throws when there is no number or it is out of range, and the empty catch lets both cases
// reach the one error below. "5s" parses but uses 1 of 2 characters, and NaN fails the comparison
// with 0.
double seconds(const std::string& s) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size() && v >= 0 && v <= kMaxSeconds) return v;
    } catch (const std::exception&) {
    }
    throw BadLine{"expected seconds (0 to 3600), got " + quote(s)};
}

// A number of frames, bounded as `wait` is: at most an hour of frames.
int frameCount(const std::string& s) {
    // 3600 seconds at 60 frames each make 216000. The value is parsed as 64 bits and checked
    // against this before the cast, so the cast to int loses nothing.
    constexpr int kMaxFrames = int(kMaxSeconds * 60);
    int64_t v = -1;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0 || v > kMaxFrames)
        throw BadLine{"expected a frame count (0 to " + std::to_string(kMaxFrames) + "), got " +
                      quote(s)};
    return int(v);
}

// A key or text set by a scenario need not be UTF-8; JSON output shows such bytes as U+FFFD.
std::string printable(const nlohmann::json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Called ahead of press, enter and click, whose target methods return nothing and so could not
// report a missing object.
Object* needObject(ScenarioTarget& app, const std::string& name) {
    if (name.empty()) throw BadLine{"expected an object name"};
    Object* o = app.find(name);
    if (!o) throw BadLine{"no object named " + quote(name)};
    return o;
}

}  // namespace

// Returns true while the run may go on, and false after a bad line, a failed wait or a quit. The
// outcome builds up in result_ over the lines: a failed expectation sets status 1 and carries on,
// and a bad line puts 2 in its place.
bool ScenarioRunner::runLine(const std::string& source, int lineNo, const std::string& raw) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return true;
    std::string rest;
    std::string cmd = firstWord(line, rest);
    try {
        if (cmd == "seed") {
            target_.world().reseed(number<uint64_t>(rest, "a seed"));
        } else if (cmd == "size") {
            // "720x1280" splits at position 3. A missing side, as in "720x", reaches number as
            // empty text and is refused there.
            auto x = rest.find('x');
            if (x == std::string::npos) throw BadLine{"expected WIDTHxHEIGHT"};
            int w = number<int>(rest.substr(0, x), "a width");
            int h = number<int>(rest.substr(x + 1), "a height");
            if (w < 1 || h < 1 || w > 10000 || h > 10000) throw BadLine{"size out of range"};
            target_.resize(w, h);
        } else if (cmd == "load") {
            if (rest.empty()) throw BadLine{"expected a screen number or name"};
            // Text made of digits alone is taken as a number, so a screen whose name is all digits
            // cannot be reached by that name.
            bool digits = rest.find_first_not_of("0123456789") == std::string::npos;
            if (digits) {
                int n = number<int>(rest, "a screen number");
                if (!target_.world().hasScreen(n))
                    throw BadLine{"no screen " + log::excerpt(rest, 200)};
                target_.load(n);
            } else {
                if (!target_.world().hasScreen(rest))
                    throw BadLine{"no screen named " + quote(rest)};
                target_.load(rest);
            }
        } else if (cmd == "step") {
            target_.step(rest.empty() ? 1 : frameCount(rest));
        } else if (cmd == "wait") {
            target_.stepSeconds(seconds(rest));
        } else if (cmd == "press") {
            needObject(target_, rest);
            target_.press(rest);
        } else if (cmd == "enter") {
            needObject(target_, rest);
            target_.enter(rest);
        } else if (cmd == "release") {
            target_.release();
        } else if (cmd == "click") {
            needObject(target_, rest);
            target_.click(rest);
        } else if (cmd == "key") {
            KeyModifiers modifiers;
            std::string_view name = rest;
            // Strips one prefix per turn, in whatever order they come: "shift+ctrl+a" loses 6
            // characters, then 5, and leaves "a". The view points into rest, which must stay
            // unchanged until the key is looked up.
            for (;;) {
                if (name.starts_with("shift+")) {
                    modifiers.shift = true;
                } else if (name.starts_with("alt+")) {
                    modifiers.alt = true;
                } else if (name.starts_with("ctrl+")) {
                    modifiers.ctrl = true;
                } else {
                    break;
                }
                name.remove_prefix(name.find('+') + 1);
            }
            std::optional<Key> k = keyNamed(name);
            if (!k)
                throw BadLine{"unknown key " + quote(rest) +
                              " (escape, return, space, tab, up, down, left, right, up-left, "
                              "up-right, down-left, down-right, f11, a to z)"};
            target_.key(*k, modifiers);
        } else if (cmd == "set-int") {
            std::string value;
            std::string key = firstWord(rest, value);
            if (key.empty() || value.empty()) throw BadLine{"expected: set-int KEY VALUE"};
            target_.world().prefs().setInt(key, number<int32_t>(value, "a 32-bit integer"));
        } else if (cmd == "set-string") {
            std::string value;
            std::string key = firstWord(rest, value);
            // An empty value is allowed here, unlike in set-int, so a scenario can store an empty
            // string.
            if (key.empty()) throw BadLine{"expected: set-string KEY VALUE"};
            target_.world().prefs().setString(key, value);
        } else if (cmd == "expect-int" || cmd == "expect-string" || cmd == "expect-text") {
            std::string value;
            std::string key = firstWord(rest, value);
            if (key.empty()) throw BadLine{"expected: " + cmd + " KEY VALUE"};
            std::string actual;
            if (cmd == "expect-int") {
                // The result is dropped on purpose: the call is there to throw, so that a
                // malformed number is a bad line with status 2 rather than a mismatch with status
                // 1.
                number<int32_t>(value, "a 32-bit integer");
                actual = std::to_string(target_.world().prefs().getInt(key, 0));
            } else if (cmd == "expect-string") {
                actual = target_.world().prefs().getString(key);
            } else {
                // expect-text NAME|TEXT: an object's text label
                auto bar = rest.find('|');
                if (bar == std::string::npos) throw BadLine{"expected: expect-text NAME|TEXT"};
                // Replaces the split made by firstWord, because object names may hold blanks:
                // "Score Label|12" gives the name "Score Label" and the text "12". A blank right
                // after the bar stays part of the expected text.
                key = trim(rest.substr(0, bar));
                value = rest.substr(bar + 1);
                auto* t = needObject(target_, key)->getInChildren<Text>();
                // An object with no Text found compares as empty text, so it meets an expectation
                // of nothing after the bar.
                actual = t ? t->text : "";
            }
            if (actual != value) {
                out_ << source << ":" << lineNo << ": expected " << log::excerpt(key, 200) << " = "
                     << quote(value) << ", found " << quote(actual) << "\n";
                // The run goes on after this, so one scenario can report several mismatches.
                result_.exitStatus = 1;
            }
        } else if (cmd == "print") {
            std::string what;
            // In this branch arg holds the first word, the kind of thing to print, and what holds
            // the remainder, such as an object name. That is why they are passed to more_.print in
            // this order.
            std::string arg = firstWord(rest, what);
            if (arg == "tree") {
                target_.world().makeCurrent();
                out_ << printable(what.empty() ? dumpWorld(target_.world())
                                               : dumpObject(*needObject(target_, what)))
                     << "\n";
            } else if (arg == "prefs") {
                out_ << printable(dumpPreferences(target_.world().prefs())) << "\n";
            } else if (arg == "log") {
                // The target may have no capturing log, and asking for it is then a bad line.
                // Missing recorders for opened addresses print nothing instead.
                const CapturingLog* log = target_.capturedLog();
                if (!log) throw BadLine{"this run writes its log elsewhere"};
                if (size_t dropped = log->dropped())
                    out_ << "(" << dropped << " earlier log lines dropped)\n";
                for (auto& l : log->lines()) out_ << l << "\n";
            } else if (arg == "opened") {
                if (const RecordingOs* os = target_.recordedOs())
                    for (auto& u : os->opened()) out_ << u << "\n";
            } else if (arg == "screen") {
                out_ << target_.world().activeScreen() << "\n";
            } else if (!more_.print(arg, what)) {
                throw BadLine{
                    "print what? (tree [NAME], prefs, log, opened, screen, sounds, shared, "
                    "rects [NAME])"};
            }
        } else {
            const std::string where = source + ":" + std::to_string(lineNo);
            switch (more_.run(where, cmd, rest)) {
                case ScenarioCommands::Outcome::NotOurs:
                    // Thrown inside the try block, so the handler below adds the source and line
                    // number as it does for the runner's own commands.
                    throw BadLine{"unknown command " + quote(cmd)};
                case ScenarioCommands::Outcome::Ran:
                    break;
                case ScenarioCommands::Outcome::ExpectationFailed:
                    result_.exitStatus = 1;
                    break;
                case ScenarioCommands::Outcome::RunFailed:
                    result_.exitStatus = 1;
                    return false;
            }
        }
    } catch (const BadLine& bad) {
        result_.exitStatus = 2;
        result_.error = source + ":" + std::to_string(lineNo) + ": " + bad.what;
        return false;
    }
    // Checked after the command has run, so the line during which the game quits still completes.
    // A quit with status 0 leaves an earlier 1 from a failed expectation in place, while another
    // status replaces it.
    if (target_.world().quitRequested()) {
        if (target_.world().exitStatus() != 0) result_.exitStatus = target_.world().exitStatus();
        return false;
    }
    return true;
}

ScenarioResult runScenario(ScenarioTarget& target, std::istream& in, const std::string& source,
                           std::ostream& out) {
    ScenarioRunner runner(target, out);
    std::string raw;
    int lineNo = 0;
    // The number goes up before the line runs, so lines count from 1, blank and comment lines
    // included. One runner serves the whole stream, which keeps the result and the position of the
    // printed sounds from line to line.
    while (std::getline(in, raw))
        if (!runner.runLine(source, ++lineNo, raw)) break;
    return runner.result();
}

ScenarioResult runScenario(HeadlessApp& app, std::istream& in, const std::string& source,
                           std::ostream& out) {
    // Lives for this call alone, which is enough because the result is returned by value.
    HeadlessScenarioTarget target(app);
    return runScenario(target, in, source, out);
}

}  // namespace cin
