// A game screen loaded headless from a chosen store, played through a player's presses and drags.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "menus/EffectPlayer.h"
#include "platform/lines.h"
#include "platform/ui.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"

namespace cin::testing {

class BoardFixture : public ::testing::Test {
  protected:
    // A fresh app whose store holds "PractiseLevels" (unless 0) and "LevelType" (unless empty).
    void open(int practiceLevel, const std::string& type, uint64_t seed = 7) {
        HeadlessOptions o;
        o.seed = seed;
        app.reset();
        app = std::make_unique<HeadlessApp>(std::move(o));
        if (practiceLevel > 0) app->prefs().setInt("PractiseLevels", practiceLevel);
        if (!type.empty()) app->prefs().setString("LevelType", type);
    }
    // Opens the store and loads the game screen.
    void play(int practiceLevel, const std::string& type, uint64_t seed = 7) {
        open(practiceLevel, type, seed);
        app->load(3);
        ASSERT_TRUE(GameManager::current);
    }

    GameManager& gm() { return *GameManager::current; }
    static std::string tile(int i) { return "Tile : " + std::to_string(i); }

    // Press on one tile, move onto another (unless it is the same) and let go there.
    void drag(int from, int to) {
        ASSERT_TRUE(app->press(tile(from)));
        if (to != from) {
            ASSERT_TRUE(app->enter(tile(to)));
        }
        app->release();
    }
    // Selects every listed number from its start tile to its end tile.
    void findAll() {
        const std::vector<int32_t> starts = gm().numberStarts, ends = gm().numberEnds;
        for (size_t k = 0; k < starts.size(); ++k) drag(starts[k], ends[k]);
    }

    // How often each effect of the screen's effect player has played.
    long founds() const { return plays(EffectPlayer::current->foundClip); }
    long wrongs() const { return plays(EffectPlayer::current->wrongClip); }
    long completes() const { return plays(EffectPlayer::current->levelCompleteClip); }
    long plays(const AudioClip& clip) const {
        auto all = app->audio().oneShots();
        return std::count(all.begin(), all.end(), clip->name);
    }
    bool found(int k) { return gm().listLabel(k)->color != Color{0, 0, 0, 1}; }
    // Live objects tagged "Line".
    size_t linesOnBoard() const { return scene::findAllWithTag("Line").size(); }

    std::unique_ptr<HeadlessApp> app;
};

}  // namespace cin::testing
