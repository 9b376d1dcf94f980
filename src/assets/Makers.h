// The picture drawers behind the cached getters of Art.h; each call draws afresh.
#pragma once

#include "assets/Art.h"

namespace cin::art::make {

Picture roundedRect();
Picture roundedRectOutline();
Picture circle();
Picture softShadow();
Picture tile();
Picture tileShadow();
Picture panel();
Picture boardFrame();
Picture button(ButtonShape shape);
Picture backgroundGradient();
Picture logoBadge();
// The same emblem painted at `side` by `side` pixels (the desktop icon's sizes).
Picture logoBadgeAt(int side);

Picture lockIcon();
Picture checkMark();
Picture checkMarkEmpty();
Picture playIcon();
Picture starIcon();
Picture shareIcon();
Picture homeIcon();
Picture backIcon();
Picture shopIcon();
Picture hintIcon();
Picture soundOnIcon();
Picture soundOffIcon();
Picture settingsIcon();
Picture questionIcon();
Picture clearIcon();
Picture closeIcon();
Picture nextIcon();
Picture socialIcon();
Picture trophyIcon();
Picture adIcon();

// n must be within its set.
Picture wallpaper20(int n);
Picture wallpaper16(int n);
Picture gameIcon(int n);
Picture placeholderIcon();

}  // namespace cin::art::make
