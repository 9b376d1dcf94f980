// The engine semantics the game relies on: references, screen loads, delayed calls, routines.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace cin {
namespace {

// A behaviour that records its calls and can keep itself as a class-wide single instance.
struct Probe : Behaviour {
    // Reads as empty once its object is destroyed, so a screen that ends needs no code to clear
    // it.
    static inline Ref<Probe> single;
    // Points at the running test's list; while it is null, calls are not recorded.
    static inline std::vector<std::string>* calls = nullptr;
    // Set after add returns, yet "p0:create" already carries it: onCreate runs later, in the
    // frame, not inside add.
    std::string id;
    void onCreate() override { record("create"); }
    void onStart() override {
        record("start");
        // Empty also covers a reference whose object has ended with its screen, so the next
        // screen's probe can take over. A probe that finds a live one destroys its own object.
        if (!single)
            single = this;
        else
            scene::destroy(object());
    }
    void onUpdate() override { record("update"); }
    void record(const std::string& what) {
        if (calls) calls->push_back(id + ":" + what);
    }
};

// Runs the world with two small screens of its own, each holding one probe, or two when extraProbe
// is set before the load.
class WorldTest : public ::testing::Test {
  protected:
    WorldTest() {
        HeadlessOptions o;
        o.registerScreens = false;
        app = std::make_unique<HeadlessApp>(std::move(o));
        Probe::calls = &calls;
        // Static members outlive a test, so a reference left by the one before is cleared here.
        Probe::single = {};
        app->world().addScreen(0, "First", [this](World&) { build(0); });
        app->world().addScreen(1, "Second", [this](World&) { build(1); });
    }
    // The list is declared after app and so is destroyed before it; with the pointer cleared, a
    // probe called while the app shuts down cannot write to a dead list.
    ~WorldTest() override { Probe::calls = nullptr; }

    void build(int screen) {
        Object* o = scene::create("probe" + std::to_string(screen));
        o->add<Probe>()->id = "p" + std::to_string(screen);
        // Made after the first probe, which therefore starts first and becomes the single
        // instance.
        if (extraProbe) scene::create("extra")->add<Probe>()->id = "x" + std::to_string(screen);
    }

    std::unique_ptr<HeadlessApp> app;
    std::vector<std::string> calls;
    bool extraProbe = false;
};

// The exact list also shows that load runs one frame: a second would add another "p0:update".
TEST_F(WorldTest, LoadRunsCreateThenStartThenUpdateInTheFirstFrame) {
    app->load(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"p0:create", "p0:start", "p0:update"}));
}

TEST_F(WorldTest, SingleInstanceGoesStaleWithItsScreenAndTheNextTakesItsPlace) {
    app->load(0);
    Probe* first = Probe::single.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "p0");
    app->load("Second");
    // The old pointer in first is not used again, since its probe ended with the screen.
    ASSERT_TRUE(Probe::single);
    EXPECT_EQ(Probe::single->id, "p1");
    EXPECT_EQ(app->find("probe0"), nullptr);
}

TEST_F(WorldTest, SecondInstanceOnOneScreenRemovesItself) {
    extraProbe = true;
    app->load(0);
    EXPECT_EQ(Probe::single->id, "p0");
    EXPECT_EQ(app->find("extra"), nullptr);
}

TEST_F(WorldTest, ReferenceReadsAbsentAtOnceAfterDestroyEvenIfTheSlotIsReused) {
    app->load(0);
    Object* o = scene::create("victim");
    ObjectRef ref(o);
    scene::destroy(o);
    EXPECT_FALSE(ref);
    // A frame passes so that the destroyed object's slot can be given up before the newcomer is
    // made.
    app->step();
    Object* reuse = scene::create("newcomer");  // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ObjectRef(reuse));
}

// The builder of screen 2 makes music only when no tagged object is alive. The object outlives the
// visit to screen 0, so the second visit makes none and the pointer stays the same.
TEST_F(WorldTest, PersistentObjectSurvivesALoadAndADuplicateRemovesItself) {
    app->world().addScreen(2, "", [](World&) {
        // Like the music player: keep the first, drop a later copy.
        if (scene::findAllWithTag("Audio").size() >= 1) return;
        Object* o = scene::create("music");
        o->setTag("Audio");
        scene::keepAcrossLoads(o);
    });
    app->load(2);
    Object* music = scene::findWithTag("Audio");
    ASSERT_NE(music, nullptr);
    app->load(0);
    app->load(2);
    EXPECT_EQ(scene::findAllWithTag("Audio").size(), 1u);
    EXPECT_EQ(scene::findWithTag("Audio"), music);
}

