// The board chosen for the next game screen in the store: its code under "NextBoardCode" and a
// daily board's day under "NextBoardDay", both taken once.
#include "model/StoreKeys.h"
#include "model/StoreMapping.h"

namespace model::store {

void chooseNextBoard(KeyValueStore& s, const BoardCode& code, std::optional<int32_t> dailyDay) {
    const std::optional<std::string> text = board_code::encode(code.levelType, code.seed);
    if (!text) return;
    chooseLevelType(s, code.levelType);
    s.setString(keys::kNextBoardCode, *text);
    if (dailyDay)
        s.setInt(keys::kNextBoardDay, *dailyDay);
    else
        s.remove(keys::kNextBoardDay);
}

std::optional<NextBoard> takeNextBoard(KeyValueStore& s, std::string& why) {
    why.clear();
    if (!s.has(keys::kNextBoardCode)) {
        s.remove(keys::kNextBoardDay);
        return std::nullopt;
    }
    const std::string text = s.getString(keys::kNextBoardCode);
    const bool daily = s.has(keys::kNextBoardDay);
    const int32_t day = s.getInt(keys::kNextBoardDay, 0);
    s.remove(keys::kNextBoardCode);
    s.remove(keys::kNextBoardDay);
    std::optional<BoardCode> code = board_code::decode(text, why);
    if (!code) return std::nullopt;
    NextBoard next{std::move(*code), std::nullopt};
    if (daily) next.dailyDay = day;
    return next;
}

}  // namespace model::store
