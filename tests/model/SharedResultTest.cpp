// The result to share: one line of plain text naming the board, the time, the hints and the
// code, with the date for a daily board.
#include <gtest/gtest.h>

#include <string>

#include "model/SharedResult.h"

namespace model {
namespace {

struct ShareCase {
    SharedResult result;
    const char* text;
};

const ShareCase kCases[] = {
    {{20820, "10x10", 192, 0, "10-X46MYD-B"},
     "Cindralo daily 2027-01-02 10x10 \u00b7 3:12 \u00b7 no hints \u00b7 code 10-X46MYD-B"},
    {{20820, "8x8", 41.6, 1, "8-KAWG4Q-5"},
     "Cindralo daily 2027-01-02 8x8 \u00b7 0:42 \u00b7 1 hint \u00b7 code 8-KAWG4Q-5"},
    {{19782, "20x20", 3723, 12, "20-YG3NR7-A"},
     "Cindralo daily 2024-02-29 20x20 \u00b7 1:02:03 \u00b7 12 hints \u00b7 code 20-YG3NR7-A"},
    {{std::nullopt, "12x12", 605, 2, "12-3NQK8N-P"},
     "Cindralo 12x12 \u00b7 10:05 \u00b7 2 hints \u00b7 code 12-3NQK8N-P"},
    {{std::nullopt, "10x10", 59.4, 0, ""}, "Cindralo 10x10 \u00b7 0:59 \u00b7 no hints"},
    // Outside values read as the nearest sensible ones.
    {{std::nullopt, "8x8", -5, -1, "8-000000-0"},
     "Cindralo 8x8 \u00b7 0:00 \u00b7 no hints \u00b7 code 8-000000-0"},
};

TEST(SharedResultTest, TheResultReadsAsOneLineOfPlainText) {
    for (const ShareCase& c : kCases) EXPECT_EQ(shareText(c.result), c.text);
}

}  // namespace
}  // namespace model
