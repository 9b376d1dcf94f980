// SDL_image opened when a picture is first decoded or saved: the functions the game calls,
// each passed on to the library's own (the start and the first frame decode no picture).
#include <SDL_image.h>

#include "services/SharedLibrary.h"

namespace {

const cin::SharedLibrary& library() {
    static const cin::SharedLibrary lib("libSDL2_image-2.0.so.0");
    return lib;
}

template <class Fn>
Fn* real(const char* name) {
    return library().find<Fn>(name);
}

// Without the library every call fails, and SDL's error says why (IMG_GetError is SDL's).
void sayMissing() {
    SDL_SetError("%s", library().error().c_str());
}

}  // namespace

extern "C" {

int IMG_Init(int flags) {
    static const auto fn = real<decltype(IMG_Init)>("IMG_Init");
    if (fn) return fn(flags);
    sayMissing();
    return 0;
}

SDL_Surface* IMG_LoadTyped_RW(SDL_RWops* src, int freesrc, const char* type) {
    static const auto fn = real<decltype(IMG_LoadTyped_RW)>("IMG_LoadTyped_RW");
    if (fn) return fn(src, freesrc, type);
    if (freesrc && src) SDL_RWclose(src);
    sayMissing();
    return nullptr;
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    static const auto fn = real<decltype(IMG_SavePNG)>("IMG_SavePNG");
    if (fn) return fn(surface, file);
    sayMissing();
    return -1;
}

}  // extern "C"
