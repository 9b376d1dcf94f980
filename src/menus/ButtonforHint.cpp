// The level label of the game screen.
#include "menus/ButtonforHint.h"

#include "platform/preferences.h"
#include "platform/scene.h"

// Turns the stored level type into a counter key and keeps that counter as text in levelS.
// Creation reads and then writes the label, and start writes it again. Updates refresh levelS
// alone, so the label itself changes only when lvltext() runs.
cin::Ref<ButtonforHint> ButtonforHint::bfh;

void ButtonforHint::onCreate() {
    lvlt();
    lvltext();
}

void ButtonforHint::onStart() {
    cin::scene::keepSingle(bfh, this);
    lvltext();
}

void ButtonforHint::onUpdate() {
    lvlt();
}

void ButtonforHint::lvlt() {
    const std::string type = cin::Preferences::GetString("LevelType");
    // A type that matches none of the four, a missing one included, falls through to L20.
    const char* key = type == "8x8"     ? "L8"
                      : type == "10x10" ? "L10"
                      : type == "12x12" ? "L12"
                      : type == "15x15" ? "L15"
                                        : "L20";
    levelS = std::to_string(cin::Preferences::GetInt(key, 1));
}

void ButtonforHint::lvltext() {
    if (cin::Text* t = levelText.get()) t->text = levelS;
}

void ButtonforHint::mainL() {
    lvlt();
}
