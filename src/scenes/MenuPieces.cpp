// Menu pieces that several screens carry: the navigation controls and the music player.
#include "assets/Sounds.h"
#include "menus/MusicPlayer.h"
#include "menus/Navigation.h"
#include "platform/audio.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"
#include "scenes/ScreenParts.h"

namespace cin {

// Supplies two independent pieces: a Navigation object under the screen's canvas, with a home
// button if there is a top bar, and a looping music source created without the canvas as its
// parent. The Navigation is returned so that callers can wire further buttons to it.
Navigation* addNavigation(ScreenParts& parts) {
    Object* o = build::node("Navigation", parts.canvas, {0, 0});
    auto* nav = o->add<Navigation>();
    if (Object* bar = parts.topBar) {
        // A bar 200 high gives a 140 button whose left edge is 42 units inside the bar.
        const float side = bar->rect.size.y * 0.7f;
        look::iconButton("HomeButton", bar, side, {-bar->rect.size.x / 2 + side * 0.8f, 0},
                         art::ButtonShape::Round, art::homeIcon(), art::colors::buttonSecondary,
                         [nav] { nav->goHome(); });
    }
    return nav;
}

void addMusicPlayer(ScreenParts&) {
    Object* o = scene::create("Music");
    o->setTag("Audio");
    auto* src = o->add<AudioSource>();
    src->clip = sound::music();
    src->loop = true;
    src->volume = 0.6f;
    o->add<MusicPlayer>();
}

}  // namespace cin
