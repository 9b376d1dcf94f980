// Menu pieces that several screens carry: the navigation controls and the music player.
#include <algorithm>
#include <vector>

#include "assets/Sounds.h"
#include "menus/MusicPlayer.h"
#include "menus/Navigation.h"
#include "platform/audio.h"
#include "platform/build.h"
#include "platform/ui.h"
#include "scenes/Arrangement.h"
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

void keepTopButtonsPressable(ScreenParts& parts) {
    // Pointer guidelines ask for 44 pixels; a little more leaves room for the ring of the focus.
    constexpr float kSmallestPress = 48;
    Object* bar = parts.topBar;
    if (!bar) return;
    struct Placed {
        ObjectRef button;
        float y;  // where the layout put it
    };
    std::vector<Placed> buttons;
    for (Object* o : bar->children())
        if (o->get<Button>()) buttons.push_back({o, o->rect.localPosition.y});
    const float barHeight = bar->rect.size.y;
    addArrangement(parts.canvas)->arrange = [buttons, barHeight](Vec2 display) {
        const float fit = std::min(display.x / look::kDesign.x, display.y / look::kDesign.y);
        for (const Placed& p : buttons) {
            Object* b = p.button.get();
            if (!b || fit <= 0) continue;
            const float grow = std::max(1.0f, kSmallestPress / (b->rect.size.y * fit));
            b->rect.localScale = {grow, grow, 1};
            // A button taller than the bar hangs below it rather than off the window's top.
            const float over = std::max(0.0f, b->rect.size.y * grow - barHeight);
            b->rect.localPosition.y = p.y - over / 2;
        }
    };
}

}  // namespace cin
