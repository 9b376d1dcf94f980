// Every picture of the game, drawn in code on first use and shared from then on.
//
// Each getter returns the same picture on every call. Pictures described as white are meant
// to be tinted by the control colour (the engine multiplies picture colour by it).
#pragma once

#include "assets/Palette.h"
#include "platform/picture.h"

namespace cin::art {

inline constexpr int kWallpapers20 = 20;  // wallpapers of the first shop set
inline constexpr int kWallpapers16 = 16;  // wallpapers of the second shop set
inline constexpr int kWallpaperWidth = 360;
inline constexpr int kWallpaperHeight = 640;
inline constexpr int kGameIcons = 12;  // sample icons for the promotion feed

// --- Shapes (white unless said otherwise) ---
Picture roundedRect();         // 96 x 96, corner radius 28, nine-slice border 32
Picture roundedRectOutline();  // the same outline, 6 px stroke, nine-slice border 32
Picture circle();              // 128 x 128 disc
Picture softShadow();          // 128 x 128 black blurred rounded square, nine-slice border 48
Picture tile();                // 128 x 128 board tile: bright face over a darker lower lip
Picture tileShadow();          // 128 x 128 soft shadow to lay under a tile
Picture panel();               // 192 x 192 popup panel, cream with a soft border, nine-slice 64
Picture boardFrame();          // 192 x 192 frame behind the board, nine-slice 64, translucent

enum class ButtonShape {
    Pill,     // 256 x 96, nine-slice border 48, 44, 48, 48: wide text buttons
    Rounded,  // 160 x 160 rounded square, nine-slice border 56: icon buttons
    Round,    // 160 x 160 disc: small round icon buttons
};
// A glossy button face: a lighter top band, a darker lip at the bottom and a soft shadow.
Picture button(ButtonShape shape = ButtonShape::Pill);

Picture backgroundGradient();  // 360 x 640 default screen background, plum to indigo with bokeh
Picture logoBadge();           // 256 x 256 start-screen emblem of digit tiles, in colour

// --- Icons: 128 x 128, white on transparent ---
Picture lockIcon();
Picture checkMark();       // a bold tick
Picture checkMarkEmpty();  // the ring of an unselected choice
Picture playIcon();
Picture starIcon();
Picture shareIcon();
Picture homeIcon();
Picture backIcon();
Picture shopIcon();  // shopping bag
Picture hintIcon();  // light bulb
Picture soundOnIcon();
Picture soundOffIcon();
Picture settingsIcon();  // gear
Picture questionIcon();
Picture clearIcon();  // eraser
Picture closeIcon();
Picture nextIcon();
Picture socialIcon();  // two people
Picture trophyIcon();
Picture adIcon();  // a little screen with a play sign: "watch a video"

// --- Wallpapers: 360 x 640, in colour ---
// Wallpaper n (1 to kWallpapers20) of the first set, skies and landscapes, named
// "wallpaper20_<n>"; nullptr for any other n.
Picture wallpaper20(int n);
// Wallpaper n (1 to kWallpapers16) of the second set, patterns, named "wallpaper16_<n>";
// nullptr for any other n.
Picture wallpaper16(int n);

// --- Promotion ---
// A 192 x 192 app-style icon n (1 to kGameIcons) for sample feed entries; nullptr otherwise.
Picture gameIcon(int n);
// 192 x 192 stand-in shown while a promoted game's icon downloads.
Picture placeholderIcon();

}  // namespace cin::art
