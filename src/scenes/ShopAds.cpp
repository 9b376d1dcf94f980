// The wallpaper shop's advert unlockers, bound to the shop's lock controls.
#include "scenes/ShopLayout.h"

namespace cin {

void addShopAds(ShopLayout&) {}

}  // namespace cin
