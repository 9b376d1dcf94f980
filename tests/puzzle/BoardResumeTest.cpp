// A board in progress survives leaving the game screen, closing the game and a killed process;
// each level type and the practice keep their own, an earlier version's board is taken up, and
// one for another practice board or an unreadable one gives way to a new board; a resumed board
// completes exactly once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "puzzle/BoardFixture.h"
#include "services/SqlitePreferenceStore.h"

namespace cin::testing {
namespace {

namespace fs = std::filesystem;
// The key of the board kept for each level type, and the one earlier versions kept.
std::string keyOf(const std::string& slot) {
    return "BoardInProgress_" + slot;
}
constexpr const char* kEarlierKey = "BoardInProgress";

// What the player sees of a board, its play time aside (that runs on while the screen is open).
model::Board seen(const GameManager& gm) {
    model::Board b = gm.board();
    b.secondsPlayed = 0;
    return b;
}

class BoardResumeTest : public BoardFixture {
  protected:
    int pref(const std::string& key, int fallback = 0) {
        return app->prefs().getInt(key, fallback);
    }
    bool stored(const std::string& slot) { return app->prefs().hasKey(keyOf(slot)); }
    // Lines on the board as (name, colour, from, to); each screen makes its own materials.
    struct ShownLine {
        std::string name;
        Color colour;
        std::array<Vec3, 2> points;
        bool operator==(const ShownLine&) const = default;
        friend void PrintTo(const ShownLine& l, std::ostream* os) {
            *os << l.name << " (" << l.points[0].x << ", " << l.points[0].y << ") to ("
                << l.points[1].x << ", " << l.points[1].y << ")";
        }
    };
    std::vector<ShownLine> shownLines() {
        std::vector<ShownLine> out;
        for (Object* o : scene::findAllWithTag("Line")) {
            auto* lr = o->get<LineRenderer>();
            out.push_back({o->name(), lr->material->color, lr->points});
        }
        return out;
    }
};

// --- leaving and coming back

struct Leaving {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* how;
    std::function<void(HeadlessApp&)> leave;
};

class LeaveTest : public BoardResumeTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeaveTest, ComingBackShowsTheBoardAsItWasLeft) {
    play(4, "10x10");
    find(0);
    find(3);
    const model::Board before = seen(gm());
    const std::vector<ShownLine> lines = shownLines();
    ASSERT_EQ(lines.size(), 2u);
    GetParam().leave(*app);
    app->step();
    ASSERT_NE(app->world().activeScreen(), 3);
    ASSERT_TRUE(stored("10x10"));

