// Checks the libcurl web service against a local HTTPS server: the form it sends, replies of any
// status, network failures, caps, redirects, TLS verification, pictures, shutdown and reachability.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "services/CurlWebService.h"
#include "support/HttpsTestServer.h"

namespace cin {
namespace {

using namespace std::chrono_literals;
using test::HttpsTestServer;

constexpr auto kReplyWait = 5s;  // upper bound only; every wait ends when the reply arrives

// Receives one reply on whatever thread the service calls from; outlives the service if need be.
template <class Reply>
class Completion {
  public:
    // The lambda holds its own reference to the state, so a reply that comes after a wait has
    // given up, when the Completion may already be destroyed, still writes to live memory.
    std::function<void(Reply)> callback() {
        return [state = state_](Reply reply) {
            {
                // The lock covers only the inner block and is released before the notify, so the
                // woken waiter can take the mutex at once.
                std::lock_guard<std::mutex> lock(state->mutex);
                state->reply = std::move(reply);
                state->thread = std::this_thread::get_id();
                // A second call would replace the reply without a trace, so the calls are counted
                // apart from it.
                ++state->calls;
            }
            state->arrived.notify_all();
        };
    }
    // Returns a copy of the reply, or an empty optional when `limit` passes first. The predicate
    // covers a reply that came before the wait began, as well as spurious wake-ups. The reply
    // stays in the state, so a second wait returns it again.
    std::optional<Reply> wait(std::chrono::milliseconds limit = kReplyWait) {
        std::unique_lock<std::mutex> lock(state_->mutex);
        state_->arrived.wait_for(lock, limit, [this] { return state_->reply.has_value(); });
        return state_->reply;
    }
    // Means something only after wait() has returned a reply; until then it is the default id that
    // stands for no thread.
    std::thread::id thread() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->thread;
    }
    int calls() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->calls;
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable arrived;
        std::optional<Reply> reply;
        std::thread::id thread;
        int calls = 0;
    };
    // Shared with every callback handed out, never owned by the Completion alone.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Encodes a picture of `width` x `height` whose pixel i is `pixel(i)` (RGBA) as PNG or JPEG.
std::string encodePicture(int width, int height, bool png,
                          const std::function<uint32_t(int)>& pixel) {
    // RGBA32 names the byte order in memory, R then G, B and A, whatever the machine's endianness,
    // so the loop below can store single bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // An empty string stands for failure here and after encoding; SetUp checks for it before any
    // test uses the pictures.
    if (!surface) return {};
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixel(y * width + x);
            // Rows are `pitch` bytes apart, which may be more than width * 4, so the row offset
            // must not be worked out from the width.
            uint8_t* at = pixels + static_cast<ptrdiff_t>(y) * surface->pitch + ptrdiff_t{4} * x;
            // The highest byte is red: 0x3366CCFF is stored as 33 66 CC FF, an opaque blue.
            at[0] = static_cast<uint8_t>(p >> 24);
            at[1] = static_cast<uint8_t>(p >> 16);
            at[2] = static_cast<uint8_t>(p >> 8);
            at[3] = static_cast<uint8_t>(p);
        }
    // The memory stream cannot grow, so the buffer is made large enough beforehand: 64 KiB for
    // headers plus 8 bytes a pixel, twice the raw RGBA size. A 4096 x 1 picture gets 65536 + 32768
    // = 98304 bytes.
    std::string buffer(65536 + static_cast<size_t>(width) * height * 8, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 after `rw` tells SDL_image not to close the stream, because its position is still
    // needed below; 95 is the JPEG quality.
    const int failed = png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, 95);
    // After a successful save the stream's position is the encoded length; the unused rest of the
    // buffer is cut off.
    buffer.resize(failed == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

std::string solidPicture(int width, int height, bool png) {
    return encodePicture(width, height, png, [](int) { return 0x3366CCFFu; });
}

// Sets an environment variable for one scope and restores what was there.
class ScopedEnv {
  public:
    // A null `value` unsets the variable for the scope. The old value is copied first, since the
    // pointer from getenv may go stale once the environment changes.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was unset, which is kept apart from one set to an
        // empty string.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Kept as a pointer, so the name has to outlive the object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Fixture with one HTTPS server and one service set to trust its certificate. The constructor
// registers the routes, SetUp fills the picture table and starts the server, and the tests then
// send requests through post() and picture() or straight through the service. Handlers run on the
// server's threads, so what they share with a test must be settled before the start or
// synchronised.
class CurlWebServiceTest : public ::testing::Test {
  protected:
    CurlWebServiceTest() {
        server_.Post("/APP/global/api.php", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"message":"Data fetched successfully","data":[]})",
                            "application/json");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        // The status to answer with is part of the path: /status/503 gives 503, always with the
        // same JSON body.
        server_.Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content(R"({"message":"Internal error"})", "application/json");
        });
        // The stall of 5 s is longer than the 1 s total time-out makeService() sets by default, so
        // the client gives up first. Forms arrive by POST and pictures by GET, hence both routes.
        server_.Post("/slow", server_.stallingHandler(5s));
        server_.Get("/slow", server_.stallingHandler(5s));
        server_.Post("/fast", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("fast", "text/plain");
        });
        server_.Post("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlWebService::kMaxReplyBytes, 'x'), "text/plain");
        });
        server_.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlWebService::kMaxReplyBytes + 1, 'x'), "text/plain");
        });
        // No Content-Length, so only counting the bytes as they come can stop it.
        server_.Post(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "text/plain", [total](size_t, httplib::DataSink& sink) {
                    const std::string chunk(size_t{64} * 1024, 'x');
                    // The last chunk is cut to what is left. For one byte over the cap, 1048577,
                    // that is 16 chunks of 65536 bytes and then a single byte. A failed write
                    // means the client has gone, and the handler stops.
                    for (size_t sent = 0; sent < total; sent += chunk.size())
                        if (!sink.write(chunk.data(), std::min(chunk.size(), total - sent)))
                            return false;
                    sink.done();
                    return true;
                });
        });
        // Announces a body over the cap and never sends it: only the Content-Length can tell.
        server_.Post("/announced", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * CurlWebService::kMaxReplyBytes, "text/plain",
                                     [this](size_t, size_t, httplib::DataSink&) {
                                         // The stall keeps the connection open without a body
                                         // byte. A service that ignored the announced length would
                                         // run into its 1 s time-out and report that instead of
                                         // the size.
                                         server_.stall(5s);
                                         return false;
                                     });
        });
        // /hop/3 redirects to /hop/2, /hop/1 and /hop/0, so the number in the path is the number
        // of redirects. Status 307 keeps the method, so each hop arrives as a POST and finds this
        // route again.
        server_.Post(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int left = std::stoi(req.matches[1]);
            if (left == 0)
                res.set_content("arrived", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(left - 1), 307);
        });
        server_.Post("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname", 307);
        });
        // The plain server's port is known only once the test has bound it, so the test passes it
        // in the path.
        server_.Post(R"(/to-http/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect("http://127.0.0.1:" + std::string(req.matches[1]) + "/feed", 307);
        });
        server_.Post("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/feed.json", 307);
        });
        server_.Get(R"(/pictures/([\w.-]+))",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        // Looked up with find, as operator[] would insert a missing name and so
                        // change a table that several server threads may be reading.
                        const auto found = pictures_.find(req.matches[1]);
                        if (found == pictures_.end()) {
                            res.status = 404;
                            res.set_content("no such picture", "text/plain");
                            return;
                        }
                        // The type sent says nothing about the picture format, so the tests that
                        // succeed show that the bytes alone are enough to decode it.
                        res.set_content(found->second, "application/octet-stream");
                    });
    }

    // Pictures are all made before the server starts, so handlers only read the table.
    void SetUp() override {
        // Pixel i has red i * 40 and alpha 255 - i * 50, so the six pixels all differ and both
        // values stay in a byte: pixel 0 is 00 20 E0 FF and pixel 5 is C8 20 E0 05.
        pictures_["gradient.png"] = encodePicture(3, 2, true, [](int i) {
            return static_cast<uint32_t>(i * 40) << 24 | 0x20u << 16 | 0xE0u << 8 |
                   static_cast<uint32_t>(255 - i * 50);
        });
        pictures_["solid.jpg"] = solidPicture(8, 8, false);
        // One picture exactly at the side limit, then one a single pixel over it in each
        // direction.
        pictures_["widest.png"] = solidPicture(CurlWebService::kMaxPictureSide, 1, true);
        pictures_["too-wide.png"] = solidPicture(CurlWebService::kMaxPictureSide + 1, 1, true);
        pictures_["too-high.jpg"] = solidPicture(1, CurlWebService::kMaxPictureSide + 1, false);
        pictures_["text.png"] = "this is not a picture";
        const std::string png = pictures_["gradient.png"];
        pictures_["cut.png"] = png.substr(0, png.size() / 2);
        const std::string jpeg = pictures_["solid.jpg"];
        // Four bytes keep the JPEG start marker but nothing that gives the picture's size.
        pictures_["headless.jpg"] = jpeg.substr(0, 4);
        // This begins with a whole, valid PNG, so it is the byte cap and not the decoder that has
        // to refuse it.
        pictures_["huge.png"] = png + std::string(CurlWebService::kMaxPictureBytes, '\0');
        // A picture that failed to encode stops the test here, before the server starts, instead
        // of showing up later as a puzzling decode error.
        for (const auto& [name, bytes] : pictures_) ASSERT_FALSE(bytes.empty()) << name;
        server_.start();
    }

    // The default total time-out of 1 s keeps the time-out case short. Tests that need a request
    // to stay open longer replace service_ with one that has a larger limit.
    std::unique_ptr<CurlWebService> makeService(std::chrono::milliseconds total = 1s) {
        CurlWebService::Options options;
        options.connectTimeout = 1s;
        options.totalTimeout = total;
        options.caFile = server_.caFile();
        return std::make_unique<CurlWebService>(log_, options);
    }

    // Sends through service_ and blocks until the reply comes. If none does, the test is marked as
    // failed but goes on with a default WebReply, so a loop over cases still reaches its clean-up.
    WebReply post(const std::string& url, const FormFields& fields = {{"platform", "android"}}) {
        Completion<WebReply> done;
        service_->postForm(url, fields, done.callback());
        auto reply = done.wait();
        EXPECT_TRUE(reply.has_value()) << "no reply from " << url;
        return reply.value_or(WebReply{});
    }

    PictureReply picture(const std::string& url) {
        Completion<PictureReply> done;
        service_->getPicture(url, done.callback());
        auto reply = done.wait();
        EXPECT_TRUE(reply.has_value()) << "no reply from " << url;
        return reply.value_or(PictureReply{});
    }

    CapturingLog log_{false};
    std::map<std::string, std::string> pictures_;
    HttpsTestServer server_;
    // Declared last because makeService() uses log_ and server_, which must be constructed before
    // it. Members are destroyed in reverse, so the service also goes before the server and the log
    // it refers to.
    std::unique_ptr<CurlWebService> service_ = makeService();
};

