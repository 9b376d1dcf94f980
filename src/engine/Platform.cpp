// The platform functions the game calls, forwarded to the running world.
#include <atomic>
#include <iostream>

#include "engine/Tweens.h"
#include "engine/World.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/calendar.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/web.h"

namespace cin {

namespace {
// A world must exist when this is called, because the pointer is used unchecked. Functions that
// may run without one, such as log::write and the AudioSource destructor, ask World::current()
// themselves.
World& w() {
    return *World::current();
}
// Shared by all worlds, so sources in two worlds do not get the same id.
std::atomic<uint64_t> g_nextSource{1};
}  // namespace

// --- preferences
bool Preferences::HasKey(const std::string& key) {
    return w().prefs().hasKey(key);
}
int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    return w().prefs().getInt(key, fallback);
}
std::string Preferences::GetString(const std::string& key) {
    return w().prefs().getString(key);
}
void Preferences::SetInt(const std::string& key, int32_t value) {
    w().prefs().setInt(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    w().prefs().setString(key, value);
}
void Preferences::DeleteKey(const std::string& key) {
    w().prefs().deleteKey(key);
}
void Preferences::Save() {
    w().prefs().save();
}
// The store is held for the batch's life: a world's store does not change while it runs.
Preferences::Batch::Batch() : store_(&w().prefs()) {
    store_->beginBatch();
}
Preferences::Batch::~Batch() {
    // Closes the batch on the store the constructor opened, even if another world has become
    // current in between.
    store_->commitBatch();
}

// --- log
void CapturingLog::write(std::string_view line) {
    if (echo_) std::cerr << line << '\n';
    lines_.emplace_back(line);
    // Old lines are dropped in batches, so the front of the list is not erased on each write. With
    // kept_ at 800 nothing goes until there are 901 lines; then 101 are removed and counted in
    // dropped_.
    if (lines_.size() > kept_ + kept_ / 8) {
        const size_t excess = lines_.size() - kept_;
        lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(excess));
        dropped_ += excess;
    }
}
// Works before the first world is made and after the last one has ended, when lines go straight to
// stderr.
void log::write(std::string_view line) {
    if (World* cur = World::current())
        cur->log().write(line);
    else
        std::cerr << line << '\n';
}

// --- os, random
void os::openUrl(const std::string& url) {
    w().os().openUrl(url);
}
void os::quit(int status) {
    w().os().quit(status);
}
int32_t Random::Range(int32_t a, int32_t b) {
    return w().random().range(a, b);
}

// --- time
float Time::delta() {
    return w().delta();
}
float Time::smoothDelta() {
    return w().smoothDelta();
}
double Time::realDelta() {
    return w().realDelta();
}
double Time::now() {
    return w().time();
}
uint64_t Time::frame() {
    return w().frameCount();
}
double detail::worldTime() {
    return w().time();
}

// --- calendar and window focus
int32_t calendar::today() {
    return w().calendar().today();
}
bool window::hasFocus() {
    return w().focused();
}

// --- input
bool input::pointerDown() {
    return w().input().pointerDown;
}
bool input::pointerHeld() {
    return w().input().pointerHeld;
}
bool input::pointerUp() {
    return w().input().pointerUp;
}
Vec2 input::pointerScreen() {
    return w().input().pointer;
}
Vec3 input::pointerWorld() {
    return w().screenToWorld(w().input().pointer);
}
namespace {
bool wentDown(Key k) {
    for (Key d : w().input().keysDown)
        if (d == k) return true;
    return false;
}
}  // namespace
bool input::keyDown(Key k) {
    // While an object holds the keys, ordinary polling sees no presses at all; the holder has to
    // ask through ownKeyDown.
    return !w().keyOwner() && wentDown(k);
}
KeyModifiers input::modifiers() {
    return w().input().modifiers;
}
void input::takeKeys(Object* owner) {
    w().takeKeys(owner);
}
bool input::ownKeyDown(const Object* owner, Key k) {
    // The null test matters: with nobody holding the keys, a null owner would otherwise equal the
    // null key owner and be told of presses.
    return owner && w().keyOwner() == owner && wentDown(k);
}
Object* input::keyOwner() {
    return w().keyOwner();
}

// --- scenes and objects
void scene::load(int index) {
    w().loadScreen(index);
}
void scene::load(const std::string& name) {
    w().loadScreen(name);
}
int scene::activeIndex() {
    return w().activeScreen();
}
Object* scene::create(const std::string& name, Object* parent) {
    return w().create(name, parent);
}
Object* scene::instantiate(const Prefab& prefab, Object* parent) {
    // An empty prefab, which resources::load returns for an unknown name, yields null here.
    return prefab ? prefab(parent) : nullptr;
}
void scene::destroy(Object* o) {
    w().destroy(o);
}
void scene::keepAcrossLoads(Object* o) {
    w().keepAcrossLoads(o);
}
Object* scene::findWithTag(const std::string& tag) {
    // The list is in creation order, so the oldest live object with the tag wins. Objects marked
    // destroyed are left out even before they are deleted.
    for (Object* o : w().liveObjects())
        if (o->tag() == tag) return o;
    return nullptr;
}
std::vector<Object*> scene::findAllWithTag(const std::string& tag) {
    std::vector<Object*> out;
    for (Object* o : w().liveObjects())
        if (o->tag() == tag) out.push_back(o);
    return out;
}
Object* scene::findByName(const std::string& name) {
    return w().findByName(name);
}
Component* scene::firstComponent(bool (*match)(Component*, const void*), const void* context) {
    return w().firstComponent(match, context);
}
std::vector<Component*> scene::allComponents() {
    std::vector<Component*> out;
    for (Object* o : w().liveObjects())
        for (auto& c : o->components()) out.push_back(c.get());
    return out;
}
void resources::add(const std::string& name, Prefab prefab) {
    w().addPrefab(name, std::move(prefab));
}
Prefab resources::load(const std::string& name) {
    return w().prefab(name);
}

