// Paints the game's emblem as the desktop icon, one PNG per hicolor size, for the install step:
//   icon_maker OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/apps/cindralo.png for every SIZE.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "assets/Makers.h"

namespace {

// Paints the emblem separately at each requested side length and saves it as a PNG in that size's
// own directory. main handles the sizes in order and stops at the first failure, so icons written
// before a bad argument stay on disk. It exits with 2 for bad arguments and 1 when a directory or
// file cannot be written.
bool savePng(const std::filesystem::path& path, const cin::PictureData& pic) {
    // SDL takes a non-const pointer, though saving only reads the pixels, which must outlive the
    // surface.
    auto& pixels = const_cast<std::vector<uint8_t>&>(pic.pixels());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), pic.width, pic.height, 32,
                                                        pic.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_maker OUTDIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int side = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), side);
        // "48px" fails the end test, and 8 fails the range test.
        if (ec != std::errc() || end != arg.data() + arg.size() || side < 16 || side > 1024) {
            std::fprintf(stderr, "icon_maker: '%s' is not a size from 16 to 1024\n", argv[i]);
            return 2;
        }
        const std::string dirName = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path dir = out / dirName / "apps";
        std::error_code mkdirError;
        std::filesystem::create_directories(dir, mkdirError);
        const cin::Picture icon = cin::art::make::logoBadgeAt(side);
        // A directory that already exists sets no error, so a repeated run writes the icon again.
        if (mkdirError || !savePng(dir / "cindralo.png", *icon)) {
            std::fprintf(stderr, "icon_maker: cannot write %s/cindralo.png\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
