// The game's colours: backgrounds, accents, text, tiles and the lines of found numbers.
#pragma once

#include <array>

#include "assets/ColorMath.h"
#include "platform/types.h"

namespace cin::art::colors {

// Screens: deep plum at the top to indigo at the bottom.
inline constexpr Color backgroundTop = hex(0x3A1F5C);
inline constexpr Color backgroundBottom = hex(0x1C1B4D);
inline constexpr Color background = hex(0x2B1D55);  // a flat fill between the two

// Accents, warm to cool.
inline constexpr Color coral = hex(0xFF6F61);
inline constexpr Color amber = hex(0xFFB547);
inline constexpr Color teal = hex(0x2EC4B6);
inline constexpr Color sky = hex(0x5AA9F0);
inline constexpr Color lavender = hex(0xB39DEB);
inline constexpr Color rose = hex(0xF78FB3);
inline constexpr Color mint = hex(0x7BD389);

// Controls (the button pictures are white and take these tints).
inline constexpr Color buttonPrimary = coral;
inline constexpr Color buttonSecondary = teal;
inline constexpr Color buttonAccent = amber;
inline constexpr Color buttonDisabled = hex(0x8A84A3);
inline constexpr Color iconOnButton = hex(0xFFFFFF);

// Text.
inline constexpr Color textLight = hex(0xFFF7EC);         // on dark backgrounds
inline constexpr Color textDark = hex(0x2A1E3F);          // on cream panels and tiles
inline constexpr Color textMuted = hex(0x8E83A8);         // secondary lines, found list entries
inline constexpr Color textOnAccent = hex(0xFFFFFF);      // on coral, teal and amber buttons
inline constexpr Color textFound = hex(0x2A1E3F, 0.35f);  // a found list entry, faded

// Board.
inline constexpr Color tile = hex(0xFFF4E0);  // tint for the white tile picture
inline constexpr Color tileDigit = hex(0x2A1E3F);
inline constexpr Color tileSelected = hex(0xFFD58A);  // tile under the dragging finger
inline constexpr Color boardBack = hex(0x1E1640, 0.55f);
inline constexpr Color panel = hex(0xFFF6E8);
inline constexpr Color overlay = hex(0x120B24, 0.6f);  // dims the screen behind a popup

// The line that follows the finger while dragging, and the hint line.
inline constexpr Color selectionLine = hex(0xFFB547, 0.6f);
inline constexpr Color hintLine = hex(0xFF6F61, 0.65f);

// Lines of found numbers in order, from the Okabe-Ito and Paul Tol palettes: chosen so each
// pair stays apart (CIELAB distance) over a tile with normal sight, deuteranopia and
// protanopia alike, and dark digits keep a 4.5:1 contrast under every line.
inline constexpr float foundLineAlpha = 0.62f;
inline constexpr std::array<Color, 9> foundLineColors = {
    hex(0x0077BB, foundLineAlpha),  // blue
    hex(0xE69F00, foundLineAlpha),  // orange
    hex(0x117733, foundLineAlpha),  // green
    hex(0xEE6677, foundLineAlpha),  // rose
    hex(0x56B4E9, foundLineAlpha),  // sky blue
    hex(0xCCBB44, foundLineAlpha),  // olive yellow
    hex(0xAA3377, foundLineAlpha),  // purple
    hex(0xD55E00, foundLineAlpha),  // vermillion
    hex(0xBBBBBB, foundLineAlpha),  // grey
};

}  // namespace cin::art::colors
