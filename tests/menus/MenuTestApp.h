// A headless game for the menu tests, and what a player would read off its screens.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/build.h"
#include "scenes/ScreenParts.h"

namespace cin::menutest {

inline std::unique_ptr<HeadlessApp> makeApp(int width = 1080, int height = 1920) {
    HeadlessOptions o;
    o.width = width;
    o.height = height;
    auto app = std::make_unique<HeadlessApp>(std::move(o));
    // The shop's own layout is tested with the shop; here it is a top bar and its navigation.
    app->world().addScreen(4, "", [](World&) {
        ScreenParts parts;
        parts.canvas = build::canvas("Canvas");
        parts.topBar = build::node("TopBar", parts.canvas, {720, 120}, {0, 580});
        addNavigation(parts);
    });
    return app;
}

// Whether the object is there and shown.
inline bool shown(HeadlessApp& app, const std::string& name) {
    Object* o = app.find(name);
    return o && o->activeInHierarchy();
}

inline std::string textOf(HeadlessApp& app, const std::string& name) {
    Object* o = app.find(name);
    Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
}

inline bool logged(HeadlessApp& app, const std::string& line) {
    const auto& lines = app.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Clicks the start screen's main button of the button group and waits until it has opened.
inline void openButtonGroup(HeadlessApp& app) {
    app.click("MoreButton");
    app.stepSeconds(0.6);
}

}  // namespace cin::menutest
