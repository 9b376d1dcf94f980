// Stored values the game never writes, met by a player: none ends the game, overflows a number
// or costs another stored value.
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/KeptBoards.h"
#include "model/Statistics.h"
#include "model/StoreKeys.h"
#include "platform/calendar.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

// Plays real boards on top of spoilt values and checks what the game shows and stores afterwards.
// A case plants its value through the level type, an edited board handed to playOn, or the
// preferences, then makes finds so the game must read it and write over it. The cases share one
// fixture, and play and playOn replace its app.
class BadStoredValuesTest : public BoardFixture {
  protected:
    model::Statistics statistics() {
        std::string why;
        const auto s =
            model::Statistics::fromJson(app->prefs().getString(model::keys::kBoardStatistics), why);
        EXPECT_TRUE(s) << why;
        // EXPECT_TRUE records unreadable statistics without stopping, so an empty result stands in
        // and the caller's checks still run.
        return s.value_or(model::Statistics{});
    }
    // An 8x8 board after the practice with its first number found, as the game keeps i
    model::Board boardWithOneFind() {
        play(4, "8x8");
        find(0);
        return board();
    }
};

TEST_F(BadStoredValuesTest, AreMetWithoutHarm) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"a level type that is not UTF-8",
         [this] {
             // The literal is split because a hex escape takes every hex digit after it: "\xfe8"
             // would be one escape.
             play(4,
                  "\xff\xfe"
                  "8x8");
             find(0);
             EXPECT_TRUE(found(0));
             const std::string kept =
                 app->prefs().getString(model::keys::boardInProgressKey(model::boardSlot(board())));
             EXPECT_TRUE(nlohmann::json::accept(kept)) << kept;
         }},
        {"a line numbered at the largest integer",
         [this] {
             model::Board b = boardWithOneFind();
             ASSERT_EQ(b.lines.size(), 1u);
             // INT32_MAX, so a next name made by adding one would overflow.
             b.lines[0].name = "Line2147483647";
             playOn(b);
             find(1);
             ASSERT_EQ(board().lines.size(), 2u);
             EXPECT_NE(board().lines[1].name, board().lines[0].name);
         }},
        {"a play time of 1e306 seconds",
         [this] {
             model::Board b = boardWithOneFind();
             // In milliseconds this is 1e309, past the largest double.
             b.secondsPlayed = 1e306;
             playOn(b);
             // Set after playOn, which starts a fresh store.
             app->prefs().setString(model::keys::kBoardStatistics,
                                    R"({"times": {"8": [5000]}, "lastDay": 1, "streak": 1})");
             findAll();
             const model::Statistics s = statistics();
             EXPECT_EQ(s.size(8).completed, 2);
             EXPECT_EQ(s.size(8).bestSeconds, 5);
         }},
        {"a streak at the largest integer",
         [this] {
             play(4, "8x8");
             const int32_t today = calendar::today();
             // Yesterday as the last day makes today's completion extend the streak, which must
             // stay at INT32_MAX.
             app->prefs().setString(model::keys::kBoardStatistics,
                                    R"({"times": {}, "lastDay": )" + std::to_string(today - 1) +
                                        R"(, "streak": 2147483647})");
             findAll();
             EXPECT_EQ(statistics().currentStreak(today), INT32_MAX);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed ASSERT in a case's lambda leaves only that lambda, so later cases still run.
        c.run();
    }
}

}  // namespace
}  // namespace cin::testing
