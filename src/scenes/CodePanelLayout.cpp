// The "Play a code" panel: what to do, the paste control that opens the code's board, and the
// reason a pasted text is refused.
#include "scenes/CodePanelLayout.h"

#include "menus/ClosesOnEscape.h"
#include "menus/CodeEntry.h"
#include "platform/build.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace {
namespace colors = art::colors;
}  // namespace

// Builds the panel, the CodeEntry that runs it and the opening button, then wires each button to a
// CodeEntry method.
void addCodePanel(Object* canvas) {
    Object* popup = build::node("CodePanel", canvas, canvas->rect.size);
    popup->rect.stretch = true;
    look::dimmer("CodeDim", popup);
    Object* card = look::card("CodeCard", popup, {900, 620}, {0, 0});
    // The entry's node hangs from the canvas, beside the panel and not inside it, so switching the
    // panel off leaves the entry active.
    auto* entry = build::node("CodeEntry", canvas, {0, 0})->add<CodeEntry>();
    entry->panel = popup;
    // Every callback copies this Ref and tests it before use, so a press after the entry is gone
    // does nothing.
    Ref<CodeEntry> entryRef = entry;
    closeOnEscape(popup, [entryRef] {
        if (entryRef) entryRef->close();
    });

    build::label("CodeTitle", card, "Play a code", 60, colors::textDark, {800, 90}, {0, 220})
        ->get<Text>()
        ->bold = true;
    // Starts as the instructions; the entry holds the same Text, so it can put another message in
    // their place.
    entry->message = build::label("CodeMessage", card, CodeEntry::kHowTo, 34, colors::textMuted,
                                  {800, 150}, {0, 80})
                         ->get<Text>();
    look::textButton("PasteCodeButton", card, {440, 110}, {0, -80}, "Paste a code", 48,
                     colors::buttonPrimary, [entryRef] {
                         if (entryRef) entryRef->pasteCode();
                     });
    look::textButton("CodeClose", card, {440, 100}, {0, -220}, "Close", 48, colors::buttonSecondary,
                     [entryRef] {
                         if (entryRef) entryRef->close();
                     });

    Object* open = look::textButton("CodeButton", canvas, {310, 110}, {350, 0}, "Play a code", 44,
                                    colors::buttonAccent, [entryRef] {
                                        if (entryRef) entryRef->open();
                                    });
    // EdgeAnchor rewrites y every frame, so the 0 given above is only a placeholder while x stays
    // 350. An inset of 150 keeps the button's lower edge 150 units above the canvas's bottom.
    open->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    open->get<EdgeAnchor>()->inset = 150;
    // Drawn over everything else on the screen.
    popup->setSiblingIndex(int(canvas->childCount()) - 1);
}

}  // namespace cin
