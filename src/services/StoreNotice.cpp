// Building and answering the notice that progress cannot be kept.
#include "services/StoreNotice.h"

#include "engine/World.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "services/DialogParts.h"

namespace cin {

namespace {
// The window is 880 wide, so centred text of 780 leaves 50 free on each side.
constexpr float kTextWidth = 780;
}  // namespace

StoreNotice* StoreNotice::open(const std::string& reason) {
    // Finding the dialog by name in the scene means no static pointer is kept that could dangle
    // after close().
    if (Object* shown = scene::findByName(kName)) {
        if (auto* notice = shown->get<StoreNotice>()) {
            if (Object* text = shown->find("StoreNoticeText"))
                if (auto* t = text->get<Text>()) t->text = reason;
            return notice;
        }
    }
    dialog::Window w = dialog::open(kName, {880, 760});
    auto* notice = w.root->add<StoreNotice>();
    input::takeKeys(w.root);
    dialog::text("StoreNoticeTitle", w.card, "Progress is not being saved", 56, dialog::kInk,
                 {kTextWidth, 90}, {0, 270}, true);
    dialog::text("StoreNoticeText", w.card, reason, 38, dialog::kGrey, {kTextWidth, 330}, {0, 20});
    dialog::flatButton("StoreNoticeOk", w.card, "OK", {360, 120}, {0, -260},
                       [notice] { notice->close(); });
    return notice;
}

void StoreNotice::showLosses(World& world) {
    // The listener keeps a reference to the world, so the world must outlive any call the store
    // makes to it.
    world.prefs().onLoss([&world](const std::string& reason) {
        // Builds no UI inside the store's call; the reason is captured by value because the
        // reference may be gone when the posted task runs.
        world.post([reason] { StoreNotice::open(reason); });
    });
}

void StoreNotice::close() {
    scene::destroy(object());
}

void StoreNotice::onUpdate() {
    if (input::ownKeyDown(object(), Key::Escape)) close();
}

}  // namespace cin
