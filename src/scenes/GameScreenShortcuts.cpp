// Building the game screen's shortcuts: a canvas in front of the popups holds the pause cover,
// the new-board question and the two panels; the clock sits in the middle of the top bar.
#include "scenes/GameScreenShortcuts.h"

#include "menus/ConfirmPopup.h"
#include "menus/KeyPanel.h"
#include "menus/KeyboardFocus.h"
#include "platform/build.h"
#include "puzzle/GameManager.h"
#include "puzzle/GameShortcuts.h"
#include "puzzle/PauseCover.h"
#include "puzzle/PlayClock.h"
#include "scenes/InfoPanels.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Opaque: nothing of the board shows through while paused.
constexpr Color kCover{0.10f, 0.07f, 0.22f, 1};

PauseCover* pauseCover(Object* panels, GameManager* gm) {
    Object* cover = build::backdrop(PauseCover::kName, panels, nullptr, kCover);
    Object* title =
        build::label("PausedTitle", cover, "Paused", 110, colors::textLight, {900, 160}, {0, 80});
    title->get<Text>()->bold = true;
    build::label("PausedNote", cover, "P, Space or a click goes on", 48, colors::amber, {900, 80},
                 {0, -60});
    PauseCover* p = PauseCover::addTo(cover, gm);
    Ref<PauseCover> ref = p;
    cover->add<Button>()->onClick.add([ref] {
        if (ref) ref->resume();
    });
    return p;
}

ConfirmPopup* newBoardQuestion(Object* panels, GameManager* gm) {
    Object* popup = build::node("NewBoardPopup", panels, panels->rect.size);
    popup->rect.stretch = true;
    look::dimmer("NewBoardDim", popup);
    Object* card = look::card("NewBoardCard", popup, {860, 600}, {0, 0});
    build::label("NewBoardTitle", card, "Start a new board?", 64, colors::textDark, {760, 100},
                 {0, 170})
        ->get<Text>()
        ->bold = true;
    build::label("NewBoardNote", card, "The numbers found here are left behind.", 40,
                 colors::textMuted, {760, 80}, {0, 60});
    Ref<GameManager> gmRef = gm;
    ConfirmPopup* question = ConfirmPopup::addTo(popup, [gmRef] {
        if (gmRef) gmRef->nextBoard();
    });
    Ref<ConfirmPopup> ref = question;
    // Keep comes first in the keyboard's reading order.
    look::textButton("KeepBoardButton", card, {340, 130}, {-190, -160}, "Keep", 52,
                     colors::buttonSecondary, [ref] {
                         if (ref) ref->keep();
                     });
    look::textButton("NewBoardButton", card, {340, 130}, {190, -160}, "New board", 52,
                     colors::buttonPrimary, [ref] {
                         if (ref) ref->confirm();
                     });
    return question;
}

void panelKey(Object* panels, const char* name, Object* panel, Key key, bool ctrl) {
    auto* k = build::node(name, panels, {0, 0})->add<KeyPanel>();
    k->panel = panel;
    k->key = key;
    k->ctrl = ctrl;
}

}  // namespace

void addGameScreenShortcuts(ScreenParts& parts, GameManager* gm) {
    Object* panels = look::fittedCanvas("GamePanels", 2);
    gm->newBoardConfirm = newBoardQuestion(panels, gm);
    panelKey(panels, "HelpKey", helpPanel(panels), Key::F1, false);
    panelKey(panels, "ShortcutsKey", shortcutsPanel(panels), Key::Slash, true);
    auto* shortcuts = build::node("GameShortcuts", panels, {0, 0})->add<GameShortcuts>();
    shortcuts->gm = gm;
    // Last, so that the cover is in front of everything else when it shows.
    shortcuts->pause = pauseCover(panels, gm);

    if (Object* bar = parts.topBar) {
        Object* clock = build::label(PlayClock::kName, bar, "0:00", 44, colors::textLight,
                                     {220, bar->rect.size.y}, {0, 0});
        clock->get<Text>()->bold = true;
        auto* c = clock->add<PlayClock>();
        c->gm = gm;
        c->text = clock->get<Text>();
    }
}

}  // namespace cin
