// Wallpaper unlocks as values: the requests waiting for a reward, and the unlocks read from and
// written to the store under their keys.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/StoreMapping.h"
#include "model/Unlocks.h"
#include "support/MemoryKeyValueStore.h"

namespace {

using Store = cin::testing::MemoryKeyValueStore;

// Five requests, with 3 asked twice, come back as four numbers in ascending order: repeats merge
// and the order of asking is lost. take() also empties the set, so the second call returns nothing
// and 3 no longer waits.
TEST(PendingUnlocks, TakeReturnsTheAskedNumbersInOrderOnce) {
    model::PendingUnlocks<20> pending;
    for (int n : {7, 3, 20, 3, 1}) pending.ask(n);
    EXPECT_TRUE(pending.waiting(3));
    EXPECT_FALSE(pending.waiting(4));
    EXPECT_EQ(pending.take(), (std::vector<int>{1, 3, 7, 20}));
    EXPECT_TRUE(pending.take().empty());
    EXPECT_FALSE(pending.waiting(3));
}

// The last two lines show that the set stays usable after drop(): asking for 5 yields 5 alone, so
// neither 2 nor 16 lingers.
TEST(PendingUnlocks, DropForgetsEveryRequest) {
    model::PendingUnlocks<16> pending;
    pending.ask(2);
    pending.ask(16);
    pending.drop();
    EXPECT_FALSE(pending.waiting(2));
    EXPECT_TRUE(pending.take().empty());
    pending.ask(5);
    EXPECT_EQ(pending.take(), std::vector<int>{5});
}

TEST(PendingUnlocks, NumbersOffTheSetAreIgnored) {
    model::PendingUnlocks<16> pending;
    // The set runs from 1 to 16, so 0 and 17 are its nearest outsiders. 20 is valid in the set of
    // 20 above but not here. waiting() is asked about the same numbers and has to answer false for
    // them.
    for (int n : {0, -1, 17, 20, 1000}) {
        pending.ask(n);
        EXPECT_FALSE(pending.waiting(n)) << n;
    }
    EXPECT_TRUE(pending.take().empty());
}

// What a stored value means for wallpaper 5 of each set: only exactly 1 unlocks.
struct StoredValue {
    const char* key;
    // False leaves the key out of the store altogether, and value is then unused.
    bool stored;
    int32_t value;
    bool unlocked;
};

class ReadUnlocks : public ::testing::TestWithParam<StoredValue> {};

TEST_P(ReadUnlocks, OnlyExactlyOneUnlocks) {
    const StoredValue& c = GetParam();
    Store store;
    if (c.stored) store.contents[c.key] = c.value;
    const model::WallpaperUnlocks u = model::store::readUnlocks(store);
    // Nothing else is unlocked, in either set.
    model::WallpaperUnlocks expected;
    // Wallpaper 5 sits at index 4. A key without this prefix, "lock5" included, goes to the
    // gallery branch, where its false leaves the expected value fully locked.
    if (std::string(c.key).starts_with("lockbutton_"))
        expected.backgrounds[4] = c.unlocked;
    else
        expected.gallery[4] = c.unlocked;
    EXPECT_EQ(u, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadUnlocks,
    ::testing::Values(
        StoredValue{"lockbutton_5", true, 1, true}, StoredValue{"lockbutton_5", true, 2, false},
        StoredValue{"lockbutton_5", true, 0, false}, StoredValue{"lockbutton_5", true, -1, false},
        StoredValue{"lockbutton_5", false, 0, false}, StoredValue{"AdLock5", true, 1, true},
        StoredValue{"AdLock5", true, 2, false}, StoredValue{"AdLock5", false, 0, false},
        // Neither set reads the other's keys nor the chooser's "lock" keys.
        StoredValue{"lock5", true, 1, false}, StoredValue{"lockbutton_05", true, 1, false}));

TEST(StoreUnlocks, WriteOneUnderTheWallpapersKeyAndReadBack) {
    Store store;
    // 7 is a value that does not unlock, so the write has to replace it with 1 rather than keep
    // what is there.
    store.contents["lockbutton_3"] = 7;
    model::store::storeBackgroundUnlock(store, 3);
    model::store::storeBackgroundUnlock(store, 20);
    model::store::storeGalleryUnlock(store, 1);
    model::store::storeGalleryUnlock(store, 16);
    // Comparing the whole map also catches a write under a stray key.
    EXPECT_EQ(store.contents,
              (Store::Contents{
                  {"lockbutton_3", 1}, {"lockbutton_20", 1}, {"AdLock1", 1}, {"AdLock16", 1}}));
    const model::WallpaperUnlocks u = model::store::readUnlocks(store);
    // Number n is read back at index n - 1: 3 at 2, 20 at 19, 1 at 0 and 16 at 15.
    EXPECT_TRUE(u.backgrounds[2] && u.backgrounds[19] && u.gallery[0] && u.gallery[15]);
}

TEST(StoreUnlocks, NumbersOffTheSetWriteNothing) {
    Store store;
    // The sets end at different numbers: 21 is the first past the backgrounds and 17 the first
    // past the gallery.
    for (int n : {0, 21, -3}) model::store::storeBackgroundUnlock(store, n);
    for (int n : {0, 17}) model::store::storeGalleryUnlock(store, n);
    EXPECT_TRUE(store.contents.empty());
}

}  // namespace