TEST_F(CurlWebServiceTest, PostsTheFeedFormAndReturnsTheReplyOnTheWorkerThread) {
    Completion<WebReply> done;
    service_->postForm(server_.url("/APP/global/api.php"),
                       {{"platform", "android"}, {"type", "game"}}, done.callback());
    const auto reply = done.wait();
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->networkError) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"message":"Data fetched successfully","data":[]})");
    // The callback runs on the service's own thread, so a caller has to synchronise whatever it
    // touches there.
    EXPECT_NE(done.thread(), std::this_thread::get_id());

    const auto request = server_.lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->path, "/APP/global/api.php");
    EXPECT_EQ(request->body, "platform=android&type=game");
    EXPECT_EQ(request->headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
    // Only what a plain form POST needs; cpp-httplib adds the four address entries itself.
    const std::set<std::string> allowed = {"Host",           "Accept",      "Content-Type",
                                           "Content-Length", "REMOTE_ADDR", "REMOTE_PORT",
                                           "LOCAL_ADDR",     "LOCAL_PORT"};
    // Checked in one direction only: any header outside the set fails, while a missing one passes.
    for (const auto& [name, value] : request->headers)
        EXPECT_TRUE(allowed.count(name)) << "unexpected header " << name << ": " << value;
}

TEST_F(CurlWebServiceTest, PercentEncodesEveryNameAndValueInOrder) {
    struct Case {
        FormFields fields;
        std::string body;
    };
    // No fields give an empty body, and an empty value keeps its name and equals sign. A space
    // becomes %20 rather than a plus, and the ë becomes %C3%AB, its two UTF-8 bytes.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"type", "game"}, {"platform", "android"}}, "type=game&platform=android"},
        {{{"q", "a b&c=d"}}, "q=a%20b%26c%3Dd"},
        {{{"key with space", "x+y/z?#%"}}, "key%20with%20space=x%2By%2Fz%3F%23%25"},
        {{{"name", "Zoë"}, {"empty", ""}}, "name=Zo%C3%AB&empty="},
    };
    for (const auto& c : cases) {
        const WebReply reply = post(server_.url("/echo"), c.fields);
        EXPECT_FALSE(reply.networkError) << reply.error;
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST_F(CurlWebServiceTest, AnHttpErrorStatusIsAReplyWithItsBody) {
    for (const int status : {404, 500, 503}) {
        const WebReply reply = post(server_.url("/status/" + std::to_string(status)));
        EXPECT_FALSE(reply.networkError) << status << ": " << reply.error;
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, R"({"message":"Internal error"})");
    }
}

