// The twenty-wallpaper set's pending requests and the unlocks they earn.
#include "ads/Image_Unlocker.h"

#include "ads/AdManager.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "wallpapers/WallpaperKeys.h"

// ask(n) raises its flag before PAD() asks for the advert, and the flags then wait for desB() to
// store them or nads() to clear them.
cin::Ref<Image_Unlocker> Image_Unlocker::IMU;

void Image_Unlocker::onStart() {
    cin::scene::keepSingle(IMU, this);
}

void Image_Unlocker::ask(int n) {
    ad_[n - 1] = true;
    PAD();
}

void Image_Unlocker::PAD() {
    if (AdManager* manager = AdManager::adm.get()) manager->Shop();
}

void Image_Unlocker::desB() {
    static const auto keys = wallpaper_keys::numbered<20>("lockbutton_");
    for (size_t i = 0; i < ad_.size(); ++i) {
        if (!ad_[i]) continue;
        // A request for wallpaper 5 raised index 4, which stores lockbutton_5.
        cin::Preferences::SetInt(keys[i], 1);
        ad_[i] = false;
    }
}

void Image_Unlocker::nads() {
    ad_.fill(false);
}
