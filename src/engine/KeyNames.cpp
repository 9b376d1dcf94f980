// The names of the keys, as scenario files and logs write them.
#include <array>
#include <utility>

#include "platform/input.h"

namespace cin {

namespace {
// The stated size has to follow the rows: too many rows do not compile, and too few leave blank
// entries with an empty name. The views refer to string literals, so what keyName returns stays
// valid for the whole run.
constexpr std::array<std::pair<Key, std::string_view>, 41> kNames{{
    {Key::Escape, "escape"},
    {Key::Return, "return"},
    {Key::Space, "space"},
    {Key::Tab, "tab"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::UpLeft, "up-left"},
    {Key::UpRight, "up-right"},
    {Key::DownLeft, "down-left"},
    {Key::DownRight, "down-right"},
    {Key::F11, "f11"},
    {Key::A, "a"},
    {Key::B, "b"},
    {Key::C, "c"},
    {Key::D, "d"},
    {Key::E, "e"},
    {Key::F, "f"},
    {Key::G, "g"},
    {Key::H, "h"},
    {Key::I, "i"},
    {Key::J, "j"},
    {Key::K, "k"},
    {Key::L, "l"},
    {Key::M, "m"},
    {Key::N, "n"},
    {Key::O, "o"},
    {Key::P, "p"},
    {Key::Q, "q"},
    {Key::R, "r"},
    {Key::S, "s"},
    {Key::T, "t"},
    {Key::U, "u"},
    {Key::V, "v"},
    {Key::W, "w"},
    {Key::X, "x"},
    {Key::Y, "y"},
    {Key::Z, "z"},
    {Key::F1, "f1"},
    {Key::Slash, "slash"},
}};
}  // namespace

std::string_view keyName(Key k) {
    for (const auto& [key, name] : kNames)
        if (key == k) return name;
    // This word is not in the table, so it does not convert back: keyNamed("other") finds nothing.
    return "other";
}

std::optional<Key> keyNamed(std::string_view name) {
    // Two extra spellings are accepted on reading only. "back" gives Key::Escape, which keyName
    // writes as "escape". Matching is exact, including case.
    if (name == "back") return Key::Escape;
    if (name == "enter") return Key::Return;
    for (const auto& [key, keyName] : kNames)
        if (keyName == name) return key;
    return std::nullopt;
}

}  // namespace cin
