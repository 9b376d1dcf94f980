// The marks follow "lockStatus", which the toggle controller keeps level with "setstatus".
#include "wallpapers/CheckmarkImage.h"

#include "platform/preferences.h"
#include "wallpapers/MarkPictures.h"

void CheckmarkImage::Active1() {
    wallpaper_marks::apply(objj, cin::Preferences::GetInt("lockStatus", 0), status, status2);
}
