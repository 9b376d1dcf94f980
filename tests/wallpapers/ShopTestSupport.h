// Shared pieces of the wallpaper tests: a store that counts its writes and saves, a network that
// can be switched, and a player's way of reaching a thumbnail on the scrolling shop page.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "backends/headless/HeadlessApp.h"
#include "engine/MemoryPreferenceStore.h"
#include "platform/ui.h"

namespace cin::shop_test {

constexpr int kShop = 4;

// Counts what the game asks of the store; values live in memory.
class CountingStore : public PreferenceStore {
  public:
    int saves = 0;
    std::map<std::string, int> intWrites;  // key -> number of setInt calls

    bool hasKey(const std::string& key) const override { return inner_.hasKey(key); }
    int32_t getInt(const std::string& key, int32_t fallback) const override {
        return inner_.getInt(key, fallback);
    }
    std::string getString(const std::string& key) const override { return inner_.getString(key); }
    void setInt(const std::string& key, int32_t value) override {
        ++intWrites[key];
        inner_.setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        inner_.setString(key, value);
    }
    void deleteKey(const std::string& key) override { inner_.deleteKey(key); }
    void save() override { ++saves; }
    std::vector<std::string> keys() const override { return inner_.keys(); }

  private:
    MemoryPreferenceStore inner_;
};

// A network whose reachability the test sets; no request ever completes.
class SwitchableNetwork : public WebService {
  public:
    explicit SwitchableNetwork(bool& reachable) : reachable_(reachable) {}
    void postForm(const std::string&, const FormFields&, std::function<void(WebReply)>) override {}
    void getPicture(const std::string&, std::function<void(PictureReply)>) override {}
    bool networkReachable() override { return reachable_; }

  private:
    bool& reachable_;
};

inline Object* need(HeadlessApp& app, const std::string& name) {
    Object* o = app.find(name);
    if (!o) throw std::runtime_error("no object named " + name);
    return o;
}

// The name of the picture an object shows ("" for none).
inline std::string pictureOf(HeadlessApp& app, const std::string& name) {
    const auto* image = need(app, name)->get<Image>();
    return image && image->picture ? image->picture->name : "";
}

inline bool shown(HeadlessApp& app, const std::string& name) {
    return need(app, name)->activeInHierarchy();
}

// Drags the shop page with the wheel, as a player would, until the object is in view.
inline void scrollIntoView(HeadlessApp& app, const std::string& name) {
    const Vec2 screen = app.world().screenSize();
    app.moveTo({screen.x / 2, screen.y * 0.6f});
    for (int tries = 0; tries < 200; ++tries) {
        const float y = app.centreOf(need(app, name)).y;
        if (y > screen.y * 0.2f && y < screen.y * 0.9f) return;
        app.wheel(y > screen.y / 2 ? -1.0f : 1.0f);
    }
    throw std::runtime_error(name + " never scrolled into view");
}

inline void clickInShop(HeadlessApp& app, const std::string& name) {
    scrollIntoView(app, name);
    if (!app.click(name)) throw std::runtime_error("cannot click " + name);
}

// Unlocks wallpaper N of the backgrounds as an earned reward does; the shop shows it a frame on.
inline void unlockBackground(HeadlessApp& app, int n) {
    app.prefs().setInt("lockbutton_" + std::to_string(n), 1);
    app.step();
}

// Unlocks wallpaper N of the gallery for the chooser, which shows it a frame on.
inline void unlockGallery(HeadlessApp& app, int n) {
    app.prefs().setInt("lock" + std::to_string(n), 1);
    app.step();
}

}  // namespace cin::shop_test
