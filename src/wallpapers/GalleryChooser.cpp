// The sixteen-wallpaper chooser follows "bgTemp" and the lock keys, and stores confirmed presses.
#include "wallpapers/GalleryChooser.h"

#include "model/StoreKeys.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "platform/web.h"
#include "wallpapers/WallpaperKeys.h"

using cin::Preferences;

namespace {
// Shows the stored wallpaper and stores a newly confirmed one, with the store as the link between
// the two. A press records the button's tag and may write the choice; the next frame's update
// reads it back and changes the picture.
const std::array<std::string, 16>& lockKeys() {
    static const auto keys = wallpaper_keys::numbered<16>(model::keys::lockKey);
    return keys;
}
}  // namespace

void GalleryChooser::onStart() {
    applyChoice();
}

void GalleryChooser::onUpdate() {
    applyChoice();
    applyLockKeys();
}

// Works one way only: nothing in this class shows a lock button again.
void GalleryChooser::unlockShown(int index) {
    if (cin::Object* lock = lockButtons[index].get()) lock->setActive(false);
    if (cin::Object* toggle = toggleObjects[index].get()) toggle->setActive(true);
}

void GalleryChooser::applyChoice() {
    // Nothing below writes the store, so one read serves all sixteen tests.
    const int chosen = Preferences::GetInt(model::keys::kBgTemp, 0);
    // 0, the value for an absent key, leaves picture and locks as they are.
    if (chosen < 1 || chosen > 16) return;
    if (auto* image = object()->get<cin::Image>()) image->picture = wallpapers[chosen - 1];
    unlockShown(chosen - 1);
}

void GalleryChooser::applyLockKeys() {
    for (int i = 0; i < 16; ++i)
        if (Preferences::GetInt(lockKeys()[i], 0) == 1) unlockShown(i);
}

void GalleryChooser::onWallpaperPressed() {
    cin::Object* pressed = cin::ui::selected();
    if (!pressed) return;
    pressedTag = pressed->tag();
    // The tag is kept before this test, so confirmLastPress can still complete a press made
    // offline.
    if (!cin::web::networkReachable()) return;
    confirmChoice(false);
}

void GalleryChooser::confirmLastPress() {
    confirmChoice(true);
}

void GalleryChooser::confirmChoice(bool greet) {
    if (!pressedTag) return;
    const auto& words = wallpaper_keys::tagWords();
    for (int n = 1; n <= 16; ++n) {
        const std::string& word = words[n - 1];
        // Wallpaper 2 needs the tag "two" and "twot" under the button key. The words differ, so at
        // most one number matches.
        if (*pressedTag != word || Preferences::GetString(model::keys::kBtn) != word + "t")
            continue;
        if (greet && n == 1) cin::log::write("Hello ");
        Preferences::SetInt(model::keys::kBgTemp, n);
    }
}