    app->load(3);
    EXPECT_EQ(seen(gm()), before);
    EXPECT_EQ(board().foundCount, before.foundCount);
    EXPECT_TRUE(found(0));
    EXPECT_TRUE(found(3));
    EXPECT_EQ(gm().listLabel(1)->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(app->find(tile(57))->child(0)->get<Text>()->text, std::string(1, before.digits[57]));
    EXPECT_EQ(shownLines(), lines);  // names, colours and places
    // Play goes on: the next find counts on, and its line gets a name of its own.
    size_t next = 0;
    while (found(int(next))) ++next;
    find(next);
    EXPECT_GT(board().foundCount, before.foundCount);
    const auto after = shownLines();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[2].name, after[0].name);
    EXPECT_NE(after[2].name, after[1].name);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(Leaving{"BackArrow",
                              [](HeadlessApp& a) { ASSERT_TRUE(a.click("BackButton")); }},
                      Leaving{"Escape", [](HeadlessApp& a) { a.key(Key::Escape); }},
                      Leaving{"ShopScreen", [](HeadlessApp& a) { a.world().loadScreen(4); }}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(BoardResumeTest, AnUntouchedBoardIsNotKept) {
    play(4, "10x10");
    const model::Board first = seen(gm());
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    EXPECT_FALSE(stored("10x10"));
    app->load(3);
    EXPECT_NE(seen(gm()).digits, first.digits);
    EXPECT_EQ(board().foundCount, 0);
}

TEST_F(BoardResumeTest, ClearedLinesStayClearedOnTheResumedBoard) {
    play(4, "8x8");
    find(0);
    ASSERT_TRUE(app->click("ClearButton"));
    ASSERT_TRUE(app->click("ConfirmClearButton"));
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    app->load(3);
    EXPECT_EQ(board().foundCount, 1);
    EXPECT_TRUE(found(0));
    EXPECT_EQ(linesOnBoard(), 0u);
}

// --- a board per level

// Chooses `type` on the level screen, as the player does.
void choose(HeadlessApp& a, const std::string& type) {
    a.load(2);
    ASSERT_TRUE(a.click(type));
    a.step();
    ASSERT_EQ(a.world().activeScreen(), 3);
}

TEST_F(BoardResumeTest, EachLevelTypeKeepsItsOwnBoardWhileAnotherIsPlayed) {
    play(4, "20x20");
    for (size_t k = 0; k < 5; ++k) find(k);
    const model::Board twenty = seen(gm());
    ASSERT_TRUE(app->click("BackButton"));
    app->step();

    choose(*app, "12x12");
    EXPECT_EQ(board().foundCount, 0);  // a new 12x12 board
    find(0);
    const model::Board twelve = seen(gm());
    choose(*app, "20x20");
    EXPECT_EQ(seen(gm()), twenty);
    EXPECT_EQ(linesOnBoard(), 5u);
    // Completing it leaves the 12x12 board waiting.
    for (size_t k = 0; k < board().numbers.size(); ++k)
        if (!found(int(k))) find(k);
    app->stepSeconds(1.6);
    EXPECT_EQ(pref("20x20"), 1);
    EXPECT_FALSE(stored("20x20"));
    choose(*app, "12x12");
    EXPECT_EQ(seen(gm()), twelve);
    choose(*app, "20x20");
    EXPECT_EQ(board().foundCount, 0);
}

TEST_F(BoardResumeTest, ThePracticeBoardIsKeptWhicheverSizeIsChosen) {
    play(2, "8x8");
    find(0);
    const model::Board practice = seen(gm());
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    ASSERT_TRUE(stored("practice"));
    choose(*app, "15x15");
    EXPECT_EQ(seen(gm()), practice);
}

TEST_F(BoardResumeTest, ABoardForAnotherPracticeBoardIsReplacedByANewOne) {
    play(2, "8x8");
    find(0);
    const model::Board kept = seen(gm());
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    app->prefs().setInt("PractiseLevels", 3);
    app->load(3);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_FALSE(stored("practice"));  // a new, untouched board took its place
    // Back at the first practice board, the discarded board does not come back.
    app->prefs().setInt("PractiseLevels", 2);
    app->load(3);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_NE(seen(gm()).digits, kept.digits);
}

TEST_F(BoardResumeTest, TheBoardAnEarlierVersionKeptIsTakenUpAndKeptInItsOwnSlot) {
    play(4, "10x10");
    find(0);
    find(1);
    const model::Board earlier = seen(gm());
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    // The store as an earlier version left it: the one board under its one key.
    const std::string text = app->prefs().getString(keyOf("10x10"));
    app->prefs().deleteKey(keyOf("10x10"));
    app->prefs().deleteKey("LastBoardPlayed");
    app->prefs().setString(kEarlierKey, text);

    // The start screen offers it, another size leaves it be, and its own size takes it up.
    app->load(1);
    EXPECT_TRUE(app->find("ContinueButton")->activeInHierarchy());
    choose(*app, "8x8");
    find(0);
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    EXPECT_FALSE(app->prefs().hasKey(kEarlierKey));
    EXPECT_TRUE(stored("10x10"));
    choose(*app, "10x10");
    EXPECT_EQ(seen(gm()), earlier);
}

// --- completion of a resumed board

TEST_F(BoardResumeTest, AResumedBoardCompletesOnceLikeAFreshOne) {
    play(4, "8x8");
    find(0);
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    app->load(3);
    ASSERT_EQ(board().foundCount, 1);
    for (size_t k = 0; k < board().numbers.size(); ++k)
        if (!found(int(k))) find(k);
    ASSERT_EQ(board().foundCount, 9);
    EXPECT_FALSE(stored("8x8"));
    app->stepSeconds(1.6);
    EXPECT_TRUE(app->find("WonPopup")->activeSelf());
    EXPECT_EQ(pref("PractiseLevels"), 5);
    EXPECT_EQ(pref("L8", 1), 2);
    EXPECT_EQ(pref("8x8"), 1);
    EXPECT_EQ(pref("timesLaunched"), 1);
    EXPECT_EQ(completes(), 1);
    EXPECT_EQ(founds(), 9);
    // Leaving the completed board keeps nothing, and the next board is new.
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    EXPECT_FALSE(stored("8x8"));
    app->load(3);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_EQ(pref("PractiseLevels"), 5);
    EXPECT_EQ(pref("8x8"), 1);
}

TEST_F(BoardResumeTest, TheNextLevelButtonNeverBringsBackTheBoardJustLeft) {
    play(4, "8x8");
    find(0);
    gm().nextBoard();
    app->step();
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_FALSE(stored("8x8"));
}

// --- bad stored boards

struct BadBoard {
    const char* what;
    // Spoils the stored text of a good board in progress (8x8, entry 0 found).
    std::function<std::string(nlohmann::json)> spoil;
    bool earlierKey = false;  // stored where earlier versions kept their one board
};

void PrintTo(const BadBoard& b, std::ostream* os) {
    *os << b.what;
}

class BadBoardTest : public BoardResumeTest, public ::testing::WithParamInterface<BadBoard> {};

TEST_P(BadBoardTest, IsIgnoredWithOneLogLineForANewBoard) {
    play(4, "8x8");
    find(0);
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    const auto good = nlohmann::json::parse(app->prefs().getString(keyOf("8x8")));
    const std::string spoilt = GetParam().spoil(good);
    const std::string key = GetParam().earlierKey ? kEarlierKey : keyOf("8x8");
    app->prefs().deleteKey(keyOf("8x8"));
    // An empty result stands for a number stored under the key in place of a text.
    if (spoilt.empty())
        app->prefs().setInt(key, 7);
    else
        app->prefs().setString(key, spoilt);
    app->log().clear();

    app->load(3);
    size_t lines = 0;
    for (const auto& l : app->log().lines())
        lines += l.starts_with("GameManager: ignored the stored board in progress (") ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_FALSE(app->prefs().hasKey(key));
    // Nothing completes from it: one selection on the new board changes no progress.
    find(0);
    EXPECT_EQ(pref("PractiseLevels"), 4);
    EXPECT_EQ(pref("L8", 1), 1);
    // The next screen finds nothing to complain about.
    ASSERT_TRUE(app->click("BackButton"));
    app->step();
    app->log().clear();
    app->load(3);
    for (const auto& l : app->log().lines())
        EXPECT_FALSE(l.starts_with("GameManager: ignored the stored board in progress (")) << l;
}

// Every kind of refused board is in tests/model/BoardJsonTest.cpp; here the screen's answer to
// one that is no JSON, one that reads well but is already complete, and a number in place of a
// text.
using J = nlohmann::json;
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadBoardTest,
    ::testing::Values(
        BadBoard{"NotJson", [](const J&) { return std::string("{\"levelType\": \"8x8\", "); }},
        BadBoard{"RunOffTheBoard",
                 [](J j) {
                     j["numbers"][1]["end"] = 64;
                     return j.dump();
                 }},
        BadBoard{"AlreadyComplete",
                 [](J j) {
                     for (auto& n : j["numbers"]) n["found"] = true;
                     j["foundCount"] = 9;
                     return j.dump();
                 }},
        BadBoard{"StoredAsNumber", [](const J&) { return std::string(); }},
        BadBoard{"EarlierVersionsNotJson", [](const J&) { return std::string("[1, 2"); }, true},
        BadBoard{"EarlierVersionsStoredAsNumber", [](const J&) { return std::string(); }, true}),
    [](const auto& info) { return std::string(info.param.what); });

// --- across runs

class BoardAcrossRunsTest : public ::testing::Test {
  protected:
    // The process id and the test's name keep runs side by side from sharing a store file.
    // Removing the directory first clears what an aborted run with the same id may have left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("cindralo-board-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path() const { return (dir_ / "prefs.sqlite").string(); }

