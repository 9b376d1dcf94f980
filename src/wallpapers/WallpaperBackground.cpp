// The background follows "toggleOn": at screen start everywhere, every frame in the shop.
#include "wallpapers/WallpaperBackground.h"

#include "model/StoreKeys.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene.h"

namespace {
// Sets the background picture from the stored number and sizes it to fill its parent. The picture
// goes first, because cover() takes the shape from it; cover() then runs every frame to follow
// window changes.
constexpr int kShopScreen = 4;
}

void WallpaperBackground::onStart() {
    applyStoredWallpaper();
    cover();
}

void WallpaperBackground::onUpdate() {
    if (cin::scene::activeIndex() == kShopScreen) applyStoredWallpaper();
    // After the frame's layout, which has sized the screen for a new window.
    cover();
}

void WallpaperBackground::cover() {
    cin::Image* st = image.get();
    // Both sizes are divided by below, so zero sides must stop here.
    if (!st || !st->picture || st->picture->width <= 0 || st->picture->height <= 0) return;
    cin::Object* o = st->object();
    cin::Object* parent = o->parent();
    if (!parent || parent->rect.size.x <= 0 || parent->rect.size.y <= 0) return;
    const cin::Vec2 room = parent->rect.size;
    const float shape = float(st->picture->width) / float(st->picture->height);
    // A room of 1600 x 900 and a square picture give 1600 x 1600: the width fits and 700 of the
    // height overhangs.
    const cin::Vec2 size = room.x / room.y > shape ? cin::Vec2{room.x, room.x / shape}
                                                   : cin::Vec2{room.y * shape, room.y};
    // Leaves the rectangle untouched on frames where nothing changed.
    if (!o->rect.stretch && o->rect.size == size) return;
    o->rect.stretch = false;
    o->rect.size = size;
    o->rect.localPosition = {0, 0, 0};
}

void WallpaperBackground::applyStoredWallpaper() {
    const int n = cin::Preferences::GetInt(model::keys::kToggleOn, 0);
    if (n < 1 || n > 20) return;
    if (cin::Image* st = image.get()) st->picture = wallpapers[n - 1];
}
