// The promotion feed request of screen 0 against a local HTTPS server: the form, the replies the
// game reads, and the failures that send the player on to the start screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "promo/FeedReply.h"
#include "promo/FeedRequest.h"
#include "promo/FeedScreenTest.h"
#include "settings.h"

namespace cin::test {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Shared by the tests below, which set the server's answer first, then start the game and step
// frames until the reply or the error is in the log. Only then do they look at the static arrays
// of FeedRequest, the buttons and the active screen.
class FeedRequestTest : public FeedScreenTest {
  protected:
    // The feed answers every POST with `status` and `body`.
    void answer(int status, const std::string& body) {
        // The handler runs after answer() has returned, so it holds copies of the status and the
        // body, not references to them.
        server.Post(kFeedPath, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    // The third member, the icon address, is empty, which is why the icon array is expected to
    // hold three empty strings.
    const std::vector<FeedEntry> three{
        {"Alpha Blocks", "games.maker.alpha", "", "id100"},
        {"Beta Maze", "games.maker.beta", "", "id200"},
        {"Gamma Cards", "games.maker.gamma", "", "id300"},
    };
};

TEST_F(FeedRequestTest, PostsTheFormAndFillsTheArraysInReplyOrder) {
    answer(200, feedBody(three));
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());

    auto req = server.lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "POST");
    EXPECT_EQ(req->path, kFeedPath);
    EXPECT_EQ(req->body, "platform=android&type=game");
    EXPECT_EQ(req->headers.find("Content-Type")->second, "application/x-www-form-urlencoded");

    EXPECT_EQ(FeedRequest::gameNames, (Strings{"Alpha Blocks", "Beta Maze", "Gamma Cards"}));
    EXPECT_EQ(FeedRequest::gamePackages,
              (Strings{"games.maker.alpha", "games.maker.beta", "games.maker.gamma"}));
    EXPECT_EQ(FeedRequest::gameIosIds, (Strings{"id100", "id200", "id300"}));
    EXPECT_EQ(FeedRequest::gameIcons, (Strings{"", "", ""}));
    const Strings received = logLinesStartingWith("Received: ");
    ASSERT_EQ(received.size(), 1u);
    // The log quotes only an excerpt of a long body, so no more than its first 200 bytes are
    // compared. They are plain visible text here and appear unescaped.
    EXPECT_EQ(received[0].rfind("Received: " + feedBody(three).substr(0, 200), 0), 0u)
        << received[0];
    EXPECT_EQ(app->world().activeScreen(), 0);
}

TEST_F(FeedRequestTest, ThreeEntriesMakeThreeNamedButtonsAndTheThirdOpensItsStorePage) {
    answer(200, feedBody(three));
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());

    Strings names = buttonNames();
    // buttonNames() follows the grid, whose order does not matter here; sorting leaves just the
    // set of names to compare.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Strings{"0", "1", "2"}));
    for (int i = 0; i < 3; ++i) {
        Object* b = app->find(std::to_string(i));
        ASSERT_TRUE(b);
        // A button's name is the index of its entry in the reply, and its second child is the
        // label. Together they tie each card to its entry wherever it stands in the grid.
        EXPECT_EQ(b->child(1)->get<Text>()->text, three[size_t(i)].name);
    }
    ASSERT_TRUE(app->click("2"));
    // Button "2" has to open the third package, which shows that the click goes by the feed index
    // and not by the place on screen.
    EXPECT_EQ(opened(), Strings{std::string(settings::kAppDetailsPrefix) + "games.maker.gamma"});
    EXPECT_EQ(app->world().activeScreen(), 0);
}

TEST_F(FeedRequestTest, AnHttpErrorStatusIsReadLikeAnyOtherReply) {
    // A status of 500 with a valid feed body still fills the arrays and makes the buttons: the
    // body decides, not the status.
    answer(500, feedBody(three));
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());
    EXPECT_EQ(buttonNames().size(), 3u);
    EXPECT_EQ(FeedRequest::gameNames.size(), 3u);
}

