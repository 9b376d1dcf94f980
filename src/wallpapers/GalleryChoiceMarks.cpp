// The marks follow "imgKey".
#include "wallpapers/GalleryChoiceMarks.h"

#include "platform/preferences.h"
#include "wallpapers/MarkPictures.h"

// Rereads the store on each call, so a changed number shows by the next frame.
void GalleryChoiceMarks::applyMarks() {
    wallpaper_marks::apply(marks, cin::Preferences::GetInt("imgKey", 0), chosenPicture,
                           otherPicture);
}
