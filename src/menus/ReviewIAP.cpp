// Counting completed levels for the review prompt.
#include "menus/ReviewIAP.h"

#include <string>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"

cin::Ref<ReviewIAP> ReviewIAP::rvi;

void ReviewIAP::onStart() {
    if (!rvi)
        rvi = this;
    else
        cin::scene::destroy(object());
}

void ReviewIAP::ReviewC() {
    int n = cin::Preferences::GetInt("timesLaunched", 0) + 1;
    launchCount = n;
    cin::Preferences::SetInt("timesLaunched", n);
    cin::log::write("the app has been launched" + std::to_string(n) + "times");
}