TEST_F(WorldTest, DelayedCallRunsOnTimeAndIsDroppedWithItsObject) {
    app->load(0);
    Probe* p = app->find("probe0")->get<Probe>();
    int ran = 0;
    p->invoke([&] { ++ran; }, 1.5f);
    app->stepSeconds(1.4);
    EXPECT_EQ(ran, 0);
    // 1.6 seconds in all, just past the 1.5 asked for; at 1.4 the call must still be waiting.
    app->stepSeconds(0.2);
    EXPECT_EQ(ran, 1);

    p = app->find("probe0")->get<Probe>();
    p->invoke([&] { ++ran; }, 1.0f);
    app->load(1);  // the object ends with its screen
    app->stepSeconds(2);
    EXPECT_EQ(ran, 1);
}

// scene::load only asks for the change, unlike app->load, which also runs the frame that carries
// it out.
TEST_F(WorldTest, LoadHappensAtTheFrameBoundary) {
    app->load(0);
    scene::load(1);
    EXPECT_NE(app->find("probe0"), nullptr);  // still there until the next frame begins
    app->step();
    EXPECT_EQ(app->find("probe0"), nullptr);
    EXPECT_EQ(scene::activeIndex(), 1);
}

// The log is held by reference, so the caller's list has to outlive the routine. Copies of a
// Pending share one result: a value set on the test's copy resumes the wait on this one.
Routine waits(std::vector<std::string>& log, Pending<int> reply) {
    log.push_back("begin");
    co_await nextFrame{};
    log.push_back("next frame");
    co_await waitForSeconds{1.0f};
    log.push_back("after a second");
    int v = co_await reply;
    log.push_back("reply " + std::to_string(v));
    co_await waitForEndOfFrame{};
    log.push_back("end of frame");
}

TEST_F(WorldTest, RoutineResumesOnLaterFramesForEachKindOfWait) {
    app->load(0);
    std::vector<std::string> log;
    Pending<int> reply;
    app->find("probe0")->get<Probe>()->startRoutine(waits(log, reply));
    // startRoutine runs the body up to its first wait at once, before any frame.
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    app->step();
    EXPECT_EQ(log.back(), "next frame");
    app->stepSeconds(1.05);
    EXPECT_EQ(log.back(), "after a second");
    app->step(3);
    EXPECT_EQ(log.size(), 3u);  // still waiting for the reply
    // Posted work runs in the next step, and that same step resumes the routine and reaches its
    // end, so both last entries appear after one frame.
    app->world().post([reply] { reply.set(7); });
    app->step();
    EXPECT_EQ(log[3], "reply 7");
    EXPECT_EQ(log.back(), "end of frame");
}

// The routine stops at its first wait and its object ends with screen 0. Neither the passing time
// nor the late reply may resume it, so "begin" stays the only entry.
TEST_F(WorldTest, RoutineIsDroppedWithItsObject) {
    app->load(0);
    std::vector<std::string> log;
    Pending<int> reply;
    app->find("probe0")->get<Probe>()->startRoutine(waits(log, reply));
    app->load(1);
    app->stepSeconds(2);
    reply.set(1);
    app->step();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(WorldTest, InactiveObjectGetsItsCreationCallWhenFirstShown) {
    app->load(0);
    Object* panel = scene::create("panel");
    // Hidden before the probe is added, so the probe is never on a visible object until
    // setActive(true).
    panel->setActive(false);
    panel->add<Probe>()->id = "panel";
    app->step(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "panel:create"), 0);
    panel->setActive(true);
    app->step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "panel:create"), 1);
    // On starting, this probe finds p0 as the single instance and destroys the panel; its calls
    // are recorded before that, so the counts hold.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "panel:start"), 1);
}

// The three are p0, a and b. No frame may run before the counts: a and b would start, find p0 in
// place and remove themselves. The destroyed b drops out at once.
TEST_F(WorldTest, FindAllCountsLiveInstancesOfABehaviourClass) {
    app->load(0);
    scene::create("a")->add<Probe>();
    Object* b = scene::create("b");
    b->add<Probe>();
    EXPECT_EQ(scene::findAll<Probe>().size(), 3u);
    scene::destroy(b);
    EXPECT_EQ(scene::findAll<Probe>().size(), 2u);
}

}  // namespace
}  // namespace cin

namespace cin {
namespace {

// A new world becomes the current one, and a world that ends clears that only if it is current
// itself. Ending first must therefore leave second in place, and only the end of third leaves
// none.
TEST(WorldCurrent, EndingWorldsInAnyOrderNeverLeavesAnEndedWorldCurrent) {
    auto first = std::make_unique<World>(Services{});
    auto second = std::make_unique<World>(Services{});
    EXPECT_EQ(World::current(), second.get());
    first.reset();  // the older world ends first
    EXPECT_EQ(World::current(), second.get());
    auto third = std::make_unique<World>(Services{});
    second.reset();
    EXPECT_EQ(World::current(), third.get());
    third.reset();
    EXPECT_EQ(World::current(), nullptr);
}

}  // namespace
}  // namespace cin