TEST_F(CurlWebServiceTest, AReplyOfExactlyTheCapArrivesWhole) {
    const std::string cap = std::to_string(CurlWebService::kMaxReplyBytes);
    // The same size is sent once with a Content-Length and once in chunks, as the cap has to hold
    // at the same byte for both.
    for (const std::string& path : {std::string("/exact"), "/chunked/" + cap}) {
        const WebReply reply = post(server_.url(path));
        EXPECT_FALSE(reply.networkError) << path << ": " << reply.error;
        EXPECT_EQ(reply.body.size(), CurlWebService::kMaxReplyBytes) << path;
    }
}

TEST_F(CurlWebServiceTest, FailuresToGetAReplyAreNetworkErrors) {
    struct Case {
        std::string what;
        std::string url;
        // Some pieces leave out the first letter, such as "onnect" and "imed out", so they match
        // whether or not the message starts with a capital.
        std::string errorPart;  // a piece of the expected error text
    };
    HttpsTestServer stranger;  // a certificate the service was not told to trust
    stranger.Post("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    stranger.start();
    // A plain http server that a secure address's redirect must not reach.
    httplib::Server plain;
    // A plain int is enough: the server's thread writes it, and the test reads it only after
    // joining that thread.
    int plainRequests = 0;
    plain.Post("/feed", [&plainRequests](const httplib::Request&, httplib::Response& res) {
        ++plainRequests;
        res.set_content("insecure", "text/plain");
    });
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    // Checked before the thread exists, because returning from the test with a joinable thread
    // would end the whole process.
    ASSERT_GT(plainPort, 0);
    std::thread plainThread([&plain] { plain.listen_after_bind(); });
    const std::string refused = "https://127.0.0.1:" + std::to_string(test::refusingPort()) + "/";
    const std::vector<Case> cases = {
        {"connection refused", refused, "onnect"},
        {"time-out", server_.url("/slow"), "imed out"},
        {"reply over the cap", server_.url("/huge"), "reply larger than 1048576 bytes"},
        {"chunked reply over the cap",
         server_.url("/chunked/" + std::to_string(CurlWebService::kMaxReplyBytes + 1)),
         "reply larger than 1048576 bytes"},
        {"announced reply over the cap", server_.url("/announced"),
         "reply larger than 1048576 bytes"},
        {"untrusted certificate", stranger.url("/"), "SSL"},
        {"four redirects", server_.url("/hop/4"), "redirect"},
        {"redirect to file", server_.url("/to-file"), "file"},
        {"redirect to ftp", server_.url("/to-ftp"), "ftp"},
        {"redirect from https to http", server_.url("/to-http/" + std::to_string(plainPort)),
         "http"},
        {"file address", "file:///etc/hostname", "file"},
    };
    // The checks in this loop are all EXPECT, so a failing case cannot leave the test before the
    // plain server is stopped and its thread joined.
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const WebReply reply = post(c.url);
        EXPECT_TRUE(reply.networkError) << c.what;
        EXPECT_NE(reply.error.find(c.errorPart), std::string::npos)
            << c.what << ": error was \"" << reply.error << "\"";
        EXPECT_TRUE(reply.body.empty()) << c.what;
        // 3 s lies between the service's 1 s time-out and the server's 5 s stall, so a case that
        // waited for the stall to end would fail.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << c.what;
    }
    // The certificate has to be refused during the handshake, before any of the form is sent.
    EXPECT_TRUE(stranger.requests().empty());
    // listen_after_bind() returns only once the server is stopped, so the stop must come before
    // the join.
    plain.stop();
    plainThread.join();
    EXPECT_EQ(plainRequests, 0) << "the form went out over plain http";
}

