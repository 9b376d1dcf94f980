// Reads a pasted code and opens the board it names, or says why it is refused.
#include "menus/CodeEntry.h"

#include <string>

#include "model/BoardCode.h"
#include "model/StoreMapping.h"
#include "platform/clipboard.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// The panel starts hidden, and open() resets the message so an earlier refusal does not linger.
// Pasting either stores the decoded board as the next one and loads the game screen, or leaves the
// panel open with a reason.
void CodeEntry::onStart() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}

void CodeEntry::open() {
    if (cin::Text* t = message.get()) t->text = kHowTo;
    if (cin::Object* p = panel.get()) p->setActive(true);
}

void CodeEntry::close() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}

void CodeEntry::pasteCode() {
    std::string why;
    const std::string pasted = cin::clipboard::text();
    // Empty text skips the decoder, so `why` stays empty and the message below supplies its own
    // wording.
    const std::optional<model::BoardCode> code =
        pasted.empty() ? std::nullopt : model::board_code::decode(pasted, why);
    if (!code) {
        if (cin::Text* t = message.get())
            t->text = pasted.empty() ? "The clipboard holds no text." : why;
        return;
    }
    model::store::chooseNextBoard(game_store::preferences(), *code);
    cin::scene::load("MainScene");
}
