// The world's object table, screen loading and the frame loop.
#include "engine/World.h"

#include <algorithm>
#include <atomic>

#include "engine/DefaultServices.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/NoAdService.h"
#include "engine/QuietSharing.h"
#include "engine/Tweens.h"
#include "engine/UiDispatch.h"
#include "platform/log_excerpt.h"
#include "platform/ui.h"

namespace cin {

namespace {
World* g_current = nullptr;
// Every live world, oldest first: when the current one ends, the newest of the others takes over.
std::vector<World*> g_worlds;
// Starts at 1 because serial 0 marks a free slot. The counter is shared by all worlds, so a serial
// is not handed out twice.
std::atomic<uint64_t> g_nextSerial{1};

// Logs to stderr only, for worlds made without a sink.
class StderrLog : public CapturingLog {
  public:
    StderrLog() : CapturingLog(true) {}
};

// The opener a world uses when no backend gave one: it logs what it would open.
class LoggingOs : public OsService {
  public:
    // Keeps only a reference, and looks the log up on each call. That is why the World constructor
    // can create this before it has filled in the log service.
    explicit LoggingOs(World& w) : w_(w) {}
    void openUrl(const std::string& url) override {
        w_.log().write("open address: " + log::excerpt(url));
    }
    void quit(int status) override { w_.requestQuit(status); }

