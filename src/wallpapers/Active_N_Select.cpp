// The marks follow "imgKey".
#include "wallpapers/Active_N_Select.h"

#include "platform/preferences.h"
#include "wallpapers/MarkPictures.h"

// Stored 3 puts `active` on index 2; an absent key gives every mark `Select`.
void Active_N_Select::SelectNActive() {
    wallpaper_marks::apply(CheckMkImage_, cin::Preferences::GetInt("imgKey", 0), active, Select);
}
