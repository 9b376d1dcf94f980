// Writing a completed board's result as the line the player shares.
#include "model/SharedResult.h"

#include "model/DailyBoard.h"
#include "model/Statistics.h"

namespace model {

namespace {

constexpr const char* kSeparator = " \u00b7 ";

std::string hintsText(int32_t hints) {
    // A negative count reads as none, so the plural below starts at 2.
    if (hints <= 0) return "no hints";
    if (hints == 1) return "1 hint";
    return std::to_string(hints) + " hints";
}

}  // namespace

std::string shareText(const SharedResult& result) {
    std::string text = "Cindralo";
    // The test is for a day being present, not for its value: day 0, 1970-01-01, still reads as
    // daily.
    if (result.dailyDay) text += " daily " + formatDate(*result.dailyDay);
    text += " " + result.levelType;
    text += kSeparator + formatDuration(result.seconds);
    text += kSeparator + hintsText(result.hintsUsed);
    // The std::string is needed here: two character pointers cannot be joined with +.
    if (!result.code.empty()) text += kSeparator + std::string("code ") + result.code;
    return text;
}

}  // namespace model