  private:
    World& w_;
};
}  // namespace

// Each service left empty gets its quiet default, so later code can use any of them without a null
// test. The seed matters only if no random source was supplied.
World::World(Services services, uint64_t seed)
    : services_(std::move(services)),
      tweens_(std::make_unique<Tweens>()),
      ui_(std::make_unique<UiDispatch>()) {
    if (!services_.prefs) services_.prefs = std::make_unique<MemoryPreferenceStore>();
    if (!services_.audio) services_.audio = std::make_unique<SilentAudio>();
    if (!services_.web) services_.web = std::make_unique<OfflineWeb>();
    if (!services_.os) services_.os = std::make_unique<LoggingOs>(*this);
    if (!services_.random) services_.random = std::make_unique<SeededRandom>(seed);
    if (!services_.log) services_.log = std::make_unique<StderrLog>();
    if (!services_.review) services_.review = std::make_unique<NoReviewService>();
    if (!services_.share) services_.share = std::make_unique<NoShareSheet>();
    if (!services_.clipboard) services_.clipboard = std::make_unique<MemoryClipboard>();
    if (!services_.ads) services_.ads = std::make_unique<NoAdService>();
    if (!services_.calendar) services_.calendar = std::make_unique<LocalCalendar>();
    g_worlds.push_back(this);
    g_current = this;
}

World::~World() {
    // The web worker may still post replies: stop it before anything it could touch goes.
    services_.web.reset();
    // Suspended routines own their coroutine frames. They are destroyed while the objects their
    // locals may refer to still exist.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    delayed_.clear();
    // Closing the game ends every object: their behaviours hear of it while the services live.
    makeCurrent();
    // A copy, because an onDestroy handler may add behaviours and so change behaviours_ during the
    // walk.
    const std::vector<Behaviour*> ending = behaviours_;
    // Only behaviours that had their onCreate call get onDestroy, so the two calls stay paired.
    for (Behaviour* b : ending)
        if (b->created_) b->onDestroy();
    roots_.clear();
    // Objects end before the services their components use (audio sources stop their sound).
    while (!owned_.empty()) owned_.pop_back();
    std::erase(g_worlds, this);
    if (g_current == this) g_current = g_worlds.empty() ? nullptr : g_worlds.back();
}

World* World::current() {
    return g_current;
}
void World::makeCurrent() {
    g_current = this;
}

void World::reseed(uint64_t seed) {
    // A random source of another type supplied by the backend is left as it is.
    if (auto* r = dynamic_cast<SeededRandom*>(services_.random.get())) r->reseed(seed);
}

// --- screens

void World::addScreen(int index, const std::string& name, ScreenBuilder build) {
    // A number belongs to one screen: adding it again replaces the earlier entry.
    std::erase_if(screens_, [&](const Screen& s) { return s.index == index; });
    screens_.push_back({index, name, std::move(build)});
}

void World::loadScreen(int index) {
    auto it = std::find_if(screens_.begin(), screens_.end(),
                           [&](const Screen& s) { return s.index == index; });
    if (it == screens_.end()) {
        log().write("no screen with number " + std::to_string(index));
        return;
    }
    // Only a request: frame() carries it out near its start, so the caller's objects survive the
    // rest of the current call. A later request replaces an earlier one. Since -1 means none and
    // frame() tests for 0 or more, a screen with a negative number would not load.
    pendingScreen_ = index;
}

void World::loadScreen(const std::string& name) {
    auto it = std::find_if(screens_.begin(), screens_.end(),
                           [&](const Screen& s) { return !s.name.empty() && s.name == name; });
    if (it == screens_.end()) {
        log().write("no screen named " + log::excerpt(name));
        return;
    }
    pendingScreen_ = it->index;
}

bool World::hasScreen(int index) const {
    return std::any_of(screens_.begin(), screens_.end(),
                       [&](const Screen& s) { return s.index == index; });
}

bool World::hasScreen(const std::string& name) const {
    return std::any_of(screens_.begin(), screens_.end(),
                       [&](const Screen& s) { return !s.name.empty() && s.name == name; });
}

void World::applyScreenLoad() {
    int index = pendingScreen_;
    // Cleared first, so that a load requested by an onDestroy handler or by the builder is kept
    // for the next frame.
    pendingScreen_ = -1;
    for (Object* r : roots_)
        if (!r->persistent_) markDestroyed(r);
    // The old screen goes before the new one is built, so lookups by name or tag in the builder
    // find only new and persistent objects. The onDestroy handlers still see the old screen
    // number.
    removeDestroyed();
    ui_->reset();
    selected_ = {};
    activeScreen_ = index;
    for (auto& s : screens_)
        if (s.index == index) {
            ScreenBuilder build = s.build;  // the builder may add screens
            build(*this);
            // The loop must end here, since the builder may have changed screens_ and invalidated
            // the iteration.
            break;
        }
}

// --- objects

Object* World::create(const std::string& name, Object* parent) {
    uint32_t slot;
    // Freed slots are reused, and the fresh serial tells old references apart. If slot 3 held
    // serial 7 and now holds serial 12, resolve(3, 7) gives null.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.push_back(nullptr);
        serials_.push_back(0);
    }
    uint64_t serial = g_nextSerial.fetch_add(1);
    auto obj = std::unique_ptr<Object>(new Object(this, slot, serial));
    Object* o = obj.get();
    o->name_ = name;
    slots_[slot] = o;
    serials_[slot] = serial;
    // owned_ stays in creation order. The searches depend on this to return the oldest match, and
    // deletion runs through it backwards.
    owned_.push_back(std::move(obj));
    layoutStale_ = true;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    } else {
        roots_.push_back(o);
    }
    return o;
}

void World::markDestroyed(Object* o) {
    if (o->destroyed_) return;
    // Destruction is only marked here. References stop resolving at once, but the memory stays
    // until removeDestroyed, so bare pointers held by code further up the call stack remain
    // usable.
    o->destroyed_ = true;
    anyDestroyed_ = true;
    layoutStale_ = true;
    for (Object* c : o->children_) markDestroyed(c);
}

void World::destroy(Object* o) {
    if (o) markDestroyed(o);
}

void World::keepAcrossLoads(Object* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;
    // The mark goes on the root because applyScreenLoad looks only at roots; the whole tree around
    // the object is therefore kept.
    o->persistent_ = true;
}

Object* World::resolve(uint32_t slot, uint64_t serial) const {
    if (serial == 0 || slot >= slots_.size() || serials_[slot] != serial) return nullptr;
    Object* o = slots_[slot];
    return (o && !o->destroyed_) ? o : nullptr;
}

