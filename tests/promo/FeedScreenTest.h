// A fixture that runs screen 0 headless against a local HTTPS feed server and the real libcurl
// web service, and steps frames until the game has handled the replies.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "services/CurlWebService.h"
#include "support/HttpsTestServer.h"

namespace cin::test {

inline constexpr const char* kFeedPath = "/APP/global/api.php";

// One promoted game as the test server lists it.
struct FeedEntry {
    std::string name;
    std::string package;
    std::string file;
    std::string ios;
};

// A successful reply body holding `entries` in order.
std::string feedBody(const std::vector<FeedEntry>& entries,
                     const std::string& message = "Data fetched successfully");
// A PNG picture of w by h pixels of one colour.
std::string pngPicture(int w, int h);

class FeedScreenTest : public ::testing::Test {
  protected:
    FeedScreenTest();
    ~FeedScreenTest() override;

    // Starts the server, makes the app with a CurlWebService trusting the server's certificate
    // (network forced on) and loads screen 0. `endpoint` defaults to the server's feed path.
    void startGame(const std::optional<std::string>& endpoint = std::nullopt,
                   CurlWebService::Options options = {}, int width = 720, int height = 1280);
    // Same, with the web service made by the test.
    void startGame(std::unique_ptr<WebService> web, const std::optional<std::string>& endpoint,
                   int width = 720, int height = 1280);
    // The service options the game is started with: the server's certificate, short time-outs.
    CurlWebService::Options serviceOptions() const;

    // Steps frames until `done` holds, for at most `cap` of real time.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds cap = std::chrono::seconds(10));
    // Steps until the feed reply has been handled (a "Received: " or "Error While Sending: "
    // line), then a few frames more.
    bool stepUntilFeedHandled();

    bool logHas(const std::string& prefix) const;
    std::vector<std::string> logLinesStartingWith(const std::string& prefix) const;
    // The names of the game buttons, in the grid's order.
    std::vector<std::string> buttonNames() const;
    std::vector<std::string> opened() const { return app->os()->opened(); }

    HttpsTestServer server;
    CapturingLog serviceLog{false};
    std::unique_ptr<HeadlessApp> app;

  private:
    std::optional<std::string> oldNetwork_;
};

}  // namespace cin::test
