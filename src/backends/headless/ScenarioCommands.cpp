// Adverts, sounds, sharing, screen rectangles, visibility, the pointer at a pixel and waiting
// for a screen, as scenario lines.
#include "backends/headless/ScenarioCommands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>

#include "backends/headless/ScenarioError.h"
#include "backends/headless/ScreenRects.h"

namespace cin {

namespace {

// Long enough for the feed request to end by its own time-out (30 s) and the game to move on.
constexpr double kDefaultScreenWaitSeconds = 40;
constexpr double kMaxWaitSeconds = 3600;
// Pointer positions may leave the screen, but not by absurd amounts.
constexpr double kMaxPixel = 100000;

// Splits off the first word of `text`; what follows, without its leading blanks, goes to `rest`.
std::string splitWord(const std::string& text, std::string& rest) {
    // For "10 \t20", end is 2 and next is 4, so "10" is returned and rest becomes "20". Text must
    // not start with a blank, or the first word comes out empty. The two arguments must be
    // different strings, because rest is written before the word is cut from text.
    const size_t end = text.find_first_of(" \t");
    if (end == std::string::npos) {
        rest.clear();
        return text;
    }
    const size_t next = text.find_first_not_of(" \t", end);
    rest = next == std::string::npos ? "" : text.substr(next);
    return text.substr(0, end);
}

// Parses the whole of text as one number and accepts both bounds; a failure names the range in the
// error.
double decimal(const std::string& text, const char* what, double lowest, double highest) {
    // Plain decimals only ("2", "-0.5", "1e3"): no spaces, signs of their own or hexadecimal.
    const bool plain = !text.empty() && text[0] != '+' &&
                       text.find_first_not_of("0123456789.-+eE") == std::string::npos;
    char* end = nullptr;
    const double v = plain ? std::strtod(text.c_str(), &end) : 0;
    // The character check lets "1-2" through, but strtod stops after the 1, so end falls short and
    // the text is refused. "1e999" overflows to infinity and fails isfinite.
    if (!plain || end != text.c_str() + text.size() || !std::isfinite(v) || v < lowest ||
        v > highest) {
        char range[64];
        std::snprintf(range, sizeof range, " (%g to %g)", lowest, highest);
        throw BadScenarioLine{std::string("expected ") + what + range + ", got " + quote(text)};
    }
    return v;
}

// The whole text must be an integer that fits an int: "3x" leaves p before end, and a larger
// number sets ec. Whether the screen exists is asked after that, so the two mistakes get different
// messages.
int screenNumber(World& world, const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || p != end)
        throw BadScenarioLine{"expected a screen number, got " + quote(text)};
    if (!world.hasScreen(n)) throw BadScenarioLine{"no screen " + text};
    return n;
}

// "120 -40.5" gives x 120 and y -40.5. With "1 2 3" the second part is "2 3", which decimal
// refuses for its blank.
Vec2 pixel(const std::string& text, const std::string& command) {
    std::string yText;
    const std::string xText = splitWord(text, yText);
    if (xText.empty() || yText.empty()) throw BadScenarioLine{"expected: " + command + " X Y"};
    return {float(decimal(xText, "a pixel x", -kMaxPixel, kMaxPixel)),
            float(decimal(yText, "a pixel y", -kMaxPixel, kMaxPixel))};
}

// A missing object becomes a BadScenarioLine, so callers get a reference and need no null check.
Object& objectNamed(ScenarioTarget& target, const std::string& name) {
    if (name.empty()) throw BadScenarioLine{"expected an object name"};
    Object* o = target.find(name);
    if (!o) throw BadScenarioLine{"no object named " + quote(name)};
    return *o;
}

// A pixel figure as short as it can be written: "12", "12.5".
std::string figure(float v) {
    char text[32];
    // Rounds to one decimal, then drops an empty fraction: 12.04 becomes "12.0" and then "12". A
    // tiny negative such as -0.04 becomes "-0.0", then "-0", and is shown as "0".
    std::snprintf(text, sizeof text, "%.1f", double(v));
    std::string s = text;
    if (s.ends_with(".0")) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

void listRects(const Object& o, std::ostream& out) {
    // Ends the whole branch, so an active child under an inactive parent is not listed either.
    if (!o.activeSelf() || o.destroyed()) return;
    const ScreenRect r = screenRectOf(o);
    // Left, top, width and height come before the name, so a name with blanks in it does not shift
    // the figures.
    out << figure(r.left) << ' ' << figure(r.top) << ' ' << figure(r.width) << ' '
        << figure(r.height) << ' ' << o.name() << '\n';
    for (const Object* c : o.children()) listRects(*c, out);
}

}  // namespace

// The runner comes here once its own commands did not match, and NotOurs sends the line back to be
// reported as unknown. A thrown BadScenarioLine stops the run with status 2, while a failed
// expectation is an outcome after which later lines still run.
ScenarioCommands::Outcome ScenarioCommands::run(const std::string& where,
                                                const std::string& command,
                                                const std::string& rest) {
    if (command == "advert") {
        advert(rest);
    } else if (command == "wait-until-screen") {
        return waitUntilScreen(where, rest);
    } else if (command == "expect-visible") {
        // An empty reason from whyHidden means the object is visible. A missing object is a bad
        // line, not a failed expectation.
        const std::string why = whyHidden(target_.world(), objectNamed(target_, rest));
        if (why.empty()) return Outcome::Ran;
        out_ << where << ": expected " << rest << " to be visible, but " << why << "\n";
        return Outcome::ExpectationFailed;
    } else if (command == "pointer") {
        target_.moveTo(pixel(rest, command));
    } else if (command == "press-at") {
        target_.pressAt(pixel(rest, command));
    } else {
        return Outcome::NotOurs;
    }
    return Outcome::Ran;
}

void ScenarioCommands::advert(const std::string& rest) {
    ScriptedAdverts* adverts = target_.scriptedAdverts();
    if (!adverts) throw BadScenarioLine{"this run has its own advertising service"};
    std::string args;
    const std::string what = splitWord(rest, args);
    // The test for empty args here and at close sends a line such as "fill now" to the usage error
    // at the end.
    if (what == "fill" && args.empty()) {
        adverts->fillLoads();
    } else if (what == "no-fill") {
        adverts->failLoads(args.empty() ? "No fill" : args);
    } else if (what == "close" && args.empty()) {
        if (!adverts->close()) throw BadScenarioLine{"no advert is on show"};
        // One frame runs at once, so the next scenario line sees the game after a step that
        // followed the close.
        target_.step(1);
    } else if (what == "reward") {
        Reward reward{ScriptedAdverts::kRewardType, ScriptedAdverts::kRewardAmount};
        if (!args.empty()) {
            std::string amount;
            // "coins 5" gives type "coins" and amount 5; a type without an amount is refused. The
            // amount is parsed before the advert is touched, so a bad one changes nothing.
            reward.Type = splitWord(args, amount);
            if (amount.empty()) throw BadScenarioLine{"expected: advert reward [TYPE AMOUNT]"};
            reward.Amount = decimal(amount, "a reward amount", -1e9, 1e9);
        }
        if (!adverts->reward(reward)) throw BadScenarioLine{"no advert is on show"};
        target_.step(1);
    } else {
        throw BadScenarioLine{
            "advert what? (fill, no-fill [MESSAGE], close, reward [TYPE AMOUNT])"};
    }
}

ScenarioCommands::Outcome ScenarioCommands::waitUntilScreen(const std::string& where,
                                                            const std::string& rest) {
    World& world = target_.world();
    std::string limitText;
    const int screen = screenNumber(world, splitWord(rest, limitText));
    // A limit of 0 is allowed: the headless target then succeeds if the screen is already up and
    // otherwise times out without running a frame.
    const double limit = limitText.empty() ? kDefaultScreenWaitSeconds
                                           : decimal(limitText, "seconds", 0, kMaxWaitSeconds);
    // The headless target also answers Shown when the game quits during the wait. That counts as
    // Ran here, and runLine then ends the run at its own quit check.
    if (target_.untilScreen(screen, limit) != ScenarioTarget::ScreenWait::TimedOut)
        return Outcome::Ran;
    out_ << screenWaitFailed(where, screen, limit, world.activeScreen());
    return Outcome::RunFailed;
}

// With where "a.txt:7", screen 2, limit 40 and shown 1 the line reads "a.txt:7: screen 2 did not
// come within 40 s (screen 1 is shown)".
std::string ScenarioCommands::screenWaitFailed(const std::string& where, int screen, double limit,
                                               int shown) {
    return where + ": screen " + std::to_string(screen) + " did not come within " +
           figure(float(limit)) + " s (screen " + std::to_string(shown) + " is shown)\n";
}

bool ScenarioCommands::print(const std::string& what, const std::string& arg) {
    // An argument after sounds or shared makes this return false, which the runner turns into its
    // usage error.
    if (what == "sounds" && arg.empty()) {
        printSounds();
    } else if (what == "shared" && arg.empty()) {
        printShared();
    } else if (what == "rects") {
        printRects(arg);
    } else {
        return false;
    }
    return true;
}

// Lists the sounds recorded since the previous call, as soundsPrinted_ carries over from one print
// to the next.
void ScenarioCommands::printSounds() {
    RecordingAudio* audio = target_.recordedAudio();
    if (!audio) throw BadScenarioLine{"this run plays its sounds and keeps no list of them"};
    const auto& events = audio->events();
    const size_t recorded = audio->recorded();
    if (soundsPrinted_ > recorded) soundsPrinted_ = 0;  // a test cleared the recorder
    // Index, counted from the last clear, of the oldest event still held. With 10050 recorded and
    // 10000 kept it is 50: if 20 were printed before, 30 are reported as not kept and the list
    // starts at its front; if 10040 were, it starts at position 9990.
    const size_t firstKept = recorded - events.size();
    if (soundsPrinted_ < firstKept) {
        out_ << "(" << firstKept - soundsPrinted_ << " older sounds not kept)\n";
        soundsPrinted_ = firstKept;
    }
    for (size_t i = soundsPrinted_ - firstKept; i < events.size(); ++i) {
        const auto& e = events[i];
        out_ << (e.what == "oneshot" ? "effect" : e.what) << ' ' << e.clip << '\n';
    }
    soundsPrinted_ = recorded;
}

// Keeps no position, unlike printSounds, so each call lists every share again. Without a recorder
// it prints nothing and the line still passes.
void ScenarioCommands::printShared() {
    RecordingShare* shares = target_.recordedShares();
    if (!shares) return;
    for (const ShareContent& c : shares->shared())
        // A share can quote stored text that is not UTF-8: it is printed with U+FFFD, never thrown.
        out_ << nlohmann::json{{"subject", c.subject}, {"text", c.text}}.dump(
                    -1, ' ', false, nlohmann::json::error_handler_t::replace)
             << '\n';
}

void ScenarioCommands::printRects(const std::string& name) {
    target_.world().layout();  // objects made since the last frame count where they will be
    if (!name.empty()) {
        listRects(objectNamed(target_, name), out_);
        return;
    }
    for (const Object* root : target_.world().roots()) listRects(*root, out_);
}

}  // namespace cin
