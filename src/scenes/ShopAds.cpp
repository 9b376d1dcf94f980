// The wallpaper shop's advert objects: the manager and its notice, the unlocker behind the lock
// buttons of the backgrounds, the unlocks applied every frame, and the gallery's own locks.
#include <array>

#include "ads/AdManager.h"
#include "ads/Image_Unlocker.h"
#include "ads/Img.h"
#include "ads/adbd.h"
#include "platform/build.h"
#include "scenes/NoAdPopUp.h"
#include "scenes/ShopLayout.h"

namespace cin {

namespace {

// The handlers each lock button is bound to, wallpaper N at index N - 1.
constexpr std::array<void (Image_Unlocker::*)(), 20> kLockHandlers{
    &Image_Unlocker::pAd1,  &Image_Unlocker::pAd2,  &Image_Unlocker::pAd3,  &Image_Unlocker::pAd4,
    &Image_Unlocker::pAd5,  &Image_Unlocker::pAd6,  &Image_Unlocker::pAd7,  &Image_Unlocker::pAd8,
    &Image_Unlocker::pAd9,  &Image_Unlocker::pAd10, &Image_Unlocker::pAd11, &Image_Unlocker::pAd12,
    &Image_Unlocker::pAd13, &Image_Unlocker::pAd14, &Image_Unlocker::pAd15, &Image_Unlocker::pAd16,
    &Image_Unlocker::pAd17, &Image_Unlocker::pAd18, &Image_Unlocker::pAd19, &Image_Unlocker::pAd20,
};
constexpr std::array<void (Img::*)(), 16> kGalleryHandlers{
    &Img::Img_AdPlayer1,  &Img::Img_AdPlayer2,  &Img::Img_AdPlayer3,  &Img::Img_AdPlayer4,
    &Img::Img_AdPlayer5,  &Img::Img_AdPlayer6,  &Img::Img_AdPlayer7,  &Img::Img_AdPlayer8,
    &Img::Img_AdPlayer9,  &Img::Img_AdPlayer10, &Img::Img_AdPlayer11, &Img::Img_AdPlayer12,
    &Img::Img_AdPlayer13, &Img::Img_AdPlayer14, &Img::Img_AdPlayer15, &Img::Img_AdPlayer16,
};

template <class T>
void bind(Object* control, Ref<T> target, void (T::*handler)()) {
    if (auto* button = control ? control->get<Button>() : nullptr)
        button->onClick.add([target, handler] {
            if (T* t = target.get()) (t->*handler)();
        });
}

}  // namespace

void addShopAds(ShopLayout& shop) {
    Object* canvas = shop.parts.canvas;
    auto* manager = build::node("AdManager", canvas, {0, 0})->add<AdManager>();
    manager->NoAdPopUp = addNoAdPopUp(shop.parts.popups);

    auto* unlocker = build::node("Image_Unlocker", canvas, {0, 0})->add<Image_Unlocker>();
    auto* applier = build::node("adbd", canvas, {0, 0})->add<adbd>();
    for (size_t i = 0; i < shop.lockButtons.size(); ++i) {
        bind(shop.lockButtons[i], Ref<Image_Unlocker>(unlocker), kLockHandlers[i]);
        applier->_ub[i] = shop.lockButtons[i];
        applier->_tog[i] = shop.toggleObjects[i];
    }

    auto* gallery = build::node("Img", canvas, {0, 0})->add<Img>();
    gallery->Adm = manager;
    for (size_t i = 0; i < shop.imgLocks.size(); ++i) {
        bind(shop.imgLocks[i], Ref<Img>(gallery), kGalleryHandlers[i]);
        gallery->Lock[i] = shop.imgLocks[i];
        gallery->Tgl[i] = shop.imgToggles[i];
    }
}

}  // namespace cin
