// The sixteen-wallpaper set's toggles, the copy of their choice that the check marks follow, the
// marks themselves and the picture viewer, in the shop.
#include <gtest/gtest.h>

#include "assets/Art.h"
#include "wallpapers/ShopTestSupport.h"

namespace cin {
namespace {

using shop_test::kShop;
using shop_test::pictureOf;

// Drives the shop in a headless app and judges it by stored keys, log lines and the names of the
// pictures shown. A click on a toggle stores the number in "bgTemp" and "setstatus"; the shop
// copies "setstatus" to "lockStatus", which decides the check marks. The viewer goes by "imgKey"
// instead, and only when the shop loads. Tests that need a stored value at loading therefore write
// it before load().
std::string thumb(int n) {
    return "Wallpaper16 " + std::to_string(n);
}
std::string wallpaper(int n) {
    return "wallpaper16_" + std::to_string(n);
}

TEST(GalleryTogglesTest, SwitchingOneOnShowsItAndStoresItAsTheChoice) {
    HeadlessApp app;
    app.load(kShop);
    shop_test::unlockGallery(app, 5);
    shop_test::clickInShop(app, thumb(5) + " toggle");
    EXPECT_EQ(pictureOf(app, "Gallery preview picture"), wallpaper(5));
    EXPECT_EQ(app.prefs().getInt("bgTemp", 0), 5);
    EXPECT_EQ(app.prefs().getInt("setstatus", 0), 5);
    // The log counts toggles from 0 and the thumbnails from 1, so wallpaper 5 is reported as
    // toggle4.
    EXPECT_EQ(app.log().lines().back(), "toggle4 is on");
    app.step();
    EXPECT_EQ(app.prefs().getInt("lockStatus", 0), 5);
    EXPECT_EQ(pictureOf(app, thumb(5) + " mark"), art::checkMark()->name);

    // Choosing a second wallpaper while 5 is on must move the mark, not add one.
    shop_test::unlockGallery(app, 16);
    shop_test::clickInShop(app, thumb(16) + " toggle");
    app.step();
    EXPECT_EQ(app.prefs().getInt("bgTemp", 0), 16);
    EXPECT_EQ(app.prefs().getInt("lockStatus", 0), 16);
    EXPECT_EQ(app.log().lines().back(), "toggle15 is on");
    EXPECT_EQ(pictureOf(app, thumb(5) + " mark"), art::checkMarkEmpty()->name);
    EXPECT_EQ(pictureOf(app, thumb(16) + " mark"), art::checkMark()->name);
}

TEST(GalleryTogglesTest, AFreshShopStoresNoChoiceOfTheSixteen) {
    HeadlessApp app;
    app.load(kShop);
    app.step(5);
    // Asks hasKey because getInt with fallback 0 could not tell a missing key from a stored 0.
    for (const char* key : {"bgTemp", "setstatus", "lockStatus", "imgKey"})
        EXPECT_FALSE(app.prefs().hasKey(key)) << key;
}

// One stored "setstatus" with what must follow from it: 1 is copied without saving, 2 to 16 are
// copied and saved every frame, and anything else is not copied.
struct StatusCase {
    int setstatus;
    int lockStatus;  // 0: not written
    bool savesEveryFrame;
    friend std::ostream& operator<<(std::ostream& os, const StatusCase& c) {
        return os << "setstatus " << c.setstatus;
    }
};

class LockStatusCopy : public ::testing::TestWithParam<StatusCase> {};

TEST_P(LockStatusCopy, FollowsSetstatusAndSavesAtOnceFromTwoOn) {
    const StatusCase& c = GetParam();
    auto store = std::make_unique<shop_test::CountingStore>();
    // Taken before the store is moved into the options; the app then owns the store, so this
    // pointer is good only while the app lives.
    shop_test::CountingStore* counts = store.get();
    store->setInt("setstatus", c.setstatus);
    HeadlessOptions options;
    options.prefs = std::move(store);
    HeadlessApp app(std::move(options));
    app.load(kShop);
    // No step has run yet, so loading alone must already have made the copy.
    EXPECT_EQ(app.prefs().getInt("lockStatus", 0), c.lockStatus);
    // Drops the saves made while loading, so ten frames must give exactly 10, or 0.
    counts->saves = 0;
    app.step(10);
    EXPECT_EQ(counts->saves, c.savesEveryFrame ? 10 : 0);
    if (c.lockStatus == 0) {
        EXPECT_FALSE(app.prefs().hasKey("lockStatus"));
    }
}

// Both sides of each limit: 1 and 2 for saving, 0 and 1, then 16 and 17, for copying.
INSTANTIATE_TEST_SUITE_P(Values, LockStatusCopy,
                         ::testing::Values(StatusCase{1, 1, false}, StatusCase{2, 2, true},
                                           StatusCase{9, 9, true}, StatusCase{16, 16, true},
                                           StatusCase{0, 0, false}, StatusCase{17, 0, false},
                                           StatusCase{-2, 0, false}));

struct MarkCase {
    int stored;
    int marked;  // 0: none
    friend std::ostream& operator<<(std::ostream& os, const MarkCase& c) {
        return os << "stored " << c.stored;
    }
};

class CheckMarks : public ::testing::TestWithParam<MarkCase> {};

// "lockStatus" and "imgKey" written straight into the store, as another screen's code or an
// earlier version of the game could have left them.
TEST_P(CheckMarks, MarkOnlyTheStoredWallpaperFromBeforeTheFirstFrame) {
    HeadlessApp app;
    app.prefs().setInt("lockStatus", GetParam().stored);
    app.prefs().setInt("imgKey", GetParam().stored);
    app.load(kShop);
    for (int n = 1; n <= 16; ++n) {
        // A stored 17 or -1 has `marked` 0, which no n equals, so all sixteen must look unmarked.
        const bool marked = n == GetParam().marked;
        EXPECT_EQ(pictureOf(app, thumb(n) + " mark"),
                  (marked ? art::checkMark() : art::checkMarkEmpty())->name)
            << n;
        EXPECT_EQ(pictureOf(app, thumb(n) + " frame"),
                  (marked ? art::roundedRectOutline() : art::softShadow())->name)
            << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, CheckMarks,
                         ::testing::Values(MarkCase{5, 5}, MarkCase{12, 12}, MarkCase{16, 16},
                                           MarkCase{1, 1}, MarkCase{0, 0}, MarkCase{17, 0},
                                           MarkCase{-1, 0}));

TEST(CheckMarks, MoveWithTheStoredNumberWhileTheShopIsOpen) {
    HeadlessApp app;
    app.prefs().setInt("lockStatus", 5);
    app.load(kShop);
    // Written without a click, so the mark can move only by following the stored number.
    app.prefs().setInt("lockStatus", 12);
    app.step();
    EXPECT_EQ(pictureOf(app, thumb(12) + " mark"), art::checkMark()->name);
    EXPECT_EQ(pictureOf(app, thumb(5) + " mark"), art::checkMarkEmpty()->name);
}

// Passing 0 leaves nobody out and gives all sixteen lines; they run from 1 to 16, and the
// comparison is sensitive to that order.
std::vector<std::string> notSelectedLines(int except) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 16; ++n)
        if (n != except) lines.push_back("img " + std::to_string(n) + " is not selected");
    return lines;
}

std::vector<std::string> viewerLines(const CapturingLog& log) {
    std::vector<std::string> out;
    // rfind from position 0 matches only at the start of the line, so this is a prefix test.
    for (const std::string& line : log.lines())
        if (line.rfind("img ", 0) == 0) out.push_back(line);
    return out;
}

TEST(GalleryWallpaperViewerTest, ShowsTheStoredWallpaperOnceAndLogsTheOthers) {
    HeadlessApp app;
    app.prefs().setInt("imgKey", 3);
    app.load(kShop);
    EXPECT_EQ(pictureOf(app, "Gallery preview picture"), wallpaper(3));
    EXPECT_EQ(viewerLines(app.log()), notSelectedLines(3));
    app.prefs().setInt("imgKey", 8);
    app.step(3);
    EXPECT_EQ(pictureOf(app, "Gallery preview picture"), wallpaper(3));
    // Still the 15 lines from loading, 16 less the one shown; a second pass of the viewer would
    // have added more.
    EXPECT_EQ(viewerLines(app.log()).size(), 15u);
}

TEST(GalleryWallpaperViewerTest, WithNothingStoredLogsAllSixteenAndKeepsTheLayoutPicture) {
    HeadlessApp app;
    app.load(kShop);
    EXPECT_EQ(viewerLines(app.log()), notSelectedLines(0));
    // With no number matched, the preview keeps the outline it was laid out with.
    EXPECT_EQ(pictureOf(app, "Gallery preview picture"), art::roundedRectOutline()->name);
}

}  // namespace
}  // namespace cin
