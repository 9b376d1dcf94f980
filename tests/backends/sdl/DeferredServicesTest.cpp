// The sound output and web service that start after the first frame: what the game asked of
// them before then is neither lost nor done twice, and without a network no service is made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/Recorders.h"
#include "backends/sdl/DeferredAudio.h"
#include "backends/sdl/DeferredWebService.h"

namespace cin {
namespace {

AudioClip clip(const char* name) {
    auto c = std::make_shared<ClipData>();
    c->name = name;
    return c;
}

// What the game did with its music before the sound device opened, and what plays after.
TEST(DeferredAudioTest, StartsTheSourcesStillMeantToSound) {
    const AudioClip music = clip("music");
    const AudioClip click = clip("click");
    const struct {
        std::vector<std::string> before;
        bool playingAfter;
    } kCases[] = {
        {{"play"}, true},          {{"play", "pause"}, false},
        {{"play", "stop"}, false}, {{"play", "pause", "play"}, true},
        {{"oneshot"}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        DeferredAudio audio;
        for (const std::string& what : c.before) {
            if (what == "play") audio.play(7, music, true, 0.6f);
            if (what == "pause") audio.pause(7);
            if (what == "stop") audio.stop(7);
            if (what == "oneshot") audio.playOneShot(7, click, 1);
        }
        auto output = std::make_unique<RecordingAudio>();
        RecordingAudio& heard = *output;
        EXPECT_FALSE(audio.started());
        audio.start(std::move(output));
        EXPECT_TRUE(audio.started());
        EXPECT_EQ(heard.playing(7), c.playingAfter);
        EXPECT_EQ(heard.events().size(), c.playingAfter ? 1u : 0u) << "each play once";
        EXPECT_TRUE(heard.oneShots().empty());
        // From now on every call goes straight through.
        audio.playOneShot(7, click, 1);
        audio.pause(7);
        EXPECT_EQ(heard.oneShots(), std::vector<std::string>{"click"});
        EXPECT_FALSE(heard.playing(7));
    }
}

// Stands in for the libcurl service: counts how often it is made and what it is asked.
struct Made {
    int services = 0;
    std::vector<std::string> asked;
};

class ListeningWeb : public WebService {
  public:
    explicit ListeningWeb(Made& made) : made_(made) { ++made_.services; }
    void postForm(const std::string& url, const FormFields&,
                  std::function<void(WebReply)> done) override {
        made_.asked.push_back("post " + url);
        done(WebReply{});
    }
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override {
        made_.asked.push_back("get " + url);
        done(PictureReply{});
    }
    bool networkReachable() override { return true; }

  private:
    Made& made_;
};

TEST(DeferredWebServiceTest, RequestsOfTheFirstFrameGoOutInOrderOnceStarted) {
    Made made;
    DeferredWebService web([&made] { return std::make_unique<ListeningWeb>(made); },
                           [] { return true; });
    int replies = 0;
    web.postForm("https://feed/", {}, [&](const WebReply&) { ++replies; });
    web.getPicture("https://feed/a.png", [&](const PictureReply&) { ++replies; });
    EXPECT_EQ(made.services, 0);
    EXPECT_EQ(replies, 0);
    web.start();
    EXPECT_EQ(made.services, 1);
    EXPECT_EQ(made.asked,
              (std::vector<std::string>{"post https://feed/", "get https://feed/a.png"}));
    EXPECT_EQ(replies, 2);
    web.getPicture("https://feed/b.png", [&](const PictureReply&) { ++replies; });
    EXPECT_EQ(made.services, 1);
    EXPECT_EQ(replies, 3);
}

TEST(DeferredWebServiceTest, WithoutANetworkNoServiceIsMadeAndRequestsFailAtOnce) {
    Made made;
    bool reachable = false;
    DeferredWebService web([&made] { return std::make_unique<ListeningWeb>(made); },
                           [&reachable] { return reachable; });
    EXPECT_FALSE(web.networkReachable());
    std::vector<std::string> errors;
    web.postForm("https://feed/", {}, [&](const WebReply& r) {
        EXPECT_TRUE(r.networkError);
        errors.push_back(r.error);
    });
    web.start();
    web.getPicture("https://feed/a.png", [&](const PictureReply& r) {
        EXPECT_FALSE(r.ok);
        errors.push_back(r.error);
    });
    EXPECT_EQ(errors, (std::vector<std::string>{"no network", "no network"}));
    EXPECT_EQ(made.services, 0);
    // Once the network is back, the next request makes the service.
    reachable = true;
    EXPECT_TRUE(web.networkReachable());
    web.postForm("https://feed/", {}, [](const WebReply&) {});
    EXPECT_EQ(made.services, 1);
    EXPECT_EQ(made.asked, std::vector<std::string>{"post https://feed/"});
}

}  // namespace
}  // namespace cin
