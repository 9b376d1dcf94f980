// Writing and reading board codes: the side, the seed in the code alphabet and the check
// character over GF(32), read back with the player's spaces, dashes and letter case forgiven.
#include "model/BoardCode.h"

#include <array>
#include <cctype>

#include "model/GameRandom.h"

namespace model {

namespace {

constexpr size_t kCodeValues = 1 + size_t(kCodeSeedCharacters) + 1;  // the side, seed, check

// a * b in GF(32), modulo x^5 + x^2 + 1.
constexpr uint8_t fieldProduct(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (int bit = 0; bit < 5; ++bit) {
        if (b & (1u << bit)) product ^= a;
        a = uint8_t(a << 1);
        if (a & 0x20u) a ^= 0x25u;
    }
    return product;
}

// x^i for each place of a code.
constexpr std::array<uint8_t, kCodeValues> kPowers = [] {
    std::array<uint8_t, kCodeValues> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = fieldProduct(p[i - 1], 2);
    return p;
}();

// The sum of x^i * v_i over the places before the check.
uint8_t weightedSum(const std::array<uint8_t, kCodeValues>& v) {
    uint8_t sum = 0;
    for (size_t i = 0; i + 1 < kCodeValues; ++i) sum ^= fieldProduct(kPowers[i], v[i]);
    return sum;
}

// The check value c with sum + x^7 * c = 0: c = sum * x^-7, found among the 32 values.
uint8_t checkValue(uint8_t sum) {
    for (uint8_t c = 0; c < 32; ++c)
        if (fieldProduct(kPowers[kCodeValues - 1], c) == sum) return c;
    return 0;  // not reached: x^7 is not zero, so every sum has its c
}

// The value of a code character, with I and L read as 1 and O as 0; -1 for any other.
int characterValue(char c) {
    c = char(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    const size_t at = kCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// The length of the UTF-8 dash or space `text` begins with, that a phone's keyboard or a
// pasted message may put in a code (hyphens, en and em dashes, the minus sign, the no-break
// space); 0 for anything else.
size_t typographicSpaceOrDash(std::string_view text) {
    constexpr std::string_view kForms[] = {"\u2010", "\u2011", "\u2012", "\u2013",
                                           "\u2014", "\u2015", "\u2212", "\u00a0"};
    for (const std::string_view form : kForms)
        if (text.starts_with(form)) return form.size();
    return 0;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string sidesList() {
    std::string list;
    for (size_t i = 0; i < kLevelTypeCount; ++i) {
        if (i > 0) list += i + 1 == kLevelTypeCount ? " or " : ", ";
        list += std::to_string(kLevelTable[i].side);
    }
    return list;
}

}  // namespace

namespace board_code {

std::optional<std::string> encode(std::string_view levelType, uint32_t seed) {
    const int row = levelTypeIndex(levelType);
    if (row < 0 || seed >= kBoardCodeSeeds) return std::nullopt;
    std::array<uint8_t, kCodeValues> v{};
    v[0] = uint8_t(row);
    // The seed's five-bit groups, the highest first.
    for (size_t i = 1; i + 1 < kCodeValues; ++i)
        v[i] = uint8_t((seed >> (5 * (kCodeValues - 2 - i))) & 31u);
    v[kCodeValues - 1] = checkValue(weightedSum(v));
    std::string code = std::to_string(kLevelTable[size_t(row)].side) + "-";
    for (size_t i = 1; i + 1 < kCodeValues; ++i) code += kCodeAlphabet[v[i]];
    code += "-";
    code += kCodeAlphabet[v[kCodeValues - 1]];
    return code;
}

std::optional<BoardCode> decode(std::string_view text, std::string& why) {
    if (text.size() > kLongestCodeText) {
        why = quoted(text.substr(0, kLongestCodeText)) +
              "...: this is too long for a board code (the side, six characters and the check "
              "character)";
        return std::nullopt;
    }
    // The characters that matter, in the alphabet's own spelling; spaces and dashes left out.
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' || std::isspace(static_cast<unsigned char>(c))) continue;
        if (const size_t n = typographicSpaceOrDash(text.substr(i)); n > 0) {
            i += n - 1;
            continue;
        }
        const int value = characterValue(c);
        if (value < 0) {
            const bool shown = std::isgraph(static_cast<unsigned char>(c)) != 0;
            why = quoted(text) + (shown ? ": \"" + std::string(1, c) + "\" is not in a board code"
                                        : std::string(": a character is not in a board code"));
            return std::nullopt;
        }
        kept += kCodeAlphabet[size_t(value)];
    }
    const size_t tail = kCodeValues - 1;  // the seed and the check
    if (kept.size() <= tail) {
        why = quoted(text) +
              ": this is too short for a board code (the side, six characters and the check "
              "character); look for a dropped character";
        return std::nullopt;
    }
    const std::string_view sideText = std::string_view(kept).substr(0, kept.size() - tail);
    int row = -1;
    for (size_t i = 0; i < kLevelTypeCount; ++i)
        if (sideText == std::to_string(kLevelTable[i].side)) row = int(i);
    if (row < 0) {
        why = quoted(text) + ": a board code begins with a board's side (" + sidesList() +
              "); look for a dropped, added or mistyped character";
        return std::nullopt;
    }
    std::array<uint8_t, kCodeValues> v{};
    v[0] = uint8_t(row);
    uint32_t seed = 0;
    for (size_t i = 0; i < tail; ++i) {
        v[1 + i] = uint8_t(characterValue(kept[sideText.size() + i]));
        if (i + 1 < tail) seed = (seed << 5) | v[1 + i];
    }
    if (checkValue(weightedSum(v)) != v[kCodeValues - 1]) {
        why = quoted(text) + ": the check character does not match; look for a mistyped character";
        return std::nullopt;
    }
    why.clear();
    return BoardCode{std::string(kLevelTable[size_t(row)].name), seed};
}

}  // namespace board_code

uint32_t drawBoardSeed(RandomDraw& draw) {
    return uint32_t(draw.range(0, int32_t(kBoardCodeSeeds)));
}

Board boardFromCode(const BoardCode& code, int32_t practiseLevel) {
    GameRandom draw{code.seed};
    const int32_t afterPractice =
        isPractice(practiseLevel) ? kLastPracticeLevel + 1 : practiseLevel;
    Board b = Board::make(code.levelType, afterPractice, draw, true);
    b.code = board_code::encode(code.levelType, code.seed);
    return b;
}

}  // namespace model
