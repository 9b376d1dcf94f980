// What a screen builder hands the builders of shared pieces (backgrounds, menus, adverts).
#pragma once

#include "platform/object.h"

class GameManager;
class Navigation;

namespace cin {

struct ScreenParts {
    Object* canvas = nullptr;      // the screen's main canvas
    Object* popups = nullptr;      // a canvas drawn above the main one (and above lines)
    Object* background = nullptr;  // the image control that shows the chosen wallpaper
    Object* topBar = nullptr;      // a strip at the top for navigation controls (may be null)
};

// Puts the chosen wallpaper of the twenty-wallpaper set on `parts.background`.
void addBackground(ScreenParts& parts);
// The game screen's menus, sound, review and level-label objects.
void addGameScreenMenus(ScreenParts& parts, GameManager* gm);
// The game screen's advert manager and its not-ready popup.
void addGameScreenAds(ScreenParts& parts, GameManager* gm);
// The back key of screens 2 and 4 (to the start screen) and, when the screen has a top bar,
// a home button at its left end.
Navigation* addNavigation(ScreenParts& parts);
// The music player, kept across screens (a screen that brings a second one drops it).
void addMusicPlayer(ScreenParts& parts);
// Keeps the top bar's round buttons of a screen in the phone's column (look::kDesign) at least
// a fingertip across however short the window makes the column, with an arrangement of its own.
void keepTopButtonsPressable(ScreenParts& parts);

}  // namespace cin
