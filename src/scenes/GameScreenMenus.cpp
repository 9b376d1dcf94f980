// The game screen's menu objects: the back button and back key, the level badge in the top
// bar, the effect player and the review prompt.
#include "assets/Sounds.h"
#include "menus/EffectPlayer.h"
#include "menus/KeyboardFocus.h"
#include "menus/LevelLabel.h"
#include "menus/Navigation.h"
#include "menus/ReviewPrompt.h"
#include "platform/build.h"
#include "puzzle/GameManager.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"
#include "scenes/ScreenParts.h"

namespace cin {

namespace {

namespace colors = art::colors;

// The level badge at the right end of the top bar: a trophy beside the level the player is
// on in the level type being played.
Text* levelBadge(Object* bar) {
    const float h = bar->rect.size.y;
    const Vec2 size{h * 1.6f, h * 0.72f};
    Object* badge =
        build::picture("LevelBadge", bar, size, {bar->rect.size.x / 2 - size.x * 0.62f, 0},
                       art::roundedRect(), {1, 1, 1, 0.92f});
    badge->get<Image>()->raycastTarget = false;
    Object* trophy =
        build::picture("LevelTrophy", badge, {size.y * 0.7f, size.y * 0.7f},
                       {-size.x / 2 + size.y * 0.55f, 0}, art::trophyIcon(), colors::amber);
    trophy->get<Image>()->raycastTarget = false;
    Object* number = build::label("levelText", badge, "", int(h * 0.36f), colors::textDark,
                                  {size.x - size.y, size.y}, {size.y * 0.4f, 0});
    number->get<Text>()->bold = true;
    return number->get<Text>();
}

}  // namespace

void addGameScreenMenus(ScreenParts& parts, GameManager* gm) {
    Object* bar = parts.topBar;
    if (!bar) {
        bar = build::node("LevelBar", parts.canvas, {look::kDesign.x, 180});
        bar->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Top;
    }
    auto* nav = build::node("Navigation", parts.canvas, {0, 0})->add<Navigation>();
    const float side = bar->rect.size.y * 0.7f;
    look::iconButton("BackButton", bar, side, {-bar->rect.size.x / 2 + side * 0.8f, 0},
                     art::ButtonShape::Round, art::backIcon(), colors::buttonSecondary,
                     [nav] { nav->goToLevelScreen(); });
    auto* label = build::node("ButtonforHint", bar, {0, 0})->add<LevelLabel>();
    label->levelText = levelBadge(bar);
    // Tapping the badge brings it up to date (the counter rises when a board is complete).
    Object* badge = bar->find("LevelBadge");
    badge->get<Image>()->raycastTarget = true;
    // Only a click after the counter rose changes it: the keyboard passes it over.
    badge->add<NoKeyboardFocus>();
    auto* refresh = badge->add<Button>();
    refresh->onClick.add([label] { label->rereadLevel(); });
    refresh->onClick.add([label] { label->showLevel(); });

    Object* sfx = build::node("SfxManager", parts.canvas, {0, 0});
    auto* m = sfx->add<EffectPlayer>();
    m->source = sfx->add<AudioSource>();
    m->foundClip = sound::found();
    m->wrongClip = sound::wrong();
    m->levelCompleteClip = sound::levelComplete();
    auto* review = build::node("ReviewIAP", parts.canvas, {0, 0})->add<ReviewPrompt>();
    if (gm) {
        gm->effects = m;
        gm->reviewPrompt = review;
    }
}

}  // namespace cin