    // A game on the store file, on the 8x8 game screen.
    std::unique_ptr<HeadlessApp> start(uint64_t seed) {
        HeadlessOptions o;
        o.seed = seed;
        o.prefs = SqlitePreferenceStore::open(path(), log_);
        auto a = std::make_unique<HeadlessApp>(std::move(o));
        if (!a->prefs().hasKey("PractiseLevels")) {
            a->prefs().setInt("PractiseLevels", 4);
            a->prefs().setString("LevelType", "8x8");
        }
        a->load(3);
        return a;
    }
    static void find(HeadlessApp& a, size_t k) {
        const model::HiddenNumber h = GameManager::current->board().numbers.at(k);
        a.press("Tile : " + std::to_string(h.start));
        a.enter("Tile : " + std::to_string(h.end));
        a.release();
    }

    fs::path dir_;
    CapturingLog log_{false};
};

TEST_F(BoardAcrossRunsTest, AKilledGameComesBackWithTheBoardAndItsLastFind) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        auto a = start(11);
        find(*a, 2);
        // The board as the player saw it the moment after the find, then no chance to tidy up.
        if (GameManager::current->board().foundCount != 1) _exit(3);
        const std::string json = GameManager::current->board().toJson();
        if (write(pipeFds[1], json.data(), json.size()) != ssize_t(json.size())) _exit(4);
        close(pipeFds[1]);
        raise(SIGKILL);
        _exit(5);
    }
    close(pipeFds[1]);
    std::string seenByChild;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        seenByChild.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    std::string why;
    const std::optional<model::Board> before = model::Board::fromJson(seenByChild, why);
    ASSERT_TRUE(before) << why;
    auto a = start(99);  // another seed: a new fill would differ
    EXPECT_EQ(GameManager::current->board(), *before);
    EXPECT_EQ(GameManager::current->board().foundCount, 1);
    EXPECT_EQ(scene::findAllWithTag("Line").size(), 1u);
}

TEST_F(BoardAcrossRunsTest, ClosingTheWindowKeepsTheBoardWithItsPlayTime) {
    model::Board before;
    {
        auto a = start(11);
        find(*a, 0);
        a->stepSeconds(20);
        before = GameManager::current->board();
    }  // the window closes
    auto a = start(99);
    const model::Board after = GameManager::current->board();
    EXPECT_EQ(after.digits, before.digits);
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_NEAR(after.secondsPlayed, before.secondsPlayed, 1e-9);
    EXPECT_GT(after.secondsPlayed, 20);
}

}  // namespace
}  // namespace cin::testing
