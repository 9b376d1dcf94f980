// A game screen loaded headless from a chosen store, played through a player's presses and drags.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "backends/headless/HeadlessApp.h"
#include "menus/EffectPlayer.h"
#include "model/Board.h"
#include "model/KeptBoards.h"
#include "model/StoreKeys.h"
#include "platform/lines.h"
#include "platform/ui.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/RejectedTrace.h"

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
    // A fresh app that takes up `b` as the board in progress left on its level (a board a test
    // laid out: an earlier screen's board with its entries moved).
    void playOn(const model::Board& b) {
        open(b.practiseLevel, b.levelType);
        app->prefs().setString(model::keys::boardInProgressKey(model::boardSlot(b)), b.toJson());
        app->load(3);
        ASSERT_TRUE(GameManager::current);
        ASSERT_EQ(board().numbers, b.numbers) << "the laid-out board was not taken up";
    }

    // An 8x8 board on which entry `copy` hides the same run as entry `k`: one selection finds
    // both.
    void playWithSharedRun(size_t k, size_t copy) {
        play(4, "8x8");
        model::Board b = board();
        b.numbers.at(copy) = b.numbers.at(k);
        playOn(b);
    }

    GameManager& gm() { return *GameManager::current; }
    const model::Board& board() { return gm().board(); }
    const model::HiddenNumber& number(size_t k) { return board().numbers.at(k); }
    static std::string tile(int i) { return "Tile : " + std::to_string(i); }

    // Press on one tile, move onto another (unless it is the same) and let go there.
    void drag(int from, int to) {
        ASSERT_TRUE(app->press(tile(from)));
        if (to != from) {
            ASSERT_TRUE(app->enter(tile(to)));
        }
        app->release();
    }
    // Selects list entry `k` from its start tile to its end tile.
    void find(size_t k) {
        const model::HiddenNumber h = number(k);
        drag(h.start, h.end);
    }
    // Selects every listed number from its start tile to its end tile.
    void findAll() {
        for (size_t k = 0; k < board().numbers.size(); ++k) find(k);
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

    // The tile whose centre is at `p` on the board, or -1.
    int tileCentredAt(Vec3 p) {
        for (int i = 0; gm().tileAt(i); ++i) {
            const Vec3 c = gm().tileAt(i)->worldPosition();
            if (c.x == p.x && c.y == p.y) return i;
        }
        return -1;
    }
    // The tiles a line joins, from its first point to its last.
    std::pair<int, int> tilesJoinedBy(const LineRenderer& line) {
        return {tileCentredAt(line.points[0]), tileCentredAt(line.points[1])};
    }
    // The tiles the newest rejected selection joined, as its fading trace shows them;
    // {-1, -1} without one.
    std::pair<int, int> rejectedSelection() {
        const auto traces = scene::findAll<RejectedTrace>();
        if (traces.empty()) return {-1, -1};
        return tilesJoinedBy(*traces.back()->object()->get<LineRenderer>());
    }

    std::unique_ptr<HeadlessApp> app;
};

}  // namespace cin::testing
