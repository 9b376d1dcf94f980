// Reads --board's code and hands its board to the game screen through the store, as the level
// chooser's "Play a code" does.
#include "app/BoardOption.h"

#include "model/StoreMapping.h"
#include "state/GameStore.h"

namespace cin {

std::optional<model::BoardCode> boardOption(const std::string& text, std::string& why) {
    why.clear();
    if (text.empty()) return std::nullopt;
    return model::board_code::decode(text, why);
}

void chooseBoard(World& world, const model::BoardCode& code) {
    world.makeCurrent();
    model::store::chooseNextBoard(game_store::preferences(), code);
}

void openBoardAtStart(World& world, const model::BoardCode& code) {
    // Posted work runs before the frame's screen load, so the first screen is never built.
    world.post([&world, code] {
        chooseBoard(world, code);
        world.loadScreen(3);
    });
}

}  // namespace cin
