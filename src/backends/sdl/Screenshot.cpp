// Screenshots through the offscreen renderer.
#include "backends/sdl/Screenshot.h"

#include "backends/sdl/OffscreenRenderer.h"

namespace cin {

bool writeScreenshot(const World& world, const FontFiles& fonts, const std::string& file,
                     std::string& error) {
    const Vec2 size = world.screenSize();
    // Fractions of a pixel are cut off, and create() fills in the error on failure.
    auto target = OffscreenRenderer::create(int(size.x), int(size.y), fonts, error);
    if (!target) return false;
    target->render(world);
    // savePng() writes the last frame drawn, so render() has to come first.
    return target->savePng(file, error);
}

}  // namespace cin
