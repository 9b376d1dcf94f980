// Renderer choice: an override, a look for a GPU, then a look at what the GPU driver is.
#include "backends/sdl/RendererChoice.h"

#include <cstring>
#include <filesystem>

namespace cin {

namespace {

// A Linux machine has a render node for each usable GPU.
bool hasGpuNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// OpenGL drivers that draw on the processor name themselves in GL_RENDERER.
bool openGlIsSoftware() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "lavapipe"})
        if (std::strstr(name, soft)) return true;
    return false;
}

ChosenRenderer software(SDL_Window* window, std::string why) {
    // Without this SDL may put the software frame through an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ChosenRenderer c;
    c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    c.software = true;
    c.why = c.renderer ? std::move(why) : std::string("software renderer: ") + SDL_GetError();
    return c;
}

}  // namespace

ChosenRenderer chooseRenderer(SDL_Window* window) {
    const char* forced = SDL_getenv("CINDRALO_RENDERER");
    std::string force = forced ? forced : "";
    if (force == "software") return software(window, "software renderer (CINDRALO_RENDERER)");
    if (force != "accelerated" && !hasGpuNode())
        return software(window, "software renderer (no GPU device)");

    ChosenRenderer c;
    c.renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!c.renderer) {
        if (force == "accelerated") {
            c.why = std::string("accelerated renderer: ") + SDL_GetError();
            return c;
        }
        return software(
            window, std::string("software renderer (no accelerated one: ") + SDL_GetError() + ")");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(c.renderer, &info);
    const std::string name = info.name ? info.name : "?";
    if (force != "accelerated" && name.rfind("opengl", 0) == 0 && openGlIsSoftware()) {
        SDL_DestroyRenderer(c.renderer);
        return software(window, "software renderer (OpenGL draws on the processor)");
    }
    c.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    c.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    c.why = name + " renderer";
    return c;
}

}  // namespace cin
