// libFuzzer target for the game's stored JSON values, "BoardInProgress_*" and "BoardStatistics":
// whatever text a store holds under them, reading must not crash, and what is read writes back
// as JSON that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/Board.h"
#include "model/Statistics.h"

// The first byte picks the value; the rest is its stored text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string why;
    if (data[0] % 2 == 0) {
        const auto board = model::Board::fromJson(text, why);
        if (!board) return 0;
        const auto again = model::Board::fromJson(board->toJson(), why);
        if (!again || again->toJson() != board->toJson()) std::abort();
    } else {
        auto stats = model::Statistics::fromJson(text, why);
        if (!stats) return 0;
        stats->recordCompletion(8, 1e306, 20000);
        const auto again = model::Statistics::fromJson(stats->toJson(), why);
        if (!again || !(*again == *stats)) std::abort();
    }
    return 0;
}
