// Command-line parsing: every option is checked, a bad one is reported by name.
#include "app/Options.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace cin {

namespace {
// Splits at the first 'x', so "540x960" gives 540 and 960. The width may already be written when
// the height is refused, so the outputs count only when the result is true.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto num = [](std::string_view v, int& out) {
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        // from_chars stops at the first character that is no digit, so the end must be reached
        // too: "960px" is refused, and so is "540x960x2", whose second part is "960x2". An empty
        // part fails through ec.
        return ec == std::errc() && p == v.data() + v.size() && out >= 64 && out <= 8192;
    };
    return num(std::string_view(s).substr(0, x), w) && num(std::string_view(s).substr(x + 1), h);
}
// Why `path` cannot be the file the option names; "" when it can. `mustExist`: a file the game
// reads; otherwise one it may make.
std::string fileRefusal(const std::string& path, bool mustExist) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file is judged by its target.
    if (::stat(path.c_str(), &st) != 0) {
        // Only a missing file is forgiven, and only where the game may make it; other failures,
        // such as a denied directory, are reported in the system's words.
        if (!mustExist && errno == ENOENT) return {};
        return std::strerror(errno);
    }
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a regular file";
    if (S_ISDIR(st.st_mode)) return "it is a directory, not a regular file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
}
}  // namespace

std::string usage() {
    return "usage: cindralo [--size WxH] [--seed N] [--prefs FILE] [--feed-endpoint URL]\n"
           "                [--ca-file FILE]                    play in a window\n"
           "       cindralo --headless --script FILE [--size WxH] [--seed N] [--prefs FILE]\n"
           "                [--feed-endpoint URL [--ca-file FILE]]\n"
           "                                                    run a scenario, no window\n"
           "       cindralo --screenshot FILE.png [--script FILE] [--size WxH] [--seed N]\n"
           "                [--prefs FILE] [--feed-endpoint URL [--ca-file FILE]]\n"
           "                                                    the last frame as a picture\n"
           "       cindralo --version                           the name and version\n"
           "  --script -  reads the scenario from standard input; a pipe such as <(...) is\n"
           "              read as a file is\n"
           "  --verbose  also show the game's log on stderr (it is always kept in\n"
           "             $XDG_STATE_HOME/cindralo/cindralo.log)\n"
           "  --board CODE  open the board a code names (\"10-7KD2QX-M\") on the game screen\n";
}

// One pass fills the options and stops at the first bad one; the rules between options come after
// the loop, so the order on the command line doesn't matter to them. A repeated option keeps its
// last value.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop's own step lands on the
        // following option: in "--seed 7 --verbose", i goes from 0 to 1 here and then to 2. The
        // value isn't examined, which lets "--script -" through.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose" || a == "-v") {
            o.verbose = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefsFile)) return std::nullopt;
        } else if (a == "--feed-endpoint") {
            if (!value(o.feedEndpoint)) return std::nullopt;
        } else if (a == "--ca-file") {
            if (!value(o.caFile)) return std::nullopt;
        } else if (a == "--board") {
            if (!value(o.boardCode)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // The whole text must be one unsigned 64-bit number: "-1" and "12a" are refused, as is
            // a number too large for the type. Zero is accepted, and the optional keeps it apart
            // from no seed at all.
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT (64 to 8192 each), got '" + v + "'";
                return std::nullopt;
            }
            // Tells an explicit 540x960 from the same default; a headless run passes the size on
            // only when this is set.
            o.sizeGiven = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A screenshot run needs no scenario, and main picks it before headless, so --screenshot alone
    // satisfies --headless.
    if (o.headless && o.script.empty() && o.screenshot.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    // A window run never reads the scenario, so a script given to one is refused instead of being
    // silently ignored.
    if (!o.script.empty() && !o.headless && o.screenshot.empty()) {
        error = "--script needs --headless or --screenshot FILE.png";
        return std::nullopt;
    }
    // Without a window the only requests are the feed's, and only with an endpoint given.
    const bool windowless = o.headless || !o.screenshot.empty();
    // "--headless --script FILE --ca-file FILE" stops here, and adding --feed-endpoint lets it
    // pass. A window run may name the certificate file alone.
    if (windowless && !o.caFile.empty() && o.feedEndpoint.empty()) {
        error =
            "--ca-file without a window needs --feed-endpoint URL (runs without one are offline)";
        return std::nullopt;
    }
    return o;
}

// Works on parsed options and must run before a backend opens the files. The first refusal ends
// the check, so `error` names one option only.
bool checkNamedFiles(const Options& o, std::string& error) {
    struct Named {
        const char* option;
        const std::string& path;
        bool mustExist;
    };
    for (const Named& n : {Named{"--ca-file", o.caFile, true}, Named{"--prefs", o.prefsFile, false},
                           Named{"--screenshot", o.screenshot, false}}) {
        // An empty path means the option wasn't given. Without this skip, stat would fail on the
        // empty name and every run without --ca-file would be refused.
        if (n.path.empty()) continue;
        if (std::string why = fileRefusal(n.path, n.mustExist); !why.empty()) {
            error = std::string(n.option) + " '" + n.path + "': " + why;
            return false;
        }
    }
    return true;
}

}  // namespace cin
