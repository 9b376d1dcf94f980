// The sound switch, the music kept across screens, and silenced effects.
#include <gtest/gtest.h>

#include "menus/AudioListener.h"
#include "menus/MenuTestApp.h"
#include "platform/audio.h"

namespace cin {
namespace {

using menutest::logged;
using menutest::makeApp;

// Runs the menu screens in a headless app and checks how the stored Sound value governs the
// looping music and the one-shot effects. The value reads backwards: 0 means sound on and 1 means
// sound off. Each app starts with its own preferences, and a test that needs an earlier choice
// writes it before the first load. Results are read from the audio event record, the toggles and
// the log, so a restart that sounds the same still shows up.
AudioSource* music(HeadlessApp& app) {
    Object* o = app.find("Music");
    return o ? o->get<AudioSource>() : nullptr;
}

// Adds one for each "play" event of this source since the record was last cleared, so music that
// was stopped and started again counts as 2.
int plays(HeadlessApp& app, uint64_t source) {
    int n = 0;
    for (auto& e : app.audio().events()) n += e.source == source && e.what == "play";
    return n;
}

void openSettings(HeadlessApp& app) {
    menutest::openButtonGroup(app);
    app.click("SoundButton");
}

// Uses the object and its Toggle unchecked, so the screen holding the toggles must be loaded
// first.
bool toggleOn(HeadlessApp& app, const std::string& name) {
    return app.find(name)->get<Toggle>()->isOn();
}

TEST(SoundTest, FreshInstallationPlaysMusicStoresSoundOnAndShowsTheOnToggle) {
    auto app = makeApp();
    EXPECT_FALSE(app->prefs().hasKey("Sound"));
    app->load(1);
    // The fallback of -1 is neither stored value, so a key that was never written fails here and
    // can't pass as 0.
    EXPECT_EQ(app->prefs().getInt("Sound", -1), 0);
    ASSERT_NE(music(*app), nullptr);
    EXPECT_TRUE(app->audio().playing(music(*app)->id()));
    EXPECT_EQ(app->audio().loopsPlaying(), 1);
    EXPECT_TRUE(toggleOn(*app, "SoundOn"));
    EXPECT_FALSE(toggleOn(*app, "SoundOff"));
}

TEST(SoundTest, SoundOffPausesTheMusicStoresOneAndLogs) {
    auto app = makeApp();
    app->load(1);
    openSettings(*app);
    ASSERT_TRUE(app->click("SoundOff"));
    EXPECT_TRUE(toggleOn(*app, "SoundOff"));
    EXPECT_FALSE(toggleOn(*app, "SoundOn"));
    EXPECT_EQ(app->prefs().getInt("Sound", -1), 1);
    EXPECT_FALSE(app->audio().playing(music(*app)->id()));
    EXPECT_TRUE(logged(*app, "not playing"));

    // The "not playing" line from switching off must go, or the last expectation of this test
    // would find it.
    app->log().clear();
    ASSERT_TRUE(app->click("SoundOn"));
    EXPECT_EQ(app->prefs().getInt("Sound", -1), 0);
    EXPECT_TRUE(app->audio().playing(music(*app)->id()));
    EXPECT_TRUE(logged(*app, "playing"));
    EXPECT_FALSE(logged(*app, "not playing"));
}

TEST(SoundTest, MusicKeepsPlayingAcrossScreensWithoutRestartingOrDoubling) {
    auto app = makeApp();
    app->load(1);
    AudioSource* src = music(*app);
    ASSERT_NE(src, nullptr);
    const uint64_t id = src->id();
    // Screens 1 and 2 are visited again, which is where a second music object or a restart would
    // appear.
    for (int screen : {2, 3, 1, 4, 1, 2}) {
        app->load(screen);
        EXPECT_EQ(music(*app), src) << screen;
        EXPECT_EQ(app->world().findByName("Music"), src->object());
    }
    EXPECT_EQ(plays(*app, id), 1);
    EXPECT_EQ(app->audio().loopsPlaying(), 1);
    // The scene lookups below take no app, so this app's world has to be the current one.
    app->world().makeCurrent();
    EXPECT_EQ(scene::findAllWithTag("Audio").size(), 1u);
    EXPECT_EQ(scene::findAll<AudioListener>().size(), 1u);
}

TEST(SoundTest, StoredSoundOffStartsTheMusicPausedAndItStaysSoUntilSwitchedOn) {
    auto app = makeApp();
    app->prefs().setInt("Sound", 1);
    app->load(1);
    const uint64_t id = music(*app)->id();
    EXPECT_TRUE(toggleOn(*app, "SoundOff"));
    for (int screen : {2, 3, 1}) app->load(screen);
    EXPECT_EQ(plays(*app, id), 0);
    openSettings(*app);
    app->click("SoundOn");
    EXPECT_TRUE(app->audio().playing(id));
    EXPECT_EQ(app->prefs().getInt("Sound", -1), 0);
}

// A straight two-tile selection never finds a number (they are 5 or 6 tiles long).
std::vector<std::string> effectsOfAWrongSelection(int sound) {
    auto app = makeApp();
    app->prefs().setInt("Sound", sound);
    app->load(3);
    // Drops what loading the screen recorded, leaving the effects of the selection alone.
    app->audio().clear();
    EXPECT_TRUE(app->press("Tile : 0"));
    EXPECT_TRUE(app->enter("Tile : 1"));
    app->release();
    app->step();
    return app->audio().oneShots();
}

TEST(SoundTest, EffectsPlayWithSoundOnAndAreSilentWithSoundOff) {
    EXPECT_EQ(effectsOfAWrongSelection(0), (std::vector<std::string>{"wrong"}));
    EXPECT_TRUE(effectsOfAWrongSelection(1).empty());
}

TEST(SoundTest, MenuButtonsTickWhenPressedOnlyWhileSoundIsOn) {
    for (int sound : {0, 1}) {
        auto app = makeApp();
        app->prefs().setInt("Sound", sound);
        app->load(1);
        app->click("HowToPlayButton");
        EXPECT_EQ(app->audio().oneShots(),
                  sound == 0 ? std::vector<std::string>{"click"} : std::vector<std::string>{})
            << sound;
    }
}

}  // namespace
}  // namespace cin
