// Wallpaper unlocks by advert in the shop: the backgrounds' lock buttons with their pending
// requests, the unlocks shown from the store, the gallery's own locks and the reward's route
// to them, and unlocks that outlast the game.
#include <unistd.h>

#include <filesystem>

#include "ads/AdManager.h"
#include "ads/AdTestApp.h"
#include "ads/GalleryLocks.h"
#include "ads/WallpaperUnlocker.h"
#include "services/SqlitePreferenceStore.h"
#include "wallpapers/ShopTestSupport.h"

namespace cin::testing {
namespace {

constexpr int kShop = shop_test::kShop;
const std::string kNotReady = "Rewarded ad is not ready yet";

// The result is the stem of the object names: background(5) + " lock" is "Wallpaper20 5 lock". The
// store uses other names for the same wallpaper, "lockbutton_5" here and "AdLock5" for number 5 of
// the gallery.
std::string background(int n) {
    return "Wallpaper20 " + std::to_string(n);
}
std::string gallery(int n) {
    return "Wallpaper16 " + std::to_string(n);
}

class WallpaperAdverts : public AdTestApp {
  protected:
    void press(const std::string& name) { shop_test::clickInShop(*app, name); }
    // The player asks for a wallpaper's advert and closes it before the reward.
    void closedEarly(const std::string& lock) {
        // An advert must have loaded before this is called, or the press brings the notice
        // instead. The close uses the advert up, so call advertLoads() before the next request
        // that is meant to find one.
        press(lock);
        sdk->opens();
        sdk->closes();
        app->step();
    }
    void watched(const std::string& lock) {
        press(lock);
        sdk->watchedToTheEnd();
        app->step();
    }
    // The wallpapers of a set whose key holds 1.
    std::vector<int> unlocked(const std::string& prefix, int count) const {
        // A missing key reads as 0 and counts as locked, as does a value other than 1. The numbers
        // come out in ascending order, so tests can compare the whole list.
        std::vector<int> out;
        for (int n = 1; n <= count; ++n)
            if (app->prefs().getInt(prefix + std::to_string(n), 0) == 1) out.push_back(n);
        return out;
    }
    std::vector<int> backgroundsUnlocked() const { return unlocked("lockbutton_", 20); }
    std::vector<int> galleryUnlocked() const { return unlocked("AdLock", 16); }
    // What the player sees of a wallpaper: its lock gone and its toggle object shown.
    bool looksUnlocked(const std::string& wallpaper) const {
        // Both halves must hold, so a false result does not tell which one failed. Tests that need
        // to know the lock is still visible check shown() on it as well.
        return app->find(wallpaper + " lock") == nullptr && shown(wallpaper + " toggle");
    }
    // Call this while the shop is loaded, since both components are dereferenced as found. Numbers
    // 1 to 20 are asked of both sets, which goes past the gallery's 16.
    static bool nothingPending() {
        const auto* unlocker = scene::findFirst<WallpaperUnlocker>();
        const auto* gallery = scene::findFirst<GalleryLocks>();
        for (int n = 1; n <= 20; ++n)
            if (unlocker->pending.waiting(n) || gallery->pending.waiting(n)) return false;
        return true;
    }
};

// Wallpaper 3 is closed early and stores nothing. The reward earned for 7 then pays both, giving
// {3, 7}, and 4, which was not asked for, stays locked.
TEST_F(WallpaperAdverts, AnEarlyCloseLeavesItsWallpaperPendingForTheNextReward) {
    openScreen(kShop);
    closedEarly(background(3) + " lock");
    EXPECT_EQ(AdManager::current->adPurpose, 2);
    EXPECT_TRUE(backgroundsUnlocked().empty());
    EXPECT_FALSE(looksUnlocked(background(3)));

    advertLoads();
    watched(background(7) + " lock");
    EXPECT_EQ(backgroundsUnlocked(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(looksUnlocked(background(3)));
    EXPECT_TRUE(looksUnlocked(background(7)));
    EXPECT_FALSE(looksUnlocked(background(4)));
    EXPECT_TRUE(nothingPending());
}

TEST_F(WallpaperAdverts, ARequestFindingNoAdvertShowsTheNoticeAndDropsEveryPendingRequest) {
    openScreen(kShop);
    closedEarly(background(3) + " lock");
    // The early close used up the advert and its replacement has not loaded, so this press finds
    // none. That drops both 3 and 5, and the later reward unlocks 7 alone.
    press(background(5) + " lock");
    EXPECT_TRUE(shown("NoAdPopUp"));
    EXPECT_EQ(logged(kNotReady), 1);
    EXPECT_TRUE(nothingPending());
    ASSERT_TRUE(app->click("NoAdOkButton"));
    EXPECT_FALSE(shown("NoAdPopUp"));

    advertLoads();
    watched(background(7) + " lock");
    EXPECT_EQ(backgroundsUnlocked(), std::vector<int>{7});
}

TEST_F(WallpaperAdverts, LeavingTheShopForgetsPendingRequests) {
    openScreen(kShop);
    closedEarly(background(3) + " lock");
    // Each early close uses up an advert, so another has to load before the gallery can leave a
    // request of its own pending.
    advertLoads();
    closedEarly(gallery(4) + " lock");
    app->load(1);
    openScreen(kShop);
    EXPECT_TRUE(nothingPending());
    watched(background(7) + " lock");
    EXPECT_EQ(backgroundsUnlocked(), std::vector<int>{7});
    EXPECT_TRUE(galleryUnlocked().empty());
}

struct StoredCase {
    int value;
    bool unlocked;
};

class StoredBackgroundUnlock : public AdTestApp,
                               public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredBackgroundUnlock, ShowsFromTheFirstFrameOnlyForOne) {
    open();
    // The value is written between open() and load(), so it is in the store when the shop starts.
    // No step follows the load, so the checks see the shop as it first appears.
    app->prefs().setInt("lockbutton_5", GetParam().value);
    app->load(kShop);
    EXPECT_EQ(app->find(background(5) + " lock") == nullptr, GetParam().unlocked);
    EXPECT_EQ(shown(background(5) + " toggle"), GetParam().unlocked);
    EXPECT_TRUE(shown(background(6) + " lock"));
}

// The values 2 and -1 show that the rule is equality with 1: a test for non-zero or for positive
// would unlock at least one of them.
INSTANTIATE_TEST_SUITE_P(Values, StoredBackgroundUnlock,
                         ::testing::Values(StoredCase{1, true}, StoredCase{2, false},
                                           StoredCase{0, false}, StoredCase{-1, false}));

TEST_F(WallpaperAdverts, TheGalleryShowsStoredUnlocksAndLogsEveryLockedWallpaper) {
    open();
    app->prefs().setInt("AdLock2", 1);
    app->prefs().setInt("AdLock5", 2);
    app->load(kShop);
    // Wallpaper 1 has a wording of its own in the log. Number 2 holds 1 and is not logged, 5 holds
    // 2 and is logged as locked, and 16 is the end of the set.
    EXPECT_EQ(logged("image 1 to be unlocked"), 1);
    EXPECT_EQ(logged("Image 2 is not Selected"), 0);
    EXPECT_EQ(logged("Image 5 is not Selected"), 1);
    EXPECT_EQ(logged("Image 16 is not Selected"), 1);
    EXPECT_TRUE(looksUnlocked(gallery(2)));
    EXPECT_FALSE(looksUnlocked(gallery(5)));
    EXPECT_TRUE(shown(gallery(5) + " lock"));
}

// The gallery asks for hint-purpose adverts; off the game screen their reward goes to the
// gallery's pending wallpapers, and neither a pending hint nor a background request takes it.
TEST_F(WallpaperAdverts, AGalleryAdvertUnlocksItsOwnWallpaperOnly) {
    openScreen(kShop);
    // A gallery advert has purpose 1, the same as a hint, so the raised flag checks that the
    // reward is not taken for a hint in the shop.
    GameManager::hintAdvertPending = true;  // a hint that found no advert earlier
    closedEarly(background(5) + " lock");
    advertLoads();
    watched(gallery(3) + " lock");
    EXPECT_EQ(AdManager::current->adPurpose, 1);
    EXPECT_EQ(galleryUnlocked(), std::vector<int>{3});
    EXPECT_TRUE(looksUnlocked(gallery(3)));
    EXPECT_TRUE(backgroundsUnlocked().empty());
    EXPECT_TRUE(GameManager::hintAdvertPending);

    advertLoads();
    watched(background(6) + " lock");
    // Number 5 has been pending since before the gallery's reward. The next background reward pays
    // it together with 6.
    EXPECT_EQ(backgroundsUnlocked(), (std::vector<int>{5, 6}));
    EXPECT_EQ(galleryUnlocked(), std::vector<int>{3});
}

TEST_F(WallpaperAdverts, GalleryRequestsArePendingUntilARewardOrARequestWithoutAnAdvert) {
    openScreen(kShop);
    closedEarly(gallery(3) + " lock");
    EXPECT_TRUE(galleryUnlocked().empty());
    advertLoads();
    watched(gallery(7) + " lock");
    EXPECT_EQ(galleryUnlocked(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(looksUnlocked(gallery(3)));

    // The advert watched for 7 is used up, so the request for 9 finds none and is dropped. The
    // final list therefore holds 10 but not 9.
    press(gallery(9) + " lock");
    EXPECT_TRUE(shown("NoAdPopUp"));
    EXPECT_TRUE(nothingPending());
    ASSERT_TRUE(app->click("NoAdOkButton"));
    advertLoads();
    watched(gallery(10) + " lock");
    EXPECT_EQ(galleryUnlocked(), (std::vector<int>{3, 7, 10}));
}

// Both sets ask the same manager; a reward pays only the latest request that found an advert,
// and the earlier requester's wallpaper waits for a reward of its own.
struct LatestCase {
    std::string first;   // asked for, its advert closed before the reward
    std::string second;  // asked for, its advert watched to the end
    // The purpose left by the second request: 1 when it came from the gallery, 2 when it came from
    // the backgrounds.
    int32_t purpose;
    std::vector<int> backgrounds;
    std::vector<int> gallery;
};
// GoogleTest finds this function by argument-dependent lookup and uses it to describe the case in
// its messages.
void PrintTo(const LatestCase& c, std::ostream* os) {
    *os << c.first << " closed early, then " << c.second << " watched";
}

class TwoRequestsInARow : public WallpaperAdverts,
                          public ::testing::WithParamInterface<LatestCase> {};

TEST_P(TwoRequestsInARow, PayTheLatestRequester) {
    const LatestCase& c = GetParam();
    openScreen(kShop);
    closedEarly(c.first + " lock");
    advertLoads();
    watched(c.second + " lock");
    EXPECT_EQ(AdManager::current->adPurpose, c.purpose);
    EXPECT_EQ(backgroundsUnlocked(), c.backgrounds);
    EXPECT_EQ(galleryUnlocked(), c.gallery);
}

// When the two requests come from different sets, only the second is paid: background 5 then
// gallery 3 gives {3} in the gallery and nothing in the backgrounds. Within one set both are paid,
// as in {5, 6}.
INSTANTIATE_TEST_SUITE_P(Requesters, TwoRequestsInARow,
                         ::testing::Values(LatestCase{background(5), gallery(3), 1, {}, {3}},
                                           LatestCase{gallery(3), background(6), 2, {6}, {}},
                                           LatestCase{background(5), background(6), 2, {5, 6}, {}},
                                           LatestCase{gallery(3), gallery(4), 1, {}, {3, 4}}));

// A requester removed from the shop while its advert plays: the reward is heard and logged, and
// nothing is stored.
class RewardAfterTheRequester : public WallpaperAdverts,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardAfterTheRequester, HasEndedStoresNothing) {
    openScreen(kShop);
    const bool fromGallery = std::string(GetParam()) == "Img";
    press((fromGallery ? gallery(2) : background(2)) + " lock");
    scene::destroy(app->find(GetParam()));
    // The advert is already showing when its requester is removed. This frame passes before the
    // reward, so the reward arrives with the requester gone.
    app->step();
    sdk->watchedToTheEnd();
    app->step();
    EXPECT_EQ(logged("HandleRewardedAdRewarded event received for 1 Reward"), 1);
    EXPECT_TRUE(backgroundsUnlocked().empty());
    EXPECT_TRUE(galleryUnlocked().empty());
    // One more frame runs, so an unlock that showed up a frame late would be caught too.
    app->step();
    EXPECT_FALSE(looksUnlocked(fromGallery ? gallery(2) : background(2)));
}

INSTANTIATE_TEST_SUITE_P(Requesters, RewardAfterTheRequester,
                         ::testing::Values("Image_Unlocker", "Img"));

class WallpaperUnlocksOnFile : public WallpaperAdverts {
  protected:
    void SetUp() override {
        WallpaperAdverts::SetUp();
        // The process id and the test name keep test runs that overlap from sharing a store.
        // Anything left under the same name is deleted before the test starts.
        dir_ = std::filesystem::temp_directory_path() /
               ("cindralo-ads-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        // The game is ended first, so that its store is no longer in use when the folder is
        // deleted. This also ends it while storeLog_ exists, since members of this class are
        // destroyed before the base's app.
        app.reset();
        std::filesystem::remove_all(dir_);
    }
    void openShop() {
        open(SqlitePreferenceStore::open((dir_ / "prefs.sqlite").string(), storeLog_));
        app->load(kShop);
    }

    CapturingLog storeLog_{false};
    std::filesystem::path dir_;
};

TEST_F(WallpaperUnlocksOnFile, SurviveARestart) {
    openShop();
    advertLoads();
    watched(background(4) + " lock");
    advertLoads();
    watched(gallery(2) + " lock");
    // openShop() opens the store as an argument, before open() resets the old game. Without this
    // reset the second store would be opened while the first game was still alive.
    app.reset();

    openShop();
    EXPECT_TRUE(looksUnlocked(background(4)));
    EXPECT_TRUE(looksUnlocked(gallery(2)));
    // Gallery 2 is unlocked and background 2 is not, so the two sets keep separate entries in the
    // file.
    EXPECT_FALSE(looksUnlocked(background(2)));
    EXPECT_TRUE(storeLog_.lines().empty());
}

}  // namespace
}  // namespace cin::testing
