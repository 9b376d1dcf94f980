// The not-ready notice: a dimmed screen, a card with a video sign, a short message and "OK".
#include "scenes/NoAdPopUp.h"

#include <cmath>

#include "assets/Art.h"
#include "menus/ClosesOnEscape.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace colors = art::colors;

// Builds a hidden notice from a dimmer, a card and its contents, with every length multiplied by
// one factor so that it keeps its proportions on a canvas of another resolution. The OK button and
// the escape key share one hide function, which only deactivates the root, so the same notice can
// be activated again.
Object* addNoAdPopUp(Object* popups) {
    // Sized in the menus' design units, scaled to the canvas it is put on.
    const auto* scaler = popups->get<CanvasScaler>();
    // A canvas with a reference width of 720 gives u = 0.667, turning font size 64 into 43 after
    // rounding; without a scaler the design sizes apply unchanged.
    const float u = scaler ? scaler->referenceResolution.x / look::kDesign.x : 1.0f;
    auto font = [u](float size) { return int(std::lround(size * u)); };

    Object* root = look::dimmer("NoAdPopUp", popups);
    Object* card = look::card("NoAdCard", root, {860 * u, 760 * u}, {});
    Object* badge = build::picture("NoAdBadge", card, {190 * u, 190 * u}, {0, 220 * u},
                                   art::circle(), colors::coral);
    badge->get<Image>()->raycastTarget = false;
    build::picture("NoAdIcon", badge, {110 * u, 110 * u}, {}, art::adIcon(), colors::iconOnButton)
        ->get<Image>()
        ->raycastTarget = false;
    build::label("NoAdTitle", card, "No video right now", font(64), colors::textDark,
                 {780 * u, 90 * u}, {0, 50 * u})
        ->get<Text>()
        ->bold = true;
    build::label("NoAdMessage", card,
                 "There is no video to watch at the moment. Please try again in a little while.",
                 font(40), colors::textMuted, {720 * u, 140 * u}, {0, -70 * u});
    // The handler keeps a reference it can test instead of a bare pointer, so it does nothing if
    // the root no longer resolves.
    const ObjectRef self = root;
    auto hide = [self] {
        if (Object* o = self.get()) o->setActive(false);
    };
    look::textButton("NoAdOkButton", card, {360 * u, 120 * u}, {0, -255 * u}, "OK", font(52),
                     colors::buttonSecondary, hide);
    closeOnEscape(root, hide);
    root->setActive(false);
    return root;
}

}  // namespace cin
