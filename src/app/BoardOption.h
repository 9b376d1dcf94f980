// `--board CODE`: the board a code names, chosen for the game screen from the command line.
#pragma once

#include <optional>
#include <string>

#include "engine/World.h"
#include "model/BoardCode.h"

namespace cin {

// The board `text` names; nothing for no text, or for a text that is no code (the refusal,
// written for the player, in `why`).
std::optional<model::BoardCode> boardOption(const std::string& text, std::string& why);
// The board is chosen in `world`'s store for its next game screen.
void chooseBoard(World& world, const model::BoardCode& code);
// Chosen, and the game screen opened in the first frame in place of the first screen.
void openBoardAtStart(World& world, const model::BoardCode& code);

}  // namespace cin
