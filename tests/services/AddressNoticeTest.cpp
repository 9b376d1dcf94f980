// When the desktop cannot open an address the player is told so, in a notice with the address,
// Copy and OK: the rate button on the start screen with an opener that fails or is missing, and
// an address the opener's rules refuse.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "backends/sdl/AddressNoticeRelay.h"
#include "menus/MenuTestApp.h"
#include "platform/os.h"
#include "services/AddressNotice.h"
#include "services/DesktopOpener.h"
#include "settings.h"

namespace cin {
namespace {

using menutest::logged;
using menutest::shown;
using menutest::textOf;

class AddressNoticeTest : public ::testing::Test {
  protected:
    void useOpener(const std::string& program) {
        app = menutest::makeApp();
        relay = std::make_shared<AddressNoticeRelay>(app->world());
        app->world().replaceOs(std::make_unique<DesktopOpener>(
            app->log(), [](int) {}, program,
            [r = relay](const std::string& url, const std::string& unlogged) {
                r->tell(url, unlogged);
            }));
        app->load(1);
    }
    void TearDown() override {
        if (relay) relay->stop();
    }
    // Steps frames until the notice is up; the opener's exit is waited for off the main loop.
    bool noticeArrives() {
        for (int i = 0; i < 1000; ++i) {
            app->step();
            if (shown(*app, AddressNotice::kName)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The address as the notice shows it, its lines joined again.
    std::string shownAddress() {
        std::string s = textOf(*app, "AddressNoticeAddress");
        std::erase(s, '\n');
        return s;
    }

    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<AddressNoticeRelay> relay;
};

struct FailingOpener {
    const char* program;
    const char* logLine;  // the start of what the log says
};

TEST_F(AddressNoticeTest, RateWithAFailingOpenerShowsTheAddressToCopy) {
    const std::string store = settings::kStoreUrl;
    for (const FailingOpener& f :
         {FailingOpener{"false", "false ended with status 1 for \""},
          FailingOpener{"/nonexistent/xdg-open", "Could not start /nonexistent/xdg-open"}}) {
        SCOPED_TRACE(f.program);
        useOpener(f.program);
        ASSERT_TRUE(app->click("RateButton"));
        ASSERT_TRUE(noticeArrives());
        EXPECT_EQ(shownAddress(), store);
        EXPECT_EQ(textOf(*app, "AddressNoticeTitle"), "Could not open the page");
        const auto& lines = app->log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(f.logLine, 0) == 0;
        })) << f.logLine;

        ASSERT_TRUE(app->click("AddressNoticeCopy"));
        EXPECT_EQ(app->world().clipboard().text(), store);
        EXPECT_EQ(textOf(*app, "AddressNoticeCopy caption"), "Copied");
        ASSERT_TRUE(app->click("AddressNoticeOk"));
        app->step();
        EXPECT_EQ(app->find(AddressNotice::kName), nullptr);
        EXPECT_EQ(app->world().activeScreen(), 1);
        relay->stop();
    }
}

TEST_F(AddressNoticeTest, ARefusedAddressIsShownAndASecondFailureReusesTheNotice) {
    useOpener("true");
    os::openUrl("ftp://files.example.com/cindralo");
    ASSERT_TRUE(noticeArrives());
    EXPECT_EQ(shownAddress(), "ftp://files.example.com/cindralo");
    EXPECT_TRUE(logged(*app,
                       "Refused to open the address \"ftp://files.example.com/cindralo\": the "
                       "scheme \"ftp\" is not one of http, https and mailto"));
    Object* first = app->find(AddressNotice::kName);
    os::openUrl("-x");
    app->step();
    EXPECT_EQ(shownAddress(), "-x");
    EXPECT_EQ(app->find(AddressNotice::kName), first);
    // The back key closes it, as OK does.
    app->key(Key::Escape);
    app->step();
    EXPECT_EQ(app->find(AddressNotice::kName), nullptr);
}

}  // namespace
}  // namespace cin