TEST_F(CurlWebServiceTest, FollowsUpToThreeRedirects) {
    // Three is the most that passes; /hop/4 is among the failures above.
    const WebReply reply = post(server_.url("/hop/3"));
    EXPECT_FALSE(reply.networkError) << reply.error;
    EXPECT_EQ(reply.body, "arrived");
}

TEST_F(CurlWebServiceTest, RefusesACertificateMadeForAnotherAddress) {
    HttpsTestServer misnamed("127.0.0.2");
    misnamed.Post("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    misnamed.start();
    CurlWebService::Options options;
    // The service is told to trust this very server's certificate, so the refusal has to come from
    // the address it names and not from an unknown issuer.
    options.caFile = misnamed.caFile();
    CurlWebService trusting(log_, options);
    Completion<WebReply> done;
    trusting.postForm(misnamed.url("/"), {}, done.callback());
    const auto reply = done.wait();
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->networkError);
    EXPECT_NE(reply->error.find("127.0.0.1"), std::string::npos) << reply->error;
}

TEST_F(CurlWebServiceTest, RequestsRunSideBySide) {
    Completion<WebReply> slow;
    Completion<WebReply> fast;
    // 3 s leaves the slow request open while the fast one is answered; with the default 1 s it
    // could time out first and spoil the count below.
    service_ = makeService(3s);
    service_->postForm(server_.url("/slow"), {}, slow.callback());
    // The slow request must have reached the server before the fast one is posted, otherwise the
    // fast one might simply have gone first.
    ASSERT_TRUE(server_.waitForRequests(1, kReplyWait));
    service_->postForm(server_.url("/fast"), {}, fast.callback());
    const auto reply = fast.wait();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->body, "fast");
    // No reply to the slow request yet: had the two run in turn, it would have ended before the
    // fast one began.
    EXPECT_EQ(slow.calls(), 0);
}

