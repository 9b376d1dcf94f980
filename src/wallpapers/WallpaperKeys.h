// Names of the numbered preference keys and tag words of the wallpaper sets, made once.
#pragma once

#include <array>
#include <string>

namespace wallpaper_keys {

// "<prefix>1" … "<prefix><Count>" at index 0 … Count - 1, built once per prefix.
template <int Count>
std::array<std::string, Count> numbered(const char* prefix) {
    std::array<std::string, Count> keys;
    for (int n = 1; n <= Count; ++n) keys[n - 1] = prefix + std::to_string(n);
    return keys;
}

// The tag words of the sixteen-wallpaper set's buttons: "one" for wallpaper 1 … "sixteen".
inline const std::array<std::string, 16>& tagWords() {
    static const std::array<std::string, 16> words{
        "one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
        "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
    return words;
}

}  // namespace wallpaper_keys
