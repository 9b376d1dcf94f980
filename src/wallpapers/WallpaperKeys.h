// The numbered preference keys of the wallpaper sets, made once, and their tag words.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace wallpaper_keys {

// key(1) … key(Count) at index 0 … Count - 1 (key is one of model::keys' numbered keys), for
// a caller that keeps them instead of building a key on every frame.
template <int Count>
std::array<std::string, Count> numbered(std::string (*key)(int)) {
    std::array<std::string, Count> keys;
    for (int n = 1; n <= Count; ++n) keys[size_t(n - 1)] = key(n);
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