std::vector<Object*> World::liveObjects() const {
    std::vector<Object*> out;
    out.reserve(owned_.size());
    for (auto& o : owned_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

Component* World::firstComponent(bool (*match)(Component*, const void*),
                                 const void* context) const {
    // Walks the live containers without copying them, so the match function must not create
    // objects or add components.
    for (auto& o : owned_) {
        if (o->destroyed_) continue;
        for (auto& c : o->components_)
            if (match(c.get(), context)) return c.get();
    }
    return nullptr;
}

Object* World::findByName(const std::string& name) const {
    for (auto& o : owned_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

void World::addPrefab(const std::string& name, Prefab p) {
    std::erase_if(prefabs_, [&](auto& e) { return e.first == name; });
    prefabs_.emplace_back(name, std::move(p));
}

Prefab World::prefab(const std::string& name) const {
    for (auto& [n, p] : prefabs_)
        if (n == name) return p;
    return {};
}

void World::registerBehaviour(Behaviour* b) {
    // behaviours_ keeps it until its object is removed, while pendingStart_ holds it only until
    // onStart has been called.
    behaviours_.push_back(b);
    pendingStart_.push_back(b);
}

void World::removeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    auto dead = [](const Object* o) { return o->destroyed_; };
    auto deadOwner = [](const Behaviour* b) { return b->object()->destroyed_; };
    // Collected first and called afterwards, because a handler may register new behaviours. The
    // handlers run while the objects and their children are still whole.
    std::vector<Behaviour*> ending;
    for (Behaviour* b : behaviours_)
        if (b->created_ && deadOwner(b)) ending.push_back(b);
    for (Behaviour* b : ending) b->onDestroy();
    // These lists must be cleared before the deletion below, since the test reads each behaviour's
    // object.
    std::erase_if(behaviours_, deadOwner);
    std::erase_if(pendingStart_, deadOwner);
    std::erase_if(delayed_, [](const Delayed& d) { return !d.owner; });
    for (auto& r : routines_)
        if (!r.owner && r.handle) {
            // destroy() needs a suspended coroutine. The frame functions call this outside
            // runRoutines, so none of the stored ones is running.
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
    std::erase_if(roots_, dead);
    for (auto& o : owned_)
        if (!o->destroyed_) std::erase_if(o->children_, dead);
    // Free slots and delete the objects, children before parents (reverse creation order).
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        Object* o = it->get();
        if (!o->destroyed_) continue;
        slots_[o->slot_] = nullptr;
        // Serial 0 makes resolve refuse the slot until create() fills it again.
        serials_[o->slot_] = 0;
        freeSlots_.push_back(o->slot_);
    }
    // Survivors are moved to a new list, and owned_ is replaced before the first destructor runs.
    // A destructor that searches the world then finds only live objects.
    std::vector<std::unique_ptr<Object>> keep;
    keep.reserve(owned_.size());
    std::vector<std::unique_ptr<Object>> gone;
    for (auto& o : owned_) (o->destroyed_ ? gone : keep).push_back(std::move(o));
    owned_ = std::move(keep);
    while (!gone.empty()) gone.pop_back();
}

// --- the loop

void World::post(std::function<void()> fn) {
    {
        // The lock covers only the list, so any thread may post. It is released before wakeUp_
        // runs, which may then call back into post() or busy() without a deadlock.
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.push_back(std::move(fn));
    }
    if (wakeUp_) wakeUp_();
}

bool World::busy() const {
    // Work that needs a frame even without input. Plain onUpdate calls are not counted.
    if (pendingScreen_ >= 0 || !delayed_.empty() || !routines_.empty() || tweens_->running() ||
        !pendingStartIsIdle())
        return true;
    std::lock_guard<std::mutex> lock(postMutex_);
    return !posted_.empty();
}

bool World::pendingStartIsIdle() const {
    // Behaviours on inactive objects may wait indefinitely, because runCreationAndStart passes
    // them over, so they do not make the world busy.
    for (Behaviour* b : pendingStart_)
        if (b->object()->activeInHierarchy()) return false;
    return true;
}

Object* World::frontKeyOwner() {
    std::erase_if(keyOwners_, [](const ObjectRef& r) { return !r; });
    std::vector<Object*> shown;
    for (const ObjectRef& r : keyOwners_)
        if (Object* o = r.get(); o->activeInHierarchy()) shown.push_back(o);
    if (shown.size() <= 1) return shown.empty() ? nullptr : shown.front();
    // Several are shown: the one drawn last is in front (a later root of the same canvas
    // order, or a later place in the tree).
    Object* front = nullptr;
    // Walks the trees in drawing order, parents before children, and the last match wins. With
    // roots A and B the reversed stack pops A first, so an owner under B replaces one found under
    // A. Children are pushed backwards for the same reason.
    std::vector<Object*> stack;
    for (Object* root : drawOrder()) stack.push_back(root);
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skips the whole subtree, not just this object.
        if (o->destroyed_ || !o->activeSelf()) continue;
        if (std::find(shown.begin(), shown.end(), o) != shown.end()) front = o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return front ? front : shown.back();
}

void World::requestQuit(int status) {
    // Only records the request; the rest of the frame still runs.
    quitRequested_ = true;
    exitStatus_ = status;
}

void World::frame(const InputSnapshot& input, float dt) {
    makeCurrent();
    ++frameCount_;
    polledOutside_ = false;
    delta_ = dt;
    time_ += dt;
    // Moves a fifth of the way to the new value: from 0.020 with a frame of 0.030 it becomes
    // 0.022, which softens single slow frames.
    smoothDelta_ += (dt - smoothDelta_) * 0.2f;
    // Idle time counts here but not in time_. After 2 seconds idle, a frame of 0.016 gives 2.016,
    // while delayed calls and routine timers advance by 0.016 only.
    realDelta_ = double(dt) + idleSinceFrame_;
    idleSinceFrame_ = 0;
    input_ = input;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Taken out under the lock and run without it. A posted function may therefore post again;
        // the new one waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    if (!posted.empty()) layoutStale_ = true;

    if (pendingScreen_ >= 0) applyScreenLoad();
    // Runs before input is matched, so a screen loaded just now is created, started and laid out
    // when the pointer is tested.
    if (runCreationAndStart()) layoutStale_ = true;
    frameKeyOwner_ = frontKeyOwner();
    // Input is matched against the rectangles of the last frame's closing pass unless something
    // has changed them since; laying out a whole board again for nothing would cost as much as
    // the rest of a still frame.
    if (layoutStale_) layout();
    ui_->dispatch(*this);
    // Clicks can create or activate objects, which are started here in time for this frame's
    // updates. The pass after the updates does the same for delayed calls and routines.
    runCreationAndStart();
    runUpdates();
    runCreationAndStart();
    runDelayed();
    runRoutines(false);
    tweens_->advance(dt);
    // Deleted only after all game code of the frame has run, because the copied lists in the steps
    // above hold bare pointers.
    removeDestroyed();
    layout();
}

void World::endOfFrame() {
    // These routines run after the closing layout, so their changes are laid out at the next
    // frame, before its input is matched.
    if (runRoutines(true)) layoutStale_ = true;
    removeDestroyed();
}

bool World::runCreationAndStart() {
    // Creation calls come first for every object that has become active, then the start calls;
    // either may create more objects, which are taken in the same pass.
    bool ranAny = false;
    for (;;) {
        bool progressed = false;
        // Callbacks may append to pendingStart_, so each round works from its own list. Newcomers
        // are found by the next round of the loop, which ends when a round calls nothing.
        std::vector<Behaviour*> batch;
        for (Behaviour* b : pendingStart_)
            if (!b->created_ && !b->object()->destroyed_ && b->object()->activeInHierarchy())
                batch.push_back(b);
        for (Behaviour* b : batch) {
            // Checked again because an earlier callback in this batch may have destroyed the
            // object.
            if (b->object()->destroyed_ || b->created_) continue;
            // Set before the call, so a nested pass cannot create it twice.
            b->created_ = true;
            b->onCreate();
            progressed = true;
        }
        batch.clear();
        for (Behaviour* b : pendingStart_)
            if (b->created_ && !b->started_ && !b->object()->destroyed_ &&
                b->object()->activeInHierarchy())
                batch.push_back(b);
        for (Behaviour* b : batch) {
            if (b->object()->destroyed_ || b->started_) continue;
            b->started_ = true;
            b->onStart();
            progressed = true;
        }
        // Behaviours on inactive objects stay listed and are started once their object becomes
        // active.
        std::erase_if(pendingStart_, [](Behaviour* b) { return b->started_; });
        if (!progressed) break;
        ranAny = true;
    }
    return ranAny;
}

void World::runUpdates() {
    // A copy, since onUpdate may register behaviours. The state is tested just before each call,
    // so an object hidden by an earlier update is skipped in this frame.
    std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* b : snapshot) {
        if (b->updatesNothing_) continue;
        Object* o = b->object();
        if (o->destroyed_ || !b->started_ || !o->activeInHierarchy()) continue;
        b->onUpdate();
    }
}

void World::invoke(Object* owner, std::function<void()> fn, float seconds) {
    // Negative delays count as zero. A zero delay set during the updates runs in the same frame;
    // one set by a delayed call runs in the next, as the due list is already taken.
    delayed_.push_back(
        {ObjectRef(owner), time_ + std::max(0.0f, seconds), delayedOrder_++, std::move(fn)});
}

void World::runDelayed() {
    std::vector<Delayed> due;
    for (auto& d : delayed_)
        if (d.due <= time_ + 1e-9) due.push_back(d);
    // The small tolerance matters because time_ is a sum of frame times, and rounding can leave it
    // just short of the due time.
    if (due.empty()) return;
    // Removed before any of them runs, because they may call invoke() and change delayed_.
    std::erase_if(delayed_, [&](const Delayed& d) { return d.due <= time_ + 1e-9; });
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        // std::sort does not keep equal items in order, so order breaks ties: calls due together
        // run in the order they were set.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The owner is tested just before each call, so an earlier call can cancel a later one by
    // destroying its owner. An inactive owner does not prevent the call.
    for (auto& d : due)
        if (d.owner) d.fn();
}

void World::startRoutine(Object* owner, Routine r) {
    // From here the handle is owned by this code, and each path must destroy it or store it.
    Routine::Handle h = r.release();
    if (!h) return;
    // The first part runs inside the caller, up to the first wait. A routine that finishes without
    // waiting is not stored.
    h.resume();
    if (h.done()) {
        h.destroy();
        return;
    }
    routines_.push_back({ObjectRef(owner), h, frameCount_});
}

bool World::runRoutines(bool endOfFrame) {
    bool resumedAny = false;
    // Routines started during the loop are appended beyond n and first looked at in the next call.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied and later reached by index, because a resumed routine may start another and
        // reallocate routines_.
        RunningRoutine r = routines_[i];
        if (!r.handle) continue;
        if (!r.owner) {
            r.handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        const RoutineWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
                ready = true;
                break;
            case RoutineWait::Kind::NextFrame:
                // A routine that begins waiting in frame 10 fails 10 > 10 and resumes in frame 11.
                ready = !endOfFrame && frameCount_ > r.startedFrame;
                break;
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
            case RoutineWait::Kind::Time:
                ready = time_ + 1e-9 >= w.until;
                break;
            case RoutineWait::Kind::Condition:
                // A wait with an empty condition does not become ready.
                ready = w.condition && w.condition();
                break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine writes its next wait into the same place;
        // clearing it afterwards would lose that.
        r.handle.promise().wait = {};
        resumedAny = true;
        r.handle.resume();
        if (r.handle.done()) {
            r.handle.destroy();
            // Only emptied here, so the indexes stay valid; the entry is erased after the loop.
            routines_[i].handle = {};
        } else {
            routines_[i].startedFrame = frameCount_;
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
    return resumedAny;
}

}  // namespace cin