// The frame a player would see stutter. A sanitizer build runs the same frame several times slower;
// its bound still catches a reply read on the frame loop, which froze it for seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLongFrameMs = 400;
#else
constexpr double kLongFrameMs = 33;
#endif

TEST_F(FeedRequestTest, SeventyThousandEntriesCostNoLongFrameAndTheFirst200AreShown) {
    std::string body = R"({"message":"Data fetched successfully","data":[)";
    // Only the first entry goes without a leading comma. Entries carry a name alone, so this also
    // relies on the other members being optional. At 13 bytes each, the body comes to about 910
    // KB.
    for (int i = 0; i < 70000; ++i) body += i == 0 ? R"({"name":"x"})" : R"(,{"name":"x"})";
    body += "]}";
    // A body over the limit would end as a network error and never reach the code measured here.
    ASSERT_LT(body.size(), CurlWebService::kMaxReplyBytes);
    answer(200, body);
    startGame();
    // Frames spent on starting the game are not to count towards the longest one.
    app->resetFrameClock();
    ASSERT_TRUE(stepUntilFeedHandled());
    // Every button asks for its (empty) icon address, and each failure comes back as a line.
    ASSERT_TRUE(
        stepUntil([this] { return logLinesStartingWith("icon ").size() == kMaxFeedEntries; }));
    // Ten more frames, so that work put off until after the last icon line is measured too.
    app->step(10);

    EXPECT_LT(app->longestFrameMs(), kLongFrameMs) << "one frame a player would see stutter";
    EXPECT_EQ(FeedRequest::gameNames.size(), kMaxFeedEntries);
    EXPECT_EQ(buttonNames().size(), kMaxFeedEntries);
    // The prefix picks the line and the comparison checks its full text, so the message must
    // appear exactly once. The count left out is 70000 - 200 = 69800.
    EXPECT_EQ(logLinesStartingWith("promotion feed: showing the first 200 entries; 69800 more"),
              Strings{"promotion feed: showing the first 200 entries; 69800 more were left out"});
    EXPECT_EQ(app->world().activeScreen(), 0);
}

TEST_F(FeedRequestTest, TheReceivedLineQuotesAShortVisibleExcerptOfTheBody) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The 20 bytes count the two of the accented letter and the closing space.
    std::string body("<html>\0\xff\x1b[2J\r\nCaf\xc3\xa9 ", 20);
    body += std::string(900000, 'z');
    answer(502, body);
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());

    const Strings received = logLinesStartingWith("Received: ");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_LT(received[0].size(), 400u);
    // Control bytes and the stray 0xFF are spelled out as \x and two hex digits, while the
    // accented letter, being valid UTF-8, passes unchanged.
    EXPECT_EQ(received[0].rfind("Received: <html>\\x00\\xFF\\x1B[2J\\x0D\\x0ACaf\xc3\xa9 zzz", 0),
              0u)
        << received[0];
    // The size named is that of the whole body, 20 + 900000 bytes, not of the excerpt.
    EXPECT_NE(received[0].find("... (900020 bytes)"), std::string::npos) << received[0];
}

struct NoEntries {
    const char* what;
    std::string body;
    bool replacesArrays;  // a successful reply replaces earlier arrays, even with no entries
};

class FeedRequestNoEntriesTest : public FeedRequestTest,
                                 public ::testing::WithParamInterface<NoEntries> {};