TEST_F(CurlWebServiceTest, DecodesPngAndJpegPicturesNamedAfterTheAddress) {
    // The query and the fragment are there to show that neither ends up in the picture's name.
    const PictureReply png = picture(server_.url("/pictures/gradient.png?size=3#top"));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.status, 200);
    ASSERT_TRUE(png.picture);
    EXPECT_EQ(png.picture->name, "gradient.png");
    EXPECT_EQ(png.picture->width, 3);
    EXPECT_EQ(png.picture->height, 2);
    std::vector<uint8_t> expected;
    for (int i = 0; i < 6; ++i)  // straight alpha: the colour stays whatever the alpha
        expected.insert(expected.end(), {static_cast<uint8_t>(i * 40), 0x20, 0xE0,
                                         static_cast<uint8_t>(255 - i * 50)});
    // Comparing the whole vector also checks the layout: rows from the top, 12 bytes each for 3
    // pixels, with no padding between them.
    EXPECT_EQ(png.picture->rgba, expected);

    const PictureReply jpeg = picture(server_.url("/pictures/solid.jpg"));
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    EXPECT_EQ(jpeg.picture->name, "solid.jpg");
    EXPECT_EQ(jpeg.picture->width, 8);
    EXPECT_EQ(jpeg.picture->height, 8);
    ASSERT_EQ(jpeg.picture->rgba.size(), 8u * 8u * 4u);
    // Red is 0x33, or 51, so 45 to 57 is accepted.
    EXPECT_NEAR(jpeg.picture->rgba[0], 0x33, 6);  // lossy, so close to the colour
    EXPECT_NEAR(jpeg.picture->rgba[2], 0xCC, 6);
    EXPECT_EQ(jpeg.picture->rgba[3], 0xFF);

    const PictureReply widest = picture(server_.url("/pictures/widest.png"));
    EXPECT_TRUE(widest.ok) << widest.error;
}

