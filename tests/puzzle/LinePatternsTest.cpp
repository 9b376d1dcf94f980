// Line patterns and found marks: with the switch on every found line has a pattern of its own;
// every found list entry is marked in its line's colour and pattern, on a fresh and on a resumed
// board; the switch is kept across runs.

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/pill.h"
#include "puzzle/BoardColors.h"
#include "puzzle/BoardFixture.h"
#include "puzzle/FoundMark.h"

namespace cin::testing {
namespace {

class LinePatternsTest : public BoardFixture {
  protected:
    // An 8x8 board, with "LinePatterns" stored as `patterns` (absent without one).
    void playWith(std::optional<int> patterns) {
        open(4, "8x8");
        if (patterns) app->prefs().setInt("LinePatterns", *patterns);
        app->load(3);
        ASSERT_TRUE(GameManager::current);
    }
    // The mark of list entry `k`, or nullptr.
    Object* markOf(int k) {
        for (Object* c : gm().listLabel(k)->object()->parent()->children())
            if (c->get<FoundMark>() && !c->destroyed()) return c;
        return nullptr;
    }
    // The line that joins entry `k`'s ends.
    LineRenderer* lineOf(size_t k) {
        const Vec3 a = gm().tileAt(number(k).start)->worldPosition();
        for (Object* o : scene::findAllWithTag("Line")) {
            auto* lr = o->get<LineRenderer>();
            const Vec3 p = lr->points[0], q = lr->points[1];
            if ((p.x == a.x && p.y == a.y) || (q.x == a.x && q.y == a.y)) return lr;
        }
        return nullptr;
    }
    static bool sameHue(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // The entry's mark is in its line's colour and pattern, behind the entry's faded text.
    void expectMarkedLike(int k, const LineRenderer& line) {
        SCOPED_TRACE("entry " + std::to_string(k));
        Object* mark = markOf(k);
        ASSERT_NE(mark, nullptr);
        const PillShape& pill = *mark->get<PillShape>();
        EXPECT_TRUE(sameHue(pill.color, line.material->color));
        EXPECT_EQ(pill.pattern, line.pattern);
        EXPECT_LT(mark->siblingIndex(), gm().listLabel(k)->object()->siblingIndex());
        EXPECT_EQ(gm().listLabel(k)->color, board::kFound);
        EXPECT_EQ(mark->getInChildren<Text>()->text, number(size_t(k)).digits);
    }
};

TEST_F(LinePatternsTest, OnlyTheSwitchOnGivesFoundLinesPatternsEachOfItsOwn) {
    struct Case {
        std::optional<int> stored;
        bool patterns;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        playWith(c.stored);
        findAll();
        std::set<int> seen;
        const auto lines = scene::findAllWithTag("Line");
        ASSERT_FALSE(lines.empty());
        for (Object* o : lines) {
            const int pattern = o->get<LineRenderer>()->pattern;
            EXPECT_EQ(pattern != 0, c.patterns);
            seen.insert(pattern);
        }
        EXPECT_EQ(seen.size(), c.patterns ? lines.size() : 1u);
    }
}

TEST_F(LinePatternsTest, AFindMarksItsEntryInTheLinesColourAndPattern) {
    playWith(1);
    find(2);
    const LineRenderer* line = lineOf(2);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->pattern, 0);
    expectMarkedLike(2, *line);
    for (int k : {0, 1, 3, 8}) EXPECT_EQ(markOf(k), nullptr) << k;
    // What a scenario's tree shows of both.
    EXPECT_EQ(app->tree(line->object())["line"]["pattern"], line->pattern);
    EXPECT_EQ(app->tree(markOf(2))["pill"]["pattern"], line->pattern);
}

TEST_F(LinePatternsTest, WithoutPatternsTheMarkIsPlain) {
    playWith(std::nullopt);
    find(0);
    ASSERT_NE(markOf(0), nullptr);
    EXPECT_EQ(markOf(0)->get<PillShape>()->pattern, 0);
}

TEST_F(LinePatternsTest, EntriesFoundByOneLineAreAllMarkedLikeThatLine) {
    // Entry 5 hides the same run as entry 1: one selection finds both.
    playWithSharedRun(1, 5);
    app->prefs().setInt("LinePatterns", 1);
    find(1);
    const LineRenderer* line = lineOf(1);
    ASSERT_NE(line, nullptr);
    expectMarkedLike(1, *line);
    expectMarkedLike(5, *line);
}

TEST_F(LinePatternsTest, AResumedBoardBringsBackItsMarksAndPatterns) {
    playWith(1);
    find(0);
    find(4);
    find(7);
    struct Seen {
        Color colour;
        int pattern;
    };
    auto marks = [&] {
        std::vector<std::optional<Seen>> out;
        for (int k = 0; k < 9; ++k) {
            Object* m = markOf(k);
            out.push_back(
                m ? std::optional<Seen>{{m->get<PillShape>()->color, m->get<PillShape>()->pattern}}
                  : std::nullopt);
        }
        return out;
    };
    const auto before = marks();
    std::vector<int> linePatterns;
    for (size_t k : {0u, 4u, 7u}) linePatterns.push_back(lineOf(k)->pattern);

    app->load(1);
    app->load(3);
    app->step(2);
    ASSERT_TRUE(found(0) && found(4) && found(7));
    const auto after = marks();
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(after[size_t(k)].has_value(), before[size_t(k)].has_value());
        if (!after[size_t(k)]) continue;
        EXPECT_EQ(after[size_t(k)]->colour, before[size_t(k)]->colour);
        EXPECT_EQ(after[size_t(k)]->pattern, before[size_t(k)]->pattern);
    }
    size_t i = 0;
    for (size_t k : {0u, 4u, 7u}) {
        const LineRenderer* line = lineOf(k);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->pattern, linePatterns[i++]);
        expectMarkedLike(int(k), *line);
    }
}

}  // namespace
}  // namespace cin::testing
