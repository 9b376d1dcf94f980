// A completed board cannot be torn: a game killed at any write of the completing find leaves the
// store as it was before the find or with all of the completion (progress, count, statistics and
// the board's slot), never a part.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "platform/log.h"
#include "puzzle/GameManager.h"
#include "services/SqlitePreferenceStore.h"
#include "support/StoreFiles.h"

namespace cin {
namespace {

namespace fs = std::filesystem;

// Passes everything on to the file store, and once armed kills the process at write point
// `killAt`: before the first, second, ... change or before the batch's commit.
class KillingStore final : public PreferenceStore {
  public:
    KillingStore(std::unique_ptr<PreferenceStore> inner, int killAt)
        : inner_(std::move(inner)), killAt_(killAt) {}
    void arm() { armed_ = true; }

    bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
    int32_t getInt(const std::string& key, int32_t fallback) const override {
        return inner_->getInt(key, fallback);
    }
    std::string getString(const std::string& key) const override { return inner_->getString(key); }
    void setInt(const std::string& key, int32_t value) override {
        point();
        inner_->setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        point();
        inner_->setString(key, value);
    }
    void deleteKey(const std::string& key) override {
        point();
        inner_->deleteKey(key);
    }
    void save() override { inner_->save(); }
    std::vector<std::string> keys() const override { return inner_->keys(); }
    void beginBatch() override { inner_->beginBatch(); }
    void commitBatch() override {
        point();
        inner_->commitBatch();
    }

  private:
    void point() {
        if (armed_ && passed_++ == killAt_) raise(SIGKILL);
    }
    std::unique_ptr<PreferenceStore> inner_;
    int killAt_;
    bool armed_ = false;
    int passed_ = 0;
};

// Every row of the store file, in key order.
std::string dump(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT key, kind, int_value, text_value FROM preferences ORDER BY key",
                           -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                out += t ? t : "null";
                out += c < 3 ? "|" : "\n";
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

constexpr int kNoKill = 1000;
constexpr int kKillBeforeTheFind = -1;

class CompletionKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "cindralo-tear-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A child plays the first 8x8 board after the practice to its last find on a fresh store
    // and dies at write point `killAt` of that find. Its exit status: 0 when it went through
    // the find without reaching the point, killed otherwise.
    int playAndKill(int killAt) {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        const pid_t pid = fork();
        if (pid == 0) {
            CapturingLog log(false);
            auto killing =
                std::make_unique<KillingStore>(SqlitePreferenceStore::open(path_, log), killAt);
            KillingStore* store = killing.get();
            HeadlessOptions o;
            o.seed = 7;
            o.prefs = std::move(killing);
            HeadlessApp app(std::move(o));
            app.prefs().setInt("PractiseLevels", 4);
            app.prefs().setString("LevelType", "8x8");
            app.load(3);
            GameManager* gm = GameManager::current.get();
            if (!gm) _exit(5);
            const auto numbers = gm->board().numbers;
            auto find = [&](size_t k) {
                app.press("Tile : " + std::to_string(numbers[k].start));
                app.enter("Tile : " + std::to_string(numbers[k].end));
                app.release();
            };
            for (size_t k = 0; k + 1 < numbers.size(); ++k) find(k);
            app.step();
            if (killAt == kKillBeforeTheFind) raise(SIGKILL);
            store->arm();
            find(numbers.size() - 1);
            if (!gm->board().complete()) _exit(6);
            raise(SIGKILL);  // as a kill after the find: nothing is closed or saved more
        }
        return test::waitChild(pid);
    }

    std::string dir_;
    std::string path_;
};

TEST_F(CompletionKillTest, AKillAtAnyWriteOfTheCompletingFindKeepsAllOrNone) {
    ASSERT_EQ(playAndKill(kKillBeforeTheFind), SIGKILL);
    const std::string before = dump(path_);
    ASSERT_EQ(playAndKill(kNoKill), SIGKILL);
    const std::string after = dump(path_);
    ASSERT_NE(before, after);
    for (const char* key : {"PractiseLevels|0|5|", "L8|0|2|", "8x8|0|1|", "BoardStatistics|1|"})
        EXPECT_NE(after.find(key), std::string::npos) << key << " missing after the find:\n"
                                                      << after;
    int killedInside = 0;
    for (int at = 0; at < 40; ++at) {
        const int status = playAndKill(at);
        ASSERT_TRUE(WIFSIGNALED(status)) << "at " << at;
        const std::string got = dump(path_);
        EXPECT_TRUE(got == before || got == after) << "killed at write " << at << ":\n" << got;
        killedInside += got == before;
    }
    // Every write point of the find was reached: the kills there kept none of it.
    EXPECT_GE(killedInside, 5);
}

}  // namespace
}  // namespace cin
