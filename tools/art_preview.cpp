// Writes every generated picture (PNG, plus contact sheets) and sound (WAV) to a directory,
// with how long each took to make and the level figures of each sound.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/Catalog.h"

namespace {

using Clock = std::chrono::steady_clock;

// Byte offset of pixel (x, y) in RGBA rows `width` pixels wide.
size_t offset(int x, int y, int width) {
    // Both factors are widened before multiplying, so the product is not limited to int. Pixel (2,
    // 1) in rows 10 wide starts at byte (10 + 2) * 4 = 48.
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

bool savePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    // The surface borrows the caller's pixels instead of copying them, so rgba must outlive it.
    // RGBA32 means the bytes lie in R, G, B, A order on any machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32,
                                                        w * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    // Frees the surface whether or not the write worked; the borrowed pixels stay with the vector.
    SDL_FreeSurface(s);
    return ok;
}

// Writes the lowest byte first, whatever the machine's own order: 0x1234 in two bytes goes out as
// 34 12. At most four bytes may be asked for, as v has no more.
void putLe(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Writes the 44-byte header of a plain PCM WAV file, then the samples with their channels
// interleaved as they are stored.
bool saveWav(const std::string& path, const cin::ClipData& clip) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const auto channels = static_cast<uint32_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame of all channels: stereo at 44100 Hz gives 176400 and
    // 4.
    putLe(out, rate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (int16_t s : clip.samples) putLe(out, static_cast<uint16_t>(s), 2);
    // A failed open is caught here too, since a failed stream ignores later writes.
    return out.good();
}

// Paints `pic` scaled to fit a cell of the sheet (box-filtered), over what is there.
void paste(std::vector<uint8_t>& sheet, int sheetW, int cx, int cy, int cw, int ch,
           const cin::PictureData& pic) {
    // The smaller ratio keeps the proportions, and the 1.0 cap prevents enlarging. A 320x80
    // picture in a 160x160 cell becomes 160x40, placed 60 rows down.
    float scale = std::min({static_cast<float>(cw) / static_cast<float>(pic.width),
                            static_cast<float>(ch) / static_cast<float>(pic.height), 1.0f});
    int w = std::max(1, static_cast<int>(static_cast<float>(pic.width) * scale));
    int h = std::max(1, static_cast<int>(static_cast<float>(pic.height) * scale));
    int ox = cx + (cw - w) / 2;
    int oy = cy + (ch - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each target pixel averages a block of source pixels. Five columns shrunk to two are
            // split into 0-1 and 2-4, leaving no gap; the max keeps a block from being empty.
            int sx0 = x * pic.width / w;
            int sx1 = std::max(sx0 + 1, (x + 1) * pic.width / w);
            int sy0 = y * pic.height / h;
            int sy1 = std::max(sy0 + 1, (y + 1) * pic.height / h);
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = &pic.pixels()[offset(sx, sy, pic.width)];
                    float a = p[3] / 255.0f;
                    // Colour is weighted by alpha so that the hidden colour of clear pixels does
                    // not tint the edges.
                    for (int k = 0; k < 3; ++k) acc[k] += static_cast<float>(p[k]) * a;
                    acc[3] += a;
                    ++n;
                }
            }
            uint8_t* d = &sheet[offset(ox + x, oy + y, sheetW)];
            float a = acc[3] / static_cast<float>(n);
            for (int k = 0; k < 3; ++k) {
                // Dividing by the summed alpha undoes the weighting, and a fully clear block has
                // none to divide by. One opaque white and one clear pixel give colour 255 at
                // coverage 0.5, which over a ground of 50 makes 153.
                float src = acc[3] > 0 ? acc[k] / acc[3] : 0;
                d[k] = static_cast<uint8_t>(std::lround(src * a + d[k] * (1 - a)));
            }
            d[3] = 255;
        }
    }
}

