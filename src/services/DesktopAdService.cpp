// The desktop advertising SDK: loads answered after world time has passed, shows drawn by the
// advert panel. It is called on the main loop, and answers there.
#include "services/DesktopAdService.h"

#include <cstdlib>
#include <string_view>

#include "engine/World.h"
#include "services/AdvertPanel.h"
#include "settings.h"

namespace cin {

namespace {
// Runs `fn` on the main loop once the world's clock reaches `due`, looking again every frame.
void at(World& world, double due, std::function<void()> fn) {
    world.post([&world, due, fn = std::move(fn)]() mutable {
        if (world.time() + 1e-9 >= due)
            fn();
        else
            at(world, due, std::move(fn));
    });
}
}  // namespace

bool DesktopAdService::failFor(const char* environmentValue) {
    return settings::kAdsAlwaysFail ||
           (environmentValue && std::string_view(environmentValue) == "fail");
}

bool DesktopAdService::failByDefault() {
    return failFor(std::getenv("CINDRALO_ADS"));
}

void DesktopAdService::load(const AdSlot& slot, const AdRequest&) {
    World& world = *World::current();
    at(world, world.time() + kLoadSeconds, [events = slot.events, fail = alwaysFail_] {
        if (fail)
            events.failedToLoad(kNoFill);
        else
            events.loaded();
    });
}

void DesktopAdService::show(const AdSlot& slot) {
    slot.events.opening();
    AdvertPanel::open(++shown_, slot.events);
}

}  // namespace cin
