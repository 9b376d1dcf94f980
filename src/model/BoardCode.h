// The short code that names a board exactly, its level type and its seed, with a check
// character that refuses a mistyped code: "10-7KD2QX-E".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Board.h"
#include "model/LevelRules.h"
#include "model/RandomDraw.h"

namespace model {

// A code reads: the board's side in decimal ("8", "10", "12", "15" or "20"), a dash, the seed as
// six characters of kCodeAlphabet (five bits each, the highest first), a dash and the check
// character. The check is the value c that makes sum(x^i * v_i) zero in GF(32) (the field of
// polynomials over GF(2) modulo x^5 + x^2 + 1), where v_0 is the level type's row in kLevelTable,
// v_1..v_6 the seed characters' values and v_7 = c: any one character changed, and any two
// neighbours swapped, change the sum, and a character dropped or added leaves no board's side.
struct BoardCode {
    std::string levelType;  // a row of kLevelTable
    uint32_t seed = 0;      // below kBoardCodeSeeds

    bool operator==(const BoardCode&) const = default;
};

// Thirty-two characters without look-alikes: no I, L, O or U. Reading a code takes I and L for
// 1 and O for 0.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int32_t kCodeSeedCharacters = 6;
inline constexpr uint32_t kBoardCodeSeeds = 1u << (5 * kCodeSeedCharacters);
// The longest text read as a code: room for spaces and dashes around its nine characters.
inline constexpr size_t kLongestCodeText = 40;

namespace board_code {

// The code of the board of `levelType` at `seed`; nothing for a level type outside kLevelTable
// or a seed from kBoardCodeSeeds on.
std::optional<std::string> encode(std::string_view levelType, uint32_t seed);
// The level type and seed a code names. Letters of either case, spaces and dashes anywhere;
// nothing for anything else, with the reason in `why`, written for the player.
std::optional<BoardCode> decode(std::string_view text, std::string& why);

}  // namespace board_code

// A seed for a new board's code, from the game's draws.
uint32_t drawBoardSeed(RandomDraw& draw);

// The board a code names: the board the game makes for its level type once practice is done,
// with the draws of the game's generator (GameRandom) seeded by the code's seed, each listed
// number read once. `practiseLevel` is the practice progress the board is kept under; one
// still in practice reads as practice done.
Board boardFromCode(const BoardCode& code, int32_t practiseLevel = kLastPracticeLevel + 1);

}  // namespace model
