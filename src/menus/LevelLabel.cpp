// The level label of the game screen.
#include "menus/LevelLabel.h"

#include "model/StoreMapping.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// Rereads the caption from the store on every update, but writes it to the label only through
// showLevel, at creation and again at start.
cin::Ref<LevelLabel> LevelLabel::current;

void LevelLabel::onCreate() {
    readLevel();
    showLevel();
}

void LevelLabel::onStart() {
    cin::scene::keepSingle(current, this);
    showLevel();
}

void LevelLabel::onUpdate() {
    readLevel();
}

void LevelLabel::readLevel() {
    levelCaption = std::to_string(model::store::chosenCounter(game_store::preferences()));
}

void LevelLabel::showLevel() {
    if (cin::Text* t = levelText.get()) t->text = levelCaption;
}

// Only the caption changes here; the visible text waits for a showLevel call.
void LevelLabel::rereadLevel() {
    readLevel();
}
