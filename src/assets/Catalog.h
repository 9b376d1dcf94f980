// A list of every generated picture and sound, for the art preview and the asset tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/picture.h"

namespace cin::art {

// What the game gets (`shared`, cached) and a fresh drawing of the same thing (`draw`).
template <class T>
struct Recipe {
    std::string name;
    std::function<T()> shared;
    std::function<T()> draw;
};

using PictureRecipe = Recipe<Picture>;
using ClipRecipe = Recipe<AudioClip>;

// Every picture, in a stable order: shapes, icons, wallpapers, promotion icons.
const std::vector<PictureRecipe>& pictureCatalog();
// Every sound clip.
const std::vector<ClipRecipe>& clipCatalog();

// Makes every picture and clip that is not made yet, on `threads` threads (the caller's
// included; 0 = one per processor, at most 8). Safe to run beside the getters on another
// thread: a getter asking for something being made waits for it. Wallpapers only get their
// place here; their pixels are painted when first drawn.
void prepareAll(unsigned threads = 0);

}  // namespace cin::art
