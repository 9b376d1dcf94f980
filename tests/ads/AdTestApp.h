// A headless game with the scripted advertising SDK plugged in, and what the tests of adverts
// read back: log lines, the hint lines on the board and the objects the player sees.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "platform/lines.h"
#include "puzzle/GameManager.h"
#include "support/ScriptedAdSdk.h"

namespace cin::testing {

class AdTestApp : public ::testing::Test {
  protected:
    // The hint request is class-wide: every test starts from a game that has just been
    // installed.
    void SetUp() override { GameManager::hintAdvertPending = false; }

    void open(std::unique_ptr<PreferenceStore> prefs = nullptr) {
        HeadlessOptions o;
        o.prefs = std::move(prefs);
        app.reset();
        app = std::make_unique<HeadlessApp>(std::move(o));
        auto scripted = std::make_unique<ScriptedAdSdk>();
        sdk = scripted.get();
        app->world().replaceAds(std::move(scripted));
    }
    // Opens the game on a screen whose advert has loaded (or not).
    void openScreen(int screen, bool advertLoaded = true) {
        open();
        app->load(screen);
        if (advertLoaded) advertLoads();
    }
    void advertLoads() {
        sdk->loadSucceeds();
        app->step();
    }

    long logged(const std::string& line) const {
        const auto& lines = app->log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool shown(const std::string& name) const {
        Object* o = app->find(name);
        return o && o->activeInHierarchy();
    }
    static std::vector<LineRenderer*> hintLines() {
        std::vector<LineRenderer*> out;
        for (auto* line : scene::findAll<LineRenderer>())
            if (line->material && line->material->name == "hint") out.push_back(line);
        return out;
    }

    std::unique_ptr<HeadlessApp> app;
    ScriptedAdSdk* sdk = nullptr;
};

}  // namespace cin::testing