TEST_P(FeedRequestNoEntriesTest, LeavesTheScreenWithoutButtons) {
    // The arrays are static, so they can be filled before the game starts. Whether "kept" survives
    // tells a reply that was turned down from a successful one without entries.
    FeedRequest::gameNames = {"kept"};
    answer(200, GetParam().body);
    startGame();
    ASSERT_TRUE(stepUntilFeedHandled());
    // Gives a late button or a change of screen thirty frames in which to show itself.
    app->step(30);

    EXPECT_EQ(app->world().activeScreen(), 0);
    EXPECT_TRUE(buttonNames().empty());
    EXPECT_TRUE(logHas("Received: " + GetParam().body));
    // "MessageInOtherCase" holds a complete entry yet changes nothing, since the message is
    // matched with its case. "WrongMemberType" has the right message, but one number in place of a
    // name rejects the whole reply and the old array stays.
    EXPECT_EQ(FeedRequest::gameNames, GetParam().replacesArrays ? Strings{} : Strings{"kept"});
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FeedRequestNoEntriesTest,
    ::testing::Values(
        NoEntries{"EmptyData", R"({"message":"Data fetched successfully","data":[]})", true},
        NoEntries{"SuccessWithoutData", R"({"message":"Data fetched successfully"})", true},
        NoEntries{"MessageInOtherCase",
                  R"({"message":"data fetched successfully","data":[)"
                  R"({"name":"A","package_name":"p","file":"","ios_app":""}]})",
                  false},
        NoEntries{"ServiceError", R"({"message":"Invalid platform"})", false},
        NoEntries{"NotJson", "<html><body>Service unavailable</body></html>", false},
        NoEntries{"WrongMemberType",
                  R"({"message":"Data fetched successfully","data":[{"name":1}]})", false}),
    [](const auto& info) { return std::string(info.param.what); });

struct NetworkFailure {
    const char* what;
    // Returning nullopt keeps the server's own feed path; a string replaces it.
    std::function<std::optional<std::string>(HttpsTestServer&)> setUp;  // the endpoint to use
};

class FeedRequestNetworkFailureTest : public FeedRequestTest,
                                      public ::testing::WithParamInterface<NetworkFailure> {};

TEST_P(FeedRequestNetworkFailureTest, LogsTheErrorAndGoesToTheStartScreen) {
    std::optional<std::string> endpoint = GetParam().setUp(server);
    CurlWebService::Options o = serviceOptions();
    o.connectTimeout = 1s;
    // Far shorter than both the 10 s stall of the "TimeOut" case and the 10 s that stepUntil()
    // waits by default, so the error arrives while the test is still stepping.
    o.totalTimeout = 700ms;
    startGame(endpoint, o);
    ASSERT_TRUE(stepUntil([this] { return app->world().activeScreen() == 1; }));

    Strings errors = logLinesStartingWith("Error While Sending: ");
    ASSERT_EQ(errors.size(), 1u);
    // The line must be longer than its prefix, that is, it has to give some reason.
    EXPECT_GT(errors[0].size(), std::string("Error While Sending: ").size());
    EXPECT_FALSE(logHas("Received: "));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FeedRequestNetworkFailureTest,
    ::testing::Values(
        NetworkFailure{"ConnectionRefused",
                       [](HttpsTestServer&) -> std::optional<std::string> {
                           return "https://127.0.0.1:" + std::to_string(refusingPort()) + kFeedPath;
                       }},
        NetworkFailure{"TimeOut",
                       [](HttpsTestServer& s) -> std::optional<std::string> {
                           s.Post(kFeedPath, s.stallingHandler(10s));
                           return std::nullopt;
                       }},
        NetworkFailure{"OversizeBody",
                       [](HttpsTestServer& s) -> std::optional<std::string> {
                           s.Post(kFeedPath, [](const httplib::Request&, httplib::Response& res) {
                               std::string big = feedBody({});
                               // Inserting before the last character puts the padding inside the
                               // closing brace, so the body remains valid JSON and its size is the
                               // only thing wrong with it. The padding alone fills the limit, and
                               // the rest takes the body over it.
                               big.insert(big.size() - 1,
                                          ",\"pad\":\"" +
                                              std::string(CurlWebService::kMaxReplyBytes, 'x') +
                                              "\"");
                               res.set_content(big, "application/json");
                           });
                           return std::nullopt;
                       }},
        NetworkFailure{"UnknownHost",
                       [](HttpsTestServer&) -> std::optional<std::string> {
                           // .invalid never resolves, like the built-in endpoint.
                           return std::string("https://localhost.invalid") + kFeedPath;
                       }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace cin::test
