// The marks follow "lockStatus", which the toggle controller keeps level with "setstatus".
#include "wallpapers/LockStatusMarks.h"

#include "model/StoreKeys.h"
#include "platform/preferences.h"
#include "wallpapers/MarkPictures.h"

void LockStatusMarks::applyMarks() {
    wallpaper_marks::apply(marks, cin::Preferences::GetInt(model::keys::kLockStatus, 0),
                           chosenPicture, otherPicture);
}
