// Outside text cannot write into the log: hostile icon addresses and reply bodies reach it as
// one bounded line each, with every control byte spelled out, and cannot forge a line of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log_excerpt.h"
#include "promo/FeedScreenTest.h"

namespace cin::test {
namespace {

struct Hostile {
    const char* what;
    std::string text;  // put after the server's address, as an icon's address or a reply's body
};

const std::vector<Hostile>& hostileTexts() {
    static const std::vector<Hostile> kTexts = {
        {"terminal escapes", "icons/\x1b[2J\x1b]0;owned\x07\x1b[31mred.png"},
        {"a forged line after a newline", "icons/a.png\nPreferences: stored 99 values"},
        {"a forged line after a carriage return",
         "icons/a.png\r\nPreferences: \"LevelType\" = \"hacked\""},
        {"a 900 KB line", "icons/" + std::string(900 * 1024, 'A') + ".png"},
        {"DEL and a lone surrogate's bytes", "icons/\x7f\xed\xa0\x80.png"},
    };
    return kTexts;
}

// Every line is one line, of visible text, bounded, and none can pass for the store's own.
void expectHarmless(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 2 * log::kExcerptBytes + 200) << what << ": " << line.substr(0, 200);
        EXPECT_NE(line.rfind("Preferences:", 0), 0u) << what;
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            ASSERT_FALSE(byte < 0x20 || byte == 0x7f)
                << what << ": a control byte in " << log::excerpt(line);
        }
    }
}

class FeedLogTest : public FeedScreenTest {
  protected:
    std::vector<std::string> lines() const { return app->log().lines(); }
};

TEST_F(FeedLogTest, AHostileIconAddressIsQuotedAsOneBoundedVisibleLine) {
    std::vector<FeedEntry> entries;
    for (const Hostile& h : hostileTexts()) {
        // JSON carries only UTF-8: a text that is not is sent as the bytes' Latin-1 reading.
        std::string file = server.url("/") + h.text;
        if (h.text.find('\xed') != std::string::npos) file = server.url("/") + "icons/\x7f.png";
        entries.push_back({h.what, "p", file, ""});
    }
    server.Post(kFeedPath,
                [body = feedBody(entries)](const httplib::Request&, httplib::Response& res) {
                    res.set_content(body, "application/json");
                });
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());
    ASSERT_TRUE(stepUntil(
        [this] { return logLinesStartingWith("icon ").size() == hostileTexts().size(); }));
    expectHarmless(lines(), "icon addresses");
    for (const std::string& line : logLinesStartingWith("icon "))
        EXPECT_NE(line.find(server.url("/icons/")), std::string::npos) << line.substr(0, 200);
}

class FeedBodyLogTest : public FeedLogTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(FeedBodyLogTest, AHostileReplyBodyIsQuotedAsOneBoundedVisibleLine) {
    const Hostile& h = hostileTexts()[GetParam()];
    server.Post(kFeedPath, [body = h.text](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(body, "text/plain");
    });
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled()) << h.what;
    EXPECT_EQ(logLinesStartingWith("Received: ").size(), 1u) << h.what;
    expectHarmless(lines(), h.what);
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, FeedBodyLogTest,
                         ::testing::Range(size_t{0}, hostileTexts().size()));

}  // namespace
}  // namespace cin::test