// --- behaviours
void Behaviour::invoke(std::function<void()> fn, float seconds) {
    // Uses the world the object belongs to, which need not be the current one.
    object()->world().invoke(object(), std::move(fn), seconds);
}
void Behaviour::startRoutine(Routine r) {
    object()->world().startRoutine(object(), std::move(r));
}

// --- user interface
Object* ui::selected() {
    return w().selected();
}
void ui::setSelected(Object* o) {
    w().setSelected(o);
}

void Toggle::setIsOn(bool on) {
    // Setting the value it already has raises no event.
    if (on == on_) return;
    on_ = on;
    if (Object* g = graphic.get()) g->setActive(on);
    // Only switching on touches the group, so the nested setIsOn(false) calls cannot recurse any
    // further. The rule that a group must keep one toggle on is applied in ui::press, not here:
    // code may switch the last one off.
    if (on && group) {
        ToggleGroup* mine = group.get();
        for (Toggle* t : scene::findAll<Toggle>())
            if (t != this && t->group.get() == mine) t->setIsOn(false);
    }
    // Raised last, when the group is settled. If A is on and B is switched on, A's listeners hear
    // false before B's hear true.
    onValueChanged.invoke(on_);
}

// --- tweens
void tween::moveLocalY(Object* o, float y, float s) {
    w().tweens().start(o, Tweens::Kind::MoveY, {0, y, 0}, s);
}
void tween::moveLocal(Object* o, Vec3 to, float s) {
    w().tweens().start(o, Tweens::Kind::Move, to, s);
}
void tween::rotateLocal(Object* o, Vec3 to, float s) {
    w().tweens().start(o, Tweens::Kind::Rotate, to, s);
}
void tween::scaleTo(Object* o, Vec3 to, float s) {
    w().tweens().start(o, Tweens::Kind::Scale, to, s);
}

// --- audio
AudioSource::AudioSource() : id_(g_nextSource.fetch_add(1)) {}
AudioSource::~AudioSource() {
    // Relies on the order in ~World, which deletes its objects while it is still current and its
    // audio service still exists.
    if (started_)
        if (World* cur = World::current()) cur->audio().stop(id_);
}
void AudioSource::play() {
    if (!clip) return;
    w().audio().play(id_, clip, loop, volume);
    // The two flags differ: playing_ follows play, pause and stop, while started_ stays set once
    // any sound was requested, so the destructor knows the output has heard of this id.
    playing_ = started_ = true;
}
void AudioSource::pause() {
    if (started_) w().audio().pause(id_);
    playing_ = false;
}
void AudioSource::stop() {
    if (started_) w().audio().stop(id_);
    playing_ = false;
}
void AudioSource::playOneShot(const AudioClip& c) {
    if (!c) return;
    w().audio().playOneShot(id_, c, volume);
    // A one-shot leaves playing_ alone, but the destructor must still stop it.
    started_ = true;
}

// --- web: replies are handed to the main loop before the game sees them
Pending<WebReply> web::postForm(const std::string& url, const FormFields& fields) {
    Pending<WebReply> p;
    // The world is fixed now, because another may be current when the reply arrives. The bare
    // pointer holds because ~World ends the web service before anything else.
    World* world = &w();
    auto st = p.state();
    world->web().postForm(url, fields, [world, st](WebReply r) {
        // The shared state is written only when the main loop runs this, so game code waiting on
        // the Pending value does not race with the web worker. The lambda is mutable so that the
        // reply can be moved out rather than copied.
        world->post([st, r = std::move(r)]() mutable { st->value = std::move(r); });
    });
    return p;
}
void web::detail::postFormThen(const std::string& url, const FormFields& fields,
                               std::function<std::function<void()>(WebReply)> onReply) {
    World* world = &w();
    world->web().postForm(url, fields, [world, onReply = std::move(onReply)](WebReply r) {
        // Two stages: onReply itself runs wherever the web service delivers the reply, and only
        // the function it returns runs on the main loop. Anything that touches game objects
        // belongs in that returned function.
        world->post(onReply(std::move(r)));
    });
}
Pending<PictureReply> web::getPicture(const std::string& url, PictureFit fit) {
    Pending<PictureReply> p;
    World* world = &w();
    auto st = p.state();
    world->web().getPictureToFit(url, fit, [world, st](PictureReply r) {
        world->post([st, r = std::move(r)]() mutable { st->value = std::move(r); });
    });
    return p;
}
bool web::networkReachable() {
    // A network that comes or goes sends the loop no event: whoever watches it gets woken.
    w().notePolledOutside();
    return w().web().networkReachable();
}

}  // namespace cin
