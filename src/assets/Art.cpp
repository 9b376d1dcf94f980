// The cached getters of Art.h: each picture is drawn on first request, then shared.
#include "assets/Art.h"

#include "assets/Makers.h"
#include "assets/Shelf.h"

namespace cin::art {

// Gives callers shared pictures through caches that live inside functions. A single picture names
// its maker as a template argument of once(), while numbered families keep a Shelf and pass the
// number on to their maker. Wallpapers add one more stage: their shelf entry has a name and a
// size, but its pixels wait behind a callback.
Picture roundedRect() {
    return once<make::roundedRect>();
}
// The template argument is what tells these getters apart; a copied getter that keeps the old
// maker would return the old picture.
Picture roundedRectOutline() {
    return once<make::roundedRectOutline>();
}
Picture circle() {
    return once<make::circle>();
}
Picture softShadow() {
    return once<make::softShadow>();
}
Picture tile() {
    return once<make::tile>();
}
Picture tileShadow() {
    return once<make::tileShadow>();
}
Picture panel() {
    return once<make::panel>();
}
Picture boardFrame() {
    return once<make::boardFrame>();
}
Picture backgroundGradient() {
    return once<make::backgroundGradient>();
}
Picture logoBadge() {
    return once<make::logoBadge>();
}
Picture lockIcon() {
    return once<make::lockIcon>();
}
Picture checkMark() {
    return once<make::checkMark>();
}
Picture checkMarkEmpty() {
    return once<make::checkMarkEmpty>();
}
Picture playIcon() {
    return once<make::playIcon>();
}
Picture starIcon() {
    return once<make::starIcon>();
}
Picture shareIcon() {
    return once<make::shareIcon>();
}
Picture homeIcon() {
    return once<make::homeIcon>();
}
Picture backIcon() {
    return once<make::backIcon>();
}
Picture shopIcon() {
    return once<make::shopIcon>();
}
Picture hintIcon() {
    return once<make::hintIcon>();
}
Picture soundOnIcon() {
    return once<make::soundOnIcon>();
}
Picture soundOffIcon() {
    return once<make::soundOffIcon>();
}
Picture settingsIcon() {
    return once<make::settingsIcon>();
}
Picture questionIcon() {
    return once<make::questionIcon>();
}
Picture clearIcon() {
    return once<make::clearIcon>();
}
Picture closeIcon() {
    return once<make::closeIcon>();
}
Picture nextIcon() {
    return once<make::nextIcon>();
}
Picture socialIcon() {
    return once<make::socialIcon>();
}
Picture trophyIcon() {
    return once<make::trophyIcon>();
}
Picture adIcon() {
    return once<make::adIcon>();
}
Picture placeholderIcon() {
    return once<make::placeholderIcon>();
}

Picture button(ButtonShape shape) {
    static Shelf<Picture, 3> shelf;
    // The shape is shifted up by one for the shelf and back down for the maker, so shape 0 is
    // stored as number 1. The two shifts must stay matched.
    return shelf.get(static_cast<int>(shape) + 1,
                     [](int n) { return make::button(static_cast<ButtonShape>(n - 1)); });
}

namespace {
// A wallpaper whose pixels are painted the first time it is drawn: every screen holds all
// twenty of its set for its background, but shows at most one.
Picture deferredWallpaper(const std::string& name, Picture (*paint)(int), int n) {
    auto p = std::make_shared<PictureData>();
    // The prefix keeps the two sets apart: number 7 becomes "wallpaper20_7" or "wallpaper16_7".
    p->name = name + std::to_string(n);
    // The size is known before painting. It must agree with what the painter makes, because only
    // the pixels are taken from the painted picture.
    p->width = kWallpaperWidth;
    p->height = kWallpaperHeight;
    // Captures by value, since the callback runs after this function has returned and references
    // to its parameters would dangle.
    p->deferred = std::make_shared<DeferredPixels>([paint, n] { return paint(n)->rgba; });
    return p;
}
}  // namespace

Picture wallpaper20(int n) {
    static Shelf<Picture, kWallpapers20> shelf;
    return shelf.get(n,
                     [](int k) { return deferredWallpaper("wallpaper20_", make::wallpaper20, k); });
}

Picture wallpaper16(int n) {
    // A shelf of its own, so number 3 here is not number 3 of the other set.
    static Shelf<Picture, kWallpapers16> shelf;
    return shelf.get(n,
                     [](int k) { return deferredWallpaper("wallpaper16_", make::wallpaper16, k); });
}

Picture gameIcon(int n) {
    static Shelf<Picture, kGameIcons> shelf;
    // Icons are not deferred: the maker itself is passed, and it receives n unchanged.
    return shelf.get(n, make::gameIcon);
}

}  // namespace cin::art