void writeSheet(const std::string& path, const std::vector<cin::Picture>& pics, int cw, int ch,
                int cols) {
    const int pad = 10;
    // Rounds up, so nine pictures in eight columns take two rows. An empty list still gives a
    // sheet, of padding only.
    int rows = (static_cast<int>(pics.size()) + cols - 1) / cols;
    int w = cols * (cw + pad) + pad;
    int h = rows * (ch + pad) + pad;
    std::vector<uint8_t> sheet(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A dark plum ground with a faint check, so white and clear parts both show.
            bool check = ((x / 12) + (y / 12)) % 2 == 0;
            uint8_t* d = &sheet[offset(x, y, w)];
            d[0] = check ? 58 : 50;
            d[1] = check ? 40 : 34;
            d[2] = check ? 84 : 74;
            d[3] = 255;
        }
    }
    for (size_t i = 0; i < pics.size(); ++i) {
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        paste(sheet, w, pad + col * (cw + pad), pad + row * (ch + pad), cw, ch, *pics[i]);
    }
    // A failed sheet is only reported, while a failed single picture or sound ends the program
    // with status 1.
    if (!savePng(path, w, h, sheet)) std::fprintf(stderr, "could not write %s\n", path.c_str());
}

// Level relative to 16-bit full scale: 32768 is 0 dB and 16384 about -6 dB. Silence gives -999
// because zero has no logarithm.
double db(double v) {
    return v > 0 ? 20 * std::log10(v / 32768.0) : -999;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_preview OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // With an error code this reports failure instead of throwing, and a directory that already
    // exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    // Time the first (cached) making of everything, as the game would pay it.
    auto t0 = Clock::now();
    cin::art::prepareAll();
    std::printf("making everything: %.1f ms\n", msSince(t0));

    std::vector<cin::Picture> plain;
    std::vector<cin::Picture> walls;
    double pictureMs = 0;
    for (const auto& r : cin::art::pictureCatalog()) {
        auto t = Clock::now();
        cin::Picture p = r.draw();
        // Read before the PNG is written, so encoding and disk time stay out of the figure.
        double ms = msSince(t);
        pictureMs += ms;
        std::printf("%-24s %4dx%-4d %6.2f ms\n", p->name.c_str(), p->width, p->height, ms);
        if (!savePng((dir / (p->name + ".png")).string(), p->width, p->height, p->pixels())) {
            std::fprintf(stderr, "could not write %s.png: %s\n", p->name.c_str(), SDL_GetError());
            return 1;
        }
        (p->name.rfind("wallpaper", 0) == 0 ? walls : plain).push_back(p);
    }
    std::printf("all pictures: %.1f ms\n", pictureMs);
    writeSheet((dir / "sheet_pictures.png").string(), plain, 160, 160, 8);
    // Cells of 150x266 are close to 9:16, suiting tall wallpapers.
    writeSheet((dir / "sheet_wallpapers.png").string(), walls, 150, 266, 9);

    double clipMs = 0;
    for (const auto& r : cin::art::clipCatalog()) {
        auto t = Clock::now();
        cin::AudioClip c = r.draw();
        double ms = msSince(t);
        clipMs += ms;
        double peak = 0;
        double sumSq = 0;
        double sum = 0;
        for (int16_t s : c->samples) {
            // Converted to double first, as -32768 has no positive counterpart in 16 bits.
            peak = std::max(peak, std::fabs(static_cast<double>(s)));
            sumSq += static_cast<double>(s) * s;
            sum += s;
        }
        // Level and mean are taken over the samples of all channels, but the length over frames:
        // 88200 stereo samples are 44100 frames, one second at 44100 Hz.
        const double n = static_cast<double>(c->samples.size());
        const size_t frames = c->samples.size() / static_cast<size_t>(c->channels);
        // dc is the mean in raw sample units, where a value far from zero shows an offset. The
        // first and last samples reveal a jump at either end, which is heard as a click.
        std::printf(
            "%-16s %6.2f s %d ch  peak %6.1f dBFS  rms %6.1f dBFS  dc %7.2f  first %6d  last %6d  "
            "%6.1f ms\n",
            c->name.c_str(), static_cast<double>(frames) / c->sampleRate, c->channels, db(peak),
            db(std::sqrt(sumSq / n)), sum / n, c->samples.front(), c->samples.back(), ms);
        if (!saveWav((dir / (c->name + ".wav")).string(), *c)) {
            std::fprintf(stderr, "could not write %s.wav\n", c->name.c_str());
            return 1;
        }
    }
    std::printf("all sounds: %.1f ms\n", clipMs);
    return 0;
}
