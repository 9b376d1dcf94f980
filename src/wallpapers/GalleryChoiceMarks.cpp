// The marks follow "imgKey".
#include "wallpapers/GalleryChoiceMarks.h"

#include "model/StoreKeys.h"
#include "platform/preferences.h"
#include "wallpapers/MarkPictures.h"

// Passes the stored number to the shared marking helper; an absent key reads as 0 and marks none.
void GalleryChoiceMarks::applyMarks() {
    wallpaper_marks::apply(marks, cin::Preferences::GetInt(model::keys::kImgKey, 0), chosenPicture,
                           otherPicture);
}
