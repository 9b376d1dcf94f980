// The level-type buttons and the move to the game screen.
#include "menus/LevelTypeButtons.h"

#include "model/StoreMapping.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "state/GameStore.h"

void LevelTypeButtons::onStart() {
    for (auto& b : levelButtons)
        if (cin::Button* button = b.get()) button->onClick.add([this] { chooseLevelType(); });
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
