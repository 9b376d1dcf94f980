// Runs a scenario in-process and writes down what each of its lines printed.
#include "recording/ScenarioRecorder.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

namespace cin::recording {

namespace {

// Hands the scenario to the runner one line at a time. The runner reads a line only once it
// has run the one before, so the moment the next line is asked for is the moment to take
// what the last one printed.
class LineByLineScenario : public std::streambuf {
  public:
    LineByLineScenario(std::string text, std::function<void(int)> lineDone)
        : text_(std::move(text)), lineDone_(std::move(lineDone)) {
        if (!text_.empty() && text_.back() != '\n') text_ += '\n';
    }

    // The last line handed out has run (the runner stopped, or the scenario ended).
    void finish() {
        if (served_ > reported_) lineDone_(reported_ = served_);
    }

  protected:
    int_type underflow() override {
        finish();
        if (next_ >= text_.size()) return traits_type::eof();
        size_t end = text_.find('\n', next_) + 1;
        char* base = text_.data();
        setg(base + next_, base + next_, base + end);
        next_ = end;
        ++served_;
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string text_;
    std::function<void(int)> lineDone_;
    size_t next_ = 0;   // where the next line starts
    int served_ = 0;    // lines handed out
    int reported_ = 0;  // lines whose output was taken
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A tree or a store as one line of JSON; anything else as it was printed.
std::string compacted(const std::string& command, const std::string& printed) {
    if (command.rfind("print tree", 0) == 0 || command == "print prefs") {
        nlohmann::json value = nlohmann::json::parse(printed, nullptr, false);
        if (!value.is_discarded())
            return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    if (!printed.empty() && printed.back() != '\n') return printed + "\n";
    return printed;
}

}  // namespace

Recording recordScenario(HeadlessApp& app, const std::string& scenario, const std::string& source) {
    const std::vector<std::string> lines = linesOf(scenario);
    Recording recording;
    std::ostringstream printed;
    LineByLineScenario feed(scenario, [&](int lineNo) {
        const std::string command = trimmed(lines[size_t(lineNo - 1)]);
        std::string output = printed.str();
        printed.str("");
        if (command.rfind("print", 0) != 0 && output.empty()) return;
        recording.text += kHeading + std::to_string(lineNo) + ": " + command + "\n";
        recording.text += compacted(command, output);
    });
    std::istream in(&feed);
    recording.result = runScenario(app, in, source, printed);
    feed.finish();
    return recording;
}

}  // namespace cin::recording
