// The more-games screen as the player meets it: game buttons and their icons, the store page a
// button opens, the random order, the screen's controls, the back key and a lost network.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/Art.h"
#include "platform/build.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "promo/FeedScreenTest.h"
#include "promo/MoreGames.h"
#include "settings.h"

namespace cin::test {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// Shared by the tests of the feed's cards. Buttons are looked up by name, which is the index of
// their entry in the feed, so the tests hold whatever order the grid is in.
class MoreGamesTest : public FeedScreenTest {
  protected:
    void answer(const std::vector<FeedEntry>& entries) {
        // The body is built once and kept in the handler, which may be called after the entries
        // are gone.
        server.Post(kFeedPath,
                    [body = feedBody(entries)](const httplib::Request&, httplib::Response& res) {
                        res.set_content(body, "application/json");
                    });
    }
    // Starts the game on a feed of `entries` and waits for their buttons.
    void showGames(const std::vector<FeedEntry>& entries) {
        answer(entries);
        startGame();
        // The ASSERT_ macros return without a value, so this helper has to return void. A failure
        // here ends the helper, not the test that called it.
        ASSERT_TRUE(stepUntilFeedHandled());
        ASSERT_EQ(buttonNames().size(), entries.size());
    }
    const Picture& iconOf(const std::string& button) {
        // A card's first child is its icon and its second the name. The reference is to the
        // picture held by the image component, so it shows what is on the card at the time of the
        // call.
        return app->find(button)->child(0)->get<Image>()->picture;
    }
};

TEST_F(MoreGamesTest, IconsThatArriveAreShownAndFailedOnesKeepTheTemplatePicture) {
    const std::string icon = pngPicture(48, 40);
    server.Get("/icons/ok.png", [icon](const httplib::Request&, httplib::Response& res) {
        res.set_content(icon, "image/png");
    });
    server.Get("/icons/broken.png", [](const httplib::Request&, httplib::Response& res) {
        // The bytes open with the PNG signature and are sent as image/png, so only a real attempt
        // at decoding can tell that this is no picture.
        res.set_content("\x89PNG\r\n\x1a\nnot really a picture", "image/png");
    });
    // "/icons/missing.png" has no handler: 404.
    showGames({{"Ok", "p.ok", server.url("/icons/ok.png"), ""},
               {"Missing", "p.missing", server.url("/icons/missing.png"), ""},
               {"Broken", "p.broken", server.url("/icons/broken.png"), ""}});
    ASSERT_TRUE(stepUntil([this] {
        // Replies may arrive in any order, so the wait is for the good icon and for both failure
        // lines.
        return iconOf("0") != art::placeholderIcon() && logLinesStartingWith("icon ").size() == 2;
    }));

    // The icon is smaller than its card and keeps its own size instead of being stretched.
    EXPECT_EQ(iconOf("0")->width, 48);
    EXPECT_EQ(iconOf("0")->height, 40);
    EXPECT_EQ(iconOf("1"), art::placeholderIcon());
    EXPECT_EQ(iconOf("2"), art::placeholderIcon());
    Strings errors = logLinesStartingWith("icon ");
    // Sorting puts the line for "broken" ahead of the one for "missing", whichever failed first.
    std::sort(errors.begin(), errors.end());
    EXPECT_NE(errors[0].find(server.url("/icons/broken.png")), std::string::npos);
    EXPECT_NE(errors[0].find("not a picture"), std::string::npos);
    EXPECT_NE(errors[1].find(server.url("/icons/missing.png")), std::string::npos);
    EXPECT_NE(errors[1].find("404"), std::string::npos);
}

TEST_F(MoreGamesTest, AButtonOpensItsPackagePercentEncodedAfterTheAppDetailsPrefix) {
    // Letters, digits and - . _ ~ pass unchanged. In the second package everything else is
    // encoded, so "/", "?", "&" and "#" stay part of the package name and cannot start a new part
    // of the address.
    showGames({{"Plain", "games.maker-1_x~y", "", ""}, {"Odd", "a b/../c?d=1&e#f%", "", ""}});
    ASSERT_TRUE(app->click("0"));
    ASSERT_TRUE(app->click("1"));
    const std::string prefix = settings::kAppDetailsPrefix;
    EXPECT_EQ(opened(), (Strings{prefix + "games.maker-1_x~y",
                                 prefix + "a%20b%2F..%2Fc%3Fd%3D1%26e%23f%25"}));
}

struct HostileName {
    const char* name;
    const char* logged;  // part of the log line that says why nothing opened
};

class MoreGamesHostileNameTest : public MoreGamesTest,
                                 public ::testing::WithParamInterface<HostileName> {};

TEST_P(MoreGamesHostileNameTest, OpensNothingAndLogsWhy) {
    showGames({{"A", "p.a", "", ""}, {"B", "p.b", "", ""}, {"C", "p.c", "", ""}});
    // The click handler reads the feed index from the button's name, so renaming a button is
    // enough to hand it a bad index.
    app->find("0")->setName(GetParam().name);
    ASSERT_TRUE(app->click(GetParam().name));
    EXPECT_TRUE(opened().empty());
    Strings lines = logLinesStartingWith("GameUrl: ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
}

// Two different checks are met here: "abc", "1x" and "70000" are refused as no index at all, while
// "-1" and "3" are read as numbers and then fall outside the valid 0 to 2.
INSTANTIATE_TEST_SUITE_P(Names, MoreGamesHostileNameTest,
                         ::testing::Values(HostileName{"abc", "not a feed index"},
                                           HostileName{"70000", "not a feed index"},
                                           HostileName{"1x", "not a feed index"},
                                           HostileName{"-1", "outside the 3 entries"},
                                           HostileName{"3", "outside the 3 entries"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "-1" becomes "Name_m1".
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', 'm');
                             return "Name_" + n;
                         });

TEST_F(MoreGamesTest, ControlsGoOnOpenTheFeaturedGameAndTheSocialPage) {
    // With no games in the feed, the controls still have to be there and work.
    showGames({});
    ASSERT_TRUE(app->click("RateUs"));
    ASSERT_TRUE(app->click("Facebook"));
    EXPECT_EQ(opened(), (Strings{settings::kFeaturedUrl, settings::kSocialUrl}));
    EXPECT_EQ(app->world().activeScreen(), 0);
    ASSERT_TRUE(app->click("Next"));
    // The change of screen is checked after a further frame, not straight after the click.
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 1);
}

TEST_F(MoreGamesTest, TheBackKeyQuitsWithTheDefaultStatus) {
    showGames({});
    app->key(Key::Escape);
    // Quitting is a request that the world records, so the test can go on to read the exit status.
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
}

TEST_F(MoreGamesTest, ShowsTheTitleTheControlsAndCardsWithIconAndName) {
    showGames({{"Alpha Blocks", "p.a", "", ""}});
    EXPECT_EQ(app->find("Title")->get<Text>()->text, "More Games");
    EXPECT_EQ(app->find("Next")->getInChildren<Text>()->text, "Next");
    Object* card = app->find("0");
    EXPECT_TRUE(card->get<Button>());
    EXPECT_EQ(iconOf("0"), art::placeholderIcon());
    EXPECT_EQ(card->child(1)->get<Text>()->text, "Alpha Blocks");
    // The card lies inside the scroll view and inside the screen.
    const Vec2 c = app->centreOf(card);
    // The bounds are those of the default 720 by 1280 display that startGame() uses.
    EXPECT_GT(c.x, 0);
    EXPECT_LT(c.x, 720);
    EXPECT_GT(c.y, 0);
    EXPECT_LT(c.y, 1280);
}

// Forwards requests to the real service; its reachability can be switched off by the test.
class SwitchableNetwork : public WebService {
  public:
    // The game takes ownership of the service, so the switch is shared: the test keeps its own
    // pointer to it and can flip it later.
    SwitchableNetwork(std::unique_ptr<WebService> inner, std::shared_ptr<std::atomic<bool>> up)
        : inner_(std::move(inner)), up_(std::move(up)) {}
    void postForm(const std::string& url, const FormFields& fields,
                  std::function<void(WebReply)> done) override {
        // Requests are passed on even while the switch is off; only the answer to
        // networkReachable() changes.
        inner_->postForm(url, fields, std::move(done));
    }
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override {
        inner_->getPicture(url, std::move(done));
    }
    // Switching on cannot hide a real lack of network, since both have to hold.
    bool networkReachable() override { return *up_ && inner_->networkReachable(); }

  private:
    std::unique_ptr<WebService> inner_;
    std::shared_ptr<std::atomic<bool>> up_;
};

class MoreGamesNetworkLossTest : public MoreGamesTest,
                                 public ::testing::WithParamInterface<bool> {};

// Runs twice: once with a card already on screen, once with the request still unanswered. Both
// must end on the start screen.
TEST_P(MoreGamesNetworkLossTest, LosingTheNetworkLeadsToTheStartScreen) {
    const bool feedArrived = GetParam();
    if (feedArrived)
        answer({{"A", "p.a", "", ""}});
    else
        server.Post(kFeedPath, server.stallingHandler(10s));
    auto up = std::make_shared<std::atomic<bool>>(true);
    startGame(std::make_unique<SwitchableNetwork>(
                  std::make_unique<CurlWebService>(serviceLog, serviceOptions()), up),
              std::nullopt);
    // With a stalled feed there is no button to wait for; the ten frames below then show that
    // waiting alone does not leave the screen.
    if (feedArrived) {
        ASSERT_TRUE(stepUntil([this] { return buttonNames().size() == 1; }));
    }
    app->step(10);
    EXPECT_EQ(app->world().activeScreen(), 0);

    *up = false;
    app->step(2);
    EXPECT_EQ(app->world().activeScreen(), 1);
}

INSTANTIATE_TEST_SUITE_P(FeedArrived, MoreGamesNetworkLossTest, ::testing::Bool());

TEST(MoreGamesOfflineTest, WithoutANetworkTheStartScreenFollowsAtOnce) {
    // The built-in endpoint, and a service that finds no network.
    const char* old = getenv("CINDRALO_NETWORK");
    // The text is copied, because a later setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("CINDRALO_NETWORK", "off", 1);
    // Declared before the app, so it is destroyed after the app and the service that was given
    // this log.
    CapturingLog serviceLog(false);
    HeadlessOptions o;
    o.web = std::make_unique<CurlWebService>(serviceLog);
    HeadlessApp app(std::move(o));
    // The variable is restored before the screen is loaded, so "off" must have been taken in while
    // the service and the app were being made.
    if (saved)
        setenv("CINDRALO_NETWORK", saved->c_str(), 1);
    else
        unsetenv("CINDRALO_NETWORK");
    app.load(0);
    app.step();
    EXPECT_EQ(app.world().activeScreen(), 1);
    for (const std::string& line : app.log().lines()) EXPECT_NE(line.rfind("Received: ", 0), 0u);
}

// The shuffle on a screen of its own: a MoreGames panel whose container holds four children.
class MoreGamesShuffleTest : public ::testing::Test {
  protected:
    MoreGamesShuffleTest() {
        HeadlessOptions o;
        o.registerScreens = false;
        // A fixed seed makes the shuffle test below count the same orders on each run.
        o.seed = 20240611;
        app = std::make_unique<HeadlessApp>(std::move(o));
        app->world().addScreen(0, "", [](World&) {
            Object* canvas = build::canvas("Canvas");
            Object* panel = build::node("MoreGames", canvas);
            // The component is added before the container exists, so it can only find it later,
            // not while being constructed.
            panel->add<MoreGames>();
            Object* content = build::node("Content", build::node("View", panel));
            for (const char* n : {"a", "b", "c", "d"}) build::node(n, content);
        });
        app->load(0);
        // Not owned here: the component belongs to the app's world and is of use only as long as
        // that is.
        games = scene::findFirst<MoreGames>();
    }
    std::string order() const {
        std::string s;
        // Joins the names into one key for an order, such as "bdac".
        for (Object* c : games->container->children()) s += c->name();
        return s;
    }
    std::unique_ptr<HeadlessApp> app;
    MoreGames* games = nullptr;
};

TEST_F(MoreGamesShuffleTest, FindsTheContainerAsTheFirstChildOfTheFirstChild) {
    ASSERT_TRUE(games->container);
    EXPECT_EQ(games->container->name(), "Content");
    // Nothing in this small screen sets the address, so this is the component's own default.
    EXPECT_EQ(games->rateUsUrl, settings::kFeaturedUrl);
}

TEST_F(MoreGamesShuffleTest, EveryOrderIsReachedAndEquallyLikely) {
    // 24 orders of four children, 1000 expected each: a standard deviation of about 31, so the
    // bounds of +-25 % lie eight deviations out and cannot fail by chance at this seed.
    constexpr int kOrders = 24, kExpected = 1000;
    std::map<std::string, int> seen;
    for (int i = 0; i < kOrders * kExpected; ++i) {
        // The children are not put back between rounds. Each shuffle starts from the order the
        // last one left, which makes no difference if all orders are equally likely.
        games->shuffleButtons();
        ++seen[order()];
    }
    // An order that never came up has no entry in the map, so the loop below could not notice it;
    // the count of 24 does.
    EXPECT_EQ(seen.size(), size_t(kOrders));
    for (const auto& [o, n] : seen) {
        // The bounds are strict: each count has to lie between 751 and 1249.
        EXPECT_GT(n, kExpected * 3 / 4) << o;
        EXPECT_LT(n, kExpected * 5 / 4) << o;
    }
}

}  // namespace
}  // namespace cin::test
