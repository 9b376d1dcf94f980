// The world: the object tree, the screen table, the loop and the services of one game run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/calendar.h"
#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/review.h"
#include "platform/scene.h"
#include "platform/share.h"
#include "platform/web.h"

namespace cin {

class Canvas;
class Tweens;
class UiDispatch;

// The facilities a backend plugs in. Any left empty gets a quiet default (in-memory store,
// silent audio, no network, an opener that only logs, no review service, a share sheet that
// closes at once, a clipboard in memory, an advertising SDK whose loads fail, the local date).
struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<WebService> web;
    std::unique_ptr<OsService> os;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<LogSink> log;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<ShareService> share;
    std::unique_ptr<ClipboardService> clipboard;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<CalendarService> calendar;
};

class World {
  public:
    // One layout unit of the camera canvas is 1/kLayoutPerWorld world units.
    static constexpr float kLayoutPerWorld = 100.0f;

    explicit World(Services services, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that the platform functions (scene::, Preferences::, ...) talk to: the one
    // made most recently that is still alive.
    static World* current();
    void makeCurrent();

    // --- screens
    using ScreenBuilder = std::function<void(World&)>;
    void addScreen(int index, const std::string& name, ScreenBuilder build);
    void loadScreen(int index);
    void loadScreen(const std::string& name);
    int activeScreen() const { return activeScreen_; }
    bool hasScreen(int index) const;
    bool hasScreen(const std::string& name) const;
    bool loadPending() const { return pendingScreen_ >= 0; }

    // --- objects
    Object* create(const std::string& name, Object* parent);
    void destroy(Object* o);
    void keepAcrossLoads(Object* o);
    Object* resolve(uint32_t slot, uint64_t serial) const;
    const Object::ChildList& roots() const { return roots_; }
    // Live objects in creation order.
    std::vector<Object*> liveObjects() const;
    Object* findByName(const std::string& name) const;
    // The first component of a live object, in creation order, that `match` accepts.
    Component* firstComponent(bool (*match)(Component*, const void*), const void* context) const;
    // Registered named templates.
    void addPrefab(const std::string& name, Prefab p);
    Prefab prefab(const std::string& name) const;

    // --- the loop
    // One frame: input, screen load, creation and start calls, layout, controls, per-frame
    // calls, delayed calls, routines and tweens, then removal of destroyed objects.
    void frame(const InputSnapshot& input, float dt);
    // After the backend has drawn the frame: routines waiting for the end of the frame.
    void endOfFrame();
    // Lays out every rectangle and computes screen transforms for the current screen size. Every
    // frame ends with it; rectangles changed between frames by code outside the loop are laid
    // out at the end of the next frame, or at once by calling this.
    void layout();
    // Queue work for the main loop from any thread; it runs at the start of the next frame.
    void post(std::function<void()> fn);
    // True when the loop has something to do without new input (animations, timers, routines,
    // queued work, a pending load): the desktop loop waits for events otherwise.
    bool busy() const;
    // Called after every post, on the posting thread, so a loop asleep until the next event
    // wakes for the work (the desktop pushes an event). Set before other threads post.
    void setWakeUp(std::function<void()> wake) { wakeUp_ = std::move(wake); }
    // Whether the last frame read something that changes without any event (the network's
    // reachability): a still screen then has to look again now and then.
    bool polledOutside() const { return polledOutside_; }
    void notePolledOutside() { polledOutside_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int exitStatus() const { return exitStatus_; }
    void requestQuit(int status);

    // --- time and input
    double time() const { return time_; }
    float delta() const { return delta_; }
    float smoothDelta() const { return smoothDelta_; }
    double realDelta() const { return realDelta_; }
    // The backend waited `seconds` for input since the last frame (no frame ran meanwhile).
    void addIdleTime(double seconds) { idleSinceFrame_ += seconds; }
    uint64_t frameCount() const { return frameCount_; }
    const InputSnapshot& input() const { return input_; }

    // --- window focus, set by the backend
    bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    // --- screen geometry
    void setScreenSize(int w, int h);
    Vec2 screenSize() const { return {float(screenW_), float(screenH_)}; }
    // Pixels per layout unit of the camera canvas.
    float cameraScale() const;
    Vec3 screenToWorld(Vec2 px) const;
    Vec2 worldToScreen(Vec3 w) const;

    // --- user interface
    Object* selected() const { return selected_.get(); }
    // The shown object in front that has taken the keys (see input::takeKeys), or nullptr. It
    // is decided once at the start of each frame, so a popup that opens or closes on a key
    // press does not pass the same press on to what lies beneath it or above it.
    Object* keyOwner() const { return frameKeyOwner_.get(); }
    void takeKeys(Object* owner) { keyOwners_.emplace_back(owner); }
    void setSelected(Object* o) { selected_ = o; }
    // The topmost control (raycast target) under a screen point, or nullptr.
    Object* hitTest(Vec2 px) const;
    // Canvas roots and world objects in drawing order (back to front).
    std::vector<Object*> drawOrder() const;

    // --- scheduling (used by Behaviour)
    void invoke(Object* owner, std::function<void()> fn, float seconds);
    void startRoutine(Object* owner, Routine r);
    Tweens& tweens() { return *tweens_; }

    // --- services
    PreferenceStore& prefs() { return *services_.prefs; }
    AudioOutput& audio() { return *services_.audio; }
    WebService& web() { return *services_.web; }
    OsService& os() { return *services_.os; }
    RandomSource& random() { return *services_.random; }
    LogSink& log() { return *services_.log; }
    ReviewService& review() { return *services_.review; }
    ShareService& share() { return *services_.share; }
    ClipboardService& clipboard() { return *services_.clipboard; }
    AdService& ads() { return *services_.ads; }
    CalendarService& calendar() { return *services_.calendar; }
    void reseed(uint64_t seed);
    // Swaps the opener for one that needs the world itself (made after the world).
    void replaceOs(std::unique_ptr<OsService> os) { services_.os = std::move(os); }
    // Swaps the review service or the share sheet (tests plug in their own).
    void replaceReview(std::unique_ptr<ReviewService> r) { services_.review = std::move(r); }
    void replaceShare(std::unique_ptr<ShareService> s) { services_.share = std::move(s); }
    // Swaps the advertising SDK (tests plug in a scripted one).
    void replaceAds(std::unique_ptr<AdService> a) { services_.ads = std::move(a); }
    // Swaps the calendar (tests fix the date).
    void replaceCalendar(std::unique_ptr<CalendarService> c) { services_.calendar = std::move(c); }

  private:
    struct Screen {
        int index;
        std::string name;
        ScreenBuilder build;
    };
    struct Delayed {
        ObjectRef owner;
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    struct RunningRoutine {
        ObjectRef owner;
        Routine::Handle handle;
        uint64_t startedFrame;
    };

    friend class Object;
    void registerBehaviour(Behaviour* b);
    bool pendingStartIsIdle() const;
    void applyScreenLoad();
    // Each returns whether it ran anything (which may have moved, made or hidden objects).
    bool runCreationAndStart();
    void runUpdates();
    void runDelayed();
    bool runRoutines(bool endOfFrame);
    void removeDestroyed();
    Object* frontKeyOwner();
    void layoutObject(Object* o, const ScreenTransform& parentTf, Vec2 parentSize);
    void markDestroyed(Object* o);
    void collect(Object* o, std::vector<Object*>& out) const;
    Object* hitTestIn(Object* o, Vec2 px) const;

    Services services_;
    std::vector<Object*> slots_;     // slot -> object (nullptr when free)
    std::vector<uint64_t> serials_;  // slot -> serial of the object there
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Object>> owned_;  // creation order
    Object::ChildList roots_;
    std::vector<Behaviour*> behaviours_;    // every live behaviour, in creation order
    std::vector<Behaviour*> pendingStart_;  // not yet created or not yet started
    bool anyDestroyed_ = false;
    // Something may have changed a rectangle since the last layout pass: set by the loop's
    // steps that run game code, and by making, destroying, showing, hiding, moving in the tree
    // or adding components to objects; cleared by layout().
    bool layoutStale_ = true;

    std::vector<Screen> screens_;
    int activeScreen_ = -1;
    int pendingScreen_ = -1;
    std::vector<std::pair<std::string, Prefab>> prefabs_;

    std::vector<Delayed> delayed_;
    uint64_t delayedOrder_ = 0;
    std::vector<RunningRoutine> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<UiDispatch> ui_;

    mutable std::mutex postMutex_;  // guards posted_, which other threads fill
    std::vector<std::function<void()>> posted_;
    std::function<void()> wakeUp_;
    bool polledOutside_ = false;

    InputSnapshot input_;
    double time_ = 0;
    float delta_ = 0;
    float smoothDelta_ = 1.0f / 60;
    double realDelta_ = 0;
    double idleSinceFrame_ = 0;
    uint64_t frameCount_ = 0;
    int screenW_ = 720;
    int screenH_ = 1280;
    ObjectRef selected_;
    std::vector<ObjectRef> keyOwners_;
    ObjectRef frameKeyOwner_;
    bool focused_ = true;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
};

}  // namespace cin
