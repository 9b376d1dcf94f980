// The level-type buttons and the move to the game screen.
#include "menus/LevelTypeButtons.h"

#include "model/StoreMapping.h"
#include "platform/build.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "state/GameStore.h"

void LevelTypeButtons::onStart() {
    const auto inProgress = model::store::levelTypesInProgress(game_store::preferences());
    for (auto& b : levelButtons) {
        cin::Button* button = b.get();
        if (!button) continue;
        button->onClick.add([this] { chooseLevelType(); });
        cin::Object* card = button->object();
        const int index = model::levelTypeIndex(card->name());
        if (index < 0 || !inProgress[size_t(index)]) continue;
        // On the mood's line, clear of the mood and of the counter's badge on the right.
        cin::Object* mark = cin::build::label(markName(card->name()), card, "In progress", 36,
                                              markColor, {240, 56}, {85, -52});
        mark->get<cin::Text>()->bold = true;
    }
}

void LevelTypeButtons::chooseLevelType() {
    startGame();
}

void LevelTypeButtons::startGame() {
    // The pressed button is the selected control while its click is handled.
    cin::Object* pressed = cin::ui::selected();
    if (!pressed) return;
    model::store::chooseLevelType(game_store::preferences(), pressed->name());
    cin::scene::load("MainScene");
}
