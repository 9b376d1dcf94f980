// The level-type buttons and the move to the game screen.
#include "menus/LevelManager.h"

#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene.h"

void LevelManager::onStart() {
    for (auto& b : levelbtn)
        if (cin::Button* button = b.get()) button->onClick.add([this] { LevelSelect(); });
}

void LevelManager::LevelSelect() {
    StartGame();
}

void LevelManager::StartGame() {
    // The pressed button is the selected control while its click is handled.
    cin::Object* pressed = cin::ui::selected();
    if (!pressed) return;
    cin::Preferences::SetString("LevelType", pressed->name());
    cin::scene::load("MainScene");
}
