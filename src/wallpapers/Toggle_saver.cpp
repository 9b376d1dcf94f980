// The restore goes through the toggle's setter, so its listeners and its group hear of it.
#include "wallpapers/Toggle_saver.h"

#include "platform/preferences.h"

void Toggle_saver::toggle_Saver() {
    for (int n = 1; n <= 20; ++n) toggle_(n);
}

void Toggle_saver::toggle_(int n) {
    if (cin::Preferences::GetInt("toggleOn", 0) != n) return;
    if (cin::Toggle* t = toggle[n - 1].get()) t->setIsOn(true);
}
