// The local-feed fixture: server, libcurl service, headless app and frame stepping.
#include "promo/FeedScreenTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/settings_override.h"
#include "promo/FeedRequest.h"

namespace cin::test {

// Supplies the feed tests with reply bodies, pictures and a running game wired to a local server.
// Starting a game follows a fixed order: the server starts, the feed endpoint is set, the app is
// made, and screen 0 is loaded. Tests then wait by stepping frames against a real-time cap and
// read the results from the app's log and the button grid. The environment variable, the endpoint
// and the FeedRequest arrays are shared by the whole process, so the fixture resets them around
// each test.
std::string feedBody(const std::vector<FeedEntry>& entries, const std::string& message) {
    nlohmann::json data = nlohmann::json::array();
    for (const FeedEntry& e : entries)
        data.push_back(
            {{"name", e.name}, {"package_name", e.package}, {"file", e.file}, {"ios_app", e.ios}});
    // A list of pairs led by strings becomes a JSON object with sorted keys: no entries give
    // {"data":[],"message":"Data fetched successfully"}.
    return nlohmann::json{{"message", message}, {"data", data}}.dump();
}

std::string pngPicture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 120, 200, 255));
    // The memory stream can't grow, so the buffer allows twice the raw 4 bytes a pixel plus 64
    // KiB; 100 by 100 pixels get 145536 bytes.
    std::string buffer(65536 + size_t(w) * size_t(h) * 8, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The 0 keeps the stream open, as its position is read next as the picture's length. A failed
    // save gives an empty string.
    const bool ok = IMG_SavePNG_RW(s, rw, 0) == 0;
    buffer.resize(ok ? size_t(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

FeedScreenTest::FeedScreenTest() {
    // Copied before setenv, which may invalidate the pointer. No value at all is remembered as
    // such, so the destructor can unset the variable again.
    if (const char* old = getenv("CINDRALO_NETWORK")) oldNetwork_ = old;
    setenv("CINDRALO_NETWORK", "on", 1);
    FeedRequest::gameNames.clear();
    FeedRequest::gameIcons.clear();
    FeedRequest::gamePackages.clear();
    FeedRequest::gameIosIds.clear();
}

FeedScreenTest::~FeedScreenTest() {
    app.reset();  // the web service stops before the server does
    server.stop();
    setFeedEndpoint("");
    if (oldNetwork_)
        setenv("CINDRALO_NETWORK", oldNetwork_->c_str(), 1);
    else
        unsetenv("CINDRALO_NETWORK");
}

CurlWebService::Options FeedScreenTest::serviceOptions() const {
    CurlWebService::Options o;
    o.caFile = server.caFile();
    o.connectTimeout = std::chrono::seconds(3);
    o.totalTimeout = std::chrono::seconds(5);
    return o;
}

void FeedScreenTest::startGame(const std::optional<std::string>& endpoint,
                               CurlWebService::Options options, int width, int height) {
    // Options without a certificate file count as not given and are replaced entirely, time-outs
    // included.
    if (options.caFile.empty()) options = serviceOptions();
    startGame(std::make_unique<CurlWebService>(serviceLog, options), endpoint, width, height);
}

void FeedScreenTest::startGame(std::unique_ptr<WebService> web,
                               const std::optional<std::string>& endpoint, int width, int height) {
    server.start();
    setFeedEndpoint(endpoint.value_or(server.url(kFeedPath)));
    HeadlessOptions o;
    o.width = width;
    o.height = height;
    o.web = std::move(web);
    app = std::make_unique<HeadlessApp>(std::move(o));
    app->load(0);
}

bool FeedScreenTest::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds cap) {
    const auto until = std::chrono::steady_clock::now() + cap;
    // The condition is tested before the clock, so one that already holds succeeds without a
    // frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        app->step();
        // Frames alone take almost no real time; the pause lets the network exchange move on.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool FeedScreenTest::stepUntilFeedHandled() {
    bool handled =
        stepUntil([this] { return logHas("Received: ") || logHas("Error While Sending: "); });
    app->step(3);
    return handled;
}

bool FeedScreenTest::logHas(const std::string& prefix) const {
    return !logLinesStartingWith(prefix).empty();
}

std::vector<std::string> FeedScreenTest::logLinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : app->log().lines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

std::vector<std::string> FeedScreenTest::buttonNames() const {
    std::vector<std::string> out;
    // A screen without a grid gives an empty list, just as an empty grid does.
    if (Object* grid = app->find("GameGrid"))
        for (Object* b : grid->children()) out.push_back(b->name());
    return out;
}

}  // namespace cin::test
