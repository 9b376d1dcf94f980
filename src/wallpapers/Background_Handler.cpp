// The background follows "toggleOn": at screen start everywhere, every frame in the shop.
#include "wallpapers/Background_Handler.h"

#include "platform/preferences.h"
#include "platform/scene.h"

namespace {
constexpr int kShopScreen = 4;
}

void Background_Handler::onStart() {
    StartSceneBG();
}

void Background_Handler::onUpdate() {
    if (cin::scene::activeIndex() == kShopScreen) StartSceneBG();
}

void Background_Handler::StartSceneBG() {
    const int n = cin::Preferences::GetInt("toggleOn", 0);
    if (n < 1 || n > 20) return;
    if (cin::Image* st = St.get()) st->picture = Wallpaper[n - 1];
}
