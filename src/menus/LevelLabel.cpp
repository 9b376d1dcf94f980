// The level label of the game screen.
#include "menus/LevelLabel.h"

#include "platform/preferences.h"
#include "platform/scene.h"

// Maps the stored level type to its counter and holds the number as text in levelCaption. Reading
// and showing are separate steps: updates and rereadLevel() only read, so a new number reaches the
// label at the next showLevel().
cin::Ref<LevelLabel> LevelLabel::current;

void LevelLabel::onCreate() {
    // Reading comes first because showLevel() copies levelCaption, which is empty until then.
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
    const std::string type = cin::Preferences::GetString("LevelType");
    // "12x12" selects L12; an unknown or missing type selects L20.
    const char* key = type == "8x8"     ? "L8"
                      : type == "10x10" ? "L10"
                      : type == "12x12" ? "L12"
                      : type == "15x15" ? "L15"
                                        : "L20";
    levelCaption = std::to_string(cin::Preferences::GetInt(key, 1));
}

void LevelLabel::showLevel() {
    if (cin::Text* t = levelText.get()) t->text = levelCaption;
}

void LevelLabel::rereadLevel() {
    readLevel();
}