TEST_F(CurlWebServiceTest, PicturesThatCannotBeShownFailWithTheirReason) {
    struct Case {
        std::string name;
        // Only the start is compared, since what follows "not a picture: " is left open.
        std::string errorStart;
    };
    const std::vector<Case> cases = {
        {"missing.png", "HTTP 404"},
        {"text.png", "not a picture: "},
        {"cut.png", "not a picture: "},
        {"headless.jpg", "not a picture: "},
        {"too-wide.png", "picture of 4097 x 1 pixels is larger than 4096 x 4096"},
        {"too-high.jpg", "picture of 1 x 4097 pixels is larger than 4096 x 4096"},
        {"huge.png", "reply larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        const PictureReply reply = picture(server_.url("/pictures/" + c.name));
        EXPECT_FALSE(reply.ok) << c.name;
        EXPECT_FALSE(reply.picture) << c.name;
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(reply.error.rfind(c.errorStart, 0), 0u)
            << c.name << ": error was \"" << reply.error << "\"";
    }
}

TEST_F(CurlWebServiceTest, DestroyingTheServiceAbandonsRequestsWithoutCallingBack) {
    // With 30 s to run, no request can end by its own time-out while the test is looking.
    service_ = makeService(30s);
    Completion<WebReply> form;
    Completion<PictureReply> icon;
    service_->postForm(server_.url("/slow"), {}, form.callback());
    service_->getPicture(server_.url("/slow"), icon.callback());
    // Both requests are known to be in flight before the service is destroyed, so the test covers
    // running transfers and not just waiting ones.
    ASSERT_TRUE(server_.waitForRequests(2, kReplyWait));
    Completion<WebReply> queued;  // may not have started at all
    service_->postForm(server_.url("/slow"), {}, queued.callback());

    const auto started = std::chrono::steady_clock::now();
    service_.reset();
    // The server stalls for 5 s and the time-out is 30 s: only cancelling returns sooner.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // The counts can still be read because they live in the Completions and not in the service.
    EXPECT_EQ(form.calls() + icon.calls() + queued.calls(), 0);
}

// A certificate file that never ends (a FIFO nobody writes) holds the worker inside libcurl; the
// service is left behind after its bounded wait instead of holding up the game's exit, and never
// calls back.
TEST_F(CurlWebServiceTest, AWorkerStuckInLibcurlDoesNotHoldUpTheDestructor) {
    // The process id keeps test runs that share the temporary directory from using the same FIFO.
    const std::string fifo =
        std::filesystem::temp_directory_path() / ("cindralo-ca-fifo-" + std::to_string(getpid()));
    // mkfifo fails if the path exists, so a leftover from an earlier run is removed first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CurlWebService::Options options;
    // Opening a FIFO for reading blocks until something opens it for writing, which is what holds
    // the worker.
    options.caFile = fifo;
    auto stuck = std::make_unique<CurlWebService>(log_, options);
    Completion<WebReply> form;
    // This request never gets past the handshake, so the server cannot report its arrival and the
    // test has to sleep instead.
    stuck->postForm(server_.url("/slow"), {}, form.callback());
    std::this_thread::sleep_for(200ms);  // the worker is in the handshake, opening the FIFO

    const auto started = std::chrono::steady_clock::now();
    stuck.reset();
    // The destructor may use its full kStopWait; the 2 s on top are slack for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, CurlWebService::kStopWait + 2s);
    EXPECT_EQ(form.calls(), 0);
    // Opening the FIFO for writing, then closing it, lets the stuck worker go on: it must not
    // call back into a service that is gone.
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    // Gives the released worker time to run on and make a wrong call, if it were going to.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(form.calls(), 0);
    std::filesystem::remove(fifo);
}

TEST_F(CurlWebServiceTest, TheEnvironmentOverridesReachability) {
    struct Case {
        const char* value;
        bool reachable;
    };
    for (const Case c : {Case{"on", true}, Case{"off", false}}) {
        // Declared before the service, so the variable is set when the service is constructed and
        // restored only after it is destroyed.
        ScopedEnv env("CINDRALO_NETWORK", c.value);
        CurlWebService service(log_);
        EXPECT_EQ(service.networkReachable(), c.reachable) << c.value;
    }
    // The accepted values log nothing. This has to come before the next part, which adds a line to
    // the same log.
    EXPECT_TRUE(log_.lines().empty());

    ScopedEnv env("CINDRALO_NETWORK", "maybe");
    CurlWebService service(log_);
    // networkReachable() is not called here, so the one line comes from constructing the service.
    // ASSERT stops the test before lines()[0] is read from an empty list.
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("CINDRALO_NETWORK"), std::string::npos);
}

}  // namespace
}  // namespace cin
