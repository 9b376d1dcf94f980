// A shop frame with nothing changed leaves the preference file alone, although the shop writes
// keys every frame and, with "setstatus" from 2 to 16, asks for a save every frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "services/SqlitePreferenceStore.h"
#include "wallpapers/ShopTestSupport.h"

namespace cin {
namespace {

struct FileState {
    bool exists = false;
    off_t size = 0;
    timespec mtime{};
    bool operator==(const FileState& o) const {
        return exists == o.exists && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileState stateOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_size, st.st_mtim};
}

class ShopStore : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("cindralo-shop-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        path_ = (dir_ / "prefs.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::unique_ptr<HeadlessApp> open() {
        HeadlessOptions options;
        options.prefs = SqlitePreferenceStore::open(path_, log_);
        return std::make_unique<HeadlessApp>(std::move(options));
    }
    std::array<FileState, 2> files() const { return {stateOf(path_), stateOf(path_ + "-wal")}; }

    CapturingLog log_{false};
    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(ShopStore, FramesWithNothingChangedDoNotTouchTheFile) {
    auto app = open();
    app->load(shop_test::kShop);
    // Every per-frame writer busy: a background toggle on, a gallery choice saved every frame.
    shop_test::unlockBackground(*app, 6);
    shop_test::clickInShop(*app, "Wallpaper20 6 toggle");
    shop_test::unlockGallery(*app, 4);
    shop_test::clickInShop(*app, "Wallpaper16 4 toggle");
    app->step(2);
    ASSERT_EQ(app->prefs().getInt("toggleOn", 0), 6);
    ASSERT_EQ(app->prefs().getInt("lockStatus", 0), 4);

    const auto before = files();
    ASSERT_TRUE(before[0].exists);
    app->step(120);
    EXPECT_EQ(files(), before);

    // The measure can see a write: a changed value reaches the file at once.
    app->prefs().setInt("setstatus", 9);
    app->step();
    EXPECT_FALSE(files() == before);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ShopStore, TheChoicesAreReadBackAfterARestart) {
    {
        auto app = open();
        app->load(shop_test::kShop);
        shop_test::unlockBackground(*app, 13);
        shop_test::clickInShop(*app, "Wallpaper20 13 toggle");
        shop_test::unlockGallery(*app, 11);
        shop_test::clickInShop(*app, "Wallpaper16 11 toggle");
        app->step();
    }
    auto app = open();
    app->load(shop_test::kShop);
    EXPECT_TRUE(shop_test::need(*app, "Wallpaper20 13 toggle")->get<Toggle>()->isOn());
    EXPECT_EQ(shop_test::pictureOf(*app, "Gallery preview picture"), "wallpaper16_11");
    EXPECT_EQ(app->prefs().getInt("lockStatus", 0), 11);
}

}  // namespace
}  // namespace cin
