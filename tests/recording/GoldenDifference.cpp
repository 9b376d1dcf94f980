// Where a recording first differs from its golden file, and the scenario step it belongs to.
#include "recording/GoldenDifference.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "recording/ScenarioRecorder.h"

namespace cin::recording {

namespace {

constexpr size_t kContextLines = 4;
constexpr size_t kExcerptBefore = 60;
constexpr size_t kExcerptAfter = 100;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// At most kExcerptBefore characters before `column` and kExcerptAfter from it, with "..." where
// the line goes on: a printed tree is one line of a hundred kilobytes or more.
std::string excerpt(const std::string& line, size_t column) {
    const size_t from = column > kExcerptBefore ? column - kExcerptBefore : 0;
    std::string out = from > 0 ? "..." : "";
    out += line.substr(from, kExcerptBefore + kExcerptAfter);
    if (from + kExcerptBefore + kExcerptAfter < line.size()) out += "...";
    return out;
}

// The scenario line number in a heading, or 0 for a line that is none.
int headingLine(const std::string& line) {
    const std::string heading = kHeading;
    if (line.rfind(heading, 0) != 0) return 0;
    return std::atoi(line.c_str() + heading.size());
}

// The comment lines that open the step holding scenario line `lineNo` (1-based): the block of
// `#` lines nearest above it.
std::string stepComment(const std::vector<std::string>& scenario, int lineNo) {
    size_t end = std::min(size_t(lineNo - 1), scenario.size());
    while (end > 0 && scenario[end - 1].rfind('#', 0) != 0) --end;
    size_t begin = end;
    while (begin > 0 && scenario[begin - 1].rfind('#', 0) == 0) --begin;
    std::string out;
    for (size_t k = begin; k < end; ++k) out += "  " + scenario[k] + "\n";
    return out.empty() ? "  (no comment above it)\n" : out;
}

// The nearest section heading above scenario line `lineNo` ("# ---- ..." or "# ==== ..."), or
// nothing.
std::string sectionHeading(const std::vector<std::string>& scenario, int lineNo) {
    for (size_t k = std::min(size_t(lineNo - 1), scenario.size()); k-- > 0;)
        if (scenario[k].rfind("# ----", 0) == 0 || scenario[k].rfind("# ====", 0) == 0)
            return scenario[k];
    return "";
}

}  // namespace

std::optional<std::string> goldenDifference(const std::string& golden, const std::string& recorded,
                                            const std::string& scenario) {
    if (golden == recorded) return std::nullopt;
    const std::vector<std::string> want = linesOf(golden), got = linesOf(recorded);
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;

    std::ostringstream out;
    out << "first difference at line " << at + 1 << " of the golden file\n";
    int lineNo = 0;
    for (size_t k = std::min(at + 1, want.size()); k-- > 0 && lineNo == 0;)
        lineNo = headingLine(want[k]);
    if (lineNo > 0) {
        const std::vector<std::string> steps = linesOf(scenario);
        const std::string command =
            size_t(lineNo) <= steps.size() ? steps[size_t(lineNo - 1)] : std::string("?");
        out << "in what scenario line " << lineNo << " (" << command << ") printed, in the step\n"
            << stepComment(steps, lineNo);
        if (std::string section = sectionHeading(steps, lineNo); !section.empty())
            out << "of the part\n  " << section << "\n";
    }
    if (at < want.size() && at < got.size()) {
        const std::string& a = want[at];
        const std::string& b = got[at];
        size_t column = 0;
        while (column < a.size() && column < b.size() && a[column] == b[column]) ++column;
        out << "from character " << column + 1 << " of that line:\n"
            << "  golden:   " << excerpt(a, column) << "\n"
            << "  recorded: " << excerpt(b, column) << "\n";
    } else if (at < want.size()) {
        out << "the recording ends there; the golden file goes on with\n  " << excerpt(want[at], 0)
            << "\n";
    } else {
        out << "the golden file ends there; the recording goes on with\n  " << excerpt(got[at], 0)
            << "\n";
    }
    out << "golden lines before it:\n";
    for (size_t k = at > kContextLines ? at - kContextLines : 0; k < at; ++k)
        out << "  " << k + 1 << ": " << excerpt(want[k], 0) << "\n";
    return out.str();
}

}  // namespace cin::recording
