// What an object learns from the components attached to it, worked out once per class: kinds for
// layout, hit tests and finding components, and behaviours registered for the loop, for every
// object of a class.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/behaviour.h"
#include "platform/build.h"
#include "platform/lines.h"
#include "platform/pill.h"
#include "platform/ui.h"

namespace cin {
namespace {

struct FramedImage : Image {};
struct Plain : Component {};
struct Counting : Behaviour {
    static inline int created = 0;
    void onCreate() override { ++created; }
};
struct CountingText : Text {};

class ComponentKindsTest : public ::testing::Test {
  protected:
    ComponentKindsTest() {
        app = HeadlessApp::withScreen([](World&) {});
        root = build::canvas("Canvas");
        Counting::created = 0;
    }
    std::unique_ptr<HeadlessApp> app;
    Object* root = nullptr;
};

TEST_F(ComponentKindsTest, EveryObjectOfAClassGetsTheKindsOfItsBaseClasses) {
    for (int i = 0; i < 3; ++i) {
        Object* o = build::node("o" + std::to_string(i), root, {100, 100}, {0, 200.0f * i});
        o->add<Plain>();
        auto* image = o->add<FramedImage>();
        auto* text = o->add<CountingText>();
        o->add<Counting>();
        // Found by kind, past components of other classes, as the derived component itself.
        EXPECT_EQ(o->get<Image>(), image);
        EXPECT_EQ(o->get<const Text>(), text);
        EXPECT_EQ(o->get<GridLayout>(), nullptr);
        EXPECT_TRUE(o->has(Object::kImage));
        EXPECT_TRUE(o->has(Object::kText));
        EXPECT_FALSE(o->has(Object::kGrid));
        EXPECT_FALSE(o->has(Object::kLine));
    }
    Object* plain = build::node("plain", root);
    plain->add<Plain>();
    EXPECT_FALSE(plain->has(Object::kImage) || plain->has(Object::kText) ||
                 plain->has(Object::kCanvas));
    Object* line = scene::create("line");
    line->add<LineRenderer>();
    EXPECT_TRUE(line->has(Object::kLine));
    Object* pill = build::node("pill", root);
    auto* shape = pill->add<PillShape>();
    EXPECT_TRUE(pill->has(Object::kPill));
    EXPECT_EQ(pill->get<PillShape>(), shape);

    app->step();
    EXPECT_EQ(Counting::created, 3);
    // A derived image is a press target like any image.
    EXPECT_EQ(app->world().hitTest(app->centreOf(app->find("o1"))), app->find("o1"));
}

}  // namespace
}  // namespace cin
