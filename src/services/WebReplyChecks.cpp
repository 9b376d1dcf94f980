// The shared request and reply checks of the game's web services.
#include "services/WebReplyChecks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cin::web_checks {

namespace {

// Encodes form fields for sending and turns a picture reply into RGBA pixels or an error text.
// pictureReply passes a reply with a status below 400 to decodePicture, which picks the format by
// signature, reads the size from the header, and only then decodes and, where needed, shrinks. A
// failing step sets the error and returns; ok and picture are set together at the very end.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a UTF-8 character becomes several escapes: the bytes C3 A9 give "%C3%A9".
// A space gives "%20", not "+".
void appendEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Where char is signed, a byte above 7F would be negative and c >> 4 would index before
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
}

// "/icons/a.png?v=2" gives "a.png". A path ending in a slash has no last segment, so the whole
// address, query included, serves as the name.
std::string lastPathSegment(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    return segment.empty() ? url : segment;
}

// The caller must have checked that at + width lies within bytes; width may be at most 4. The
// bytes 01 00 give 256.
uint32_t bigEndian(const std::string& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The PNG header chunk must come first, so the size is at a fixed place.
std::optional<PictureSize> pngSize(const std::string& bytes) {
    // 24 bytes are the signature (8), chunk length (4), chunk type (4, at 12), width (4, at 16)
    // and height (4, at 20).
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// Walks the JPEG segments up to the first start-of-frame, which holds the size.
std::optional<PictureSize> jpegSize(const std::string& bytes) {
    // Skips the start-of-image marker, which decodePicture has already matched.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        // Moves one byte only, since the second FF may itself begin the marker.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // segments without length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before a frame
        const size_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The length counts itself (2), the precision (1), the height (2) and the width (2),
            // hence 7; the width ends just before at + 9.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // JPEG stores the height before the width.
            return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length includes its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// `from` (RGBA32) made `to.width` x `to.height` by averaging the source pixels that each picture
// pixel covers, weighted by their alpha so that transparent pixels lend no colour to an edge.
std::vector<uint8_t> scaledDown(const SDL_Surface& from, PictureFit to) {
    // Expects `to` to be at least 1 x 1 and no larger than the source, as fittedSize returns it.
    std::vector<uint8_t> out(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4);
    const auto* pixels = static_cast<const uint8_t*>(from.pixels);
    std::vector<uint64_t> sums(static_cast<size_t>(to.width) * 4);
    std::vector<uint32_t> counts(static_cast<size_t>(to.width));
    for (int oy = 0; oy < to.height; ++oy) {
        // Neighbouring bands share their edge, so no source row is skipped or counted twice: 5
        // rows made 2 gives rows 0-1 and 2-4.
        const int y0 = static_cast<int>(int64_t(oy) * from.h / to.height);
        const int y1 = std::max(y0 + 1, static_cast<int>(int64_t(oy + 1) * from.h / to.height));
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * from.pitch;
            int ox = 0;
            int nextEdge = static_cast<int>(int64_t(1) * from.w / to.width);
            for (int x = 0; x < from.w; ++x) {
                // Columns are split by the same rule as rows. The second test keeps ox inside
                // sums.
                while (x >= nextEdge && ox + 1 < to.width) {
                    ++ox;
                    nextEdge = static_cast<int>(int64_t(ox + 1) * from.w / to.width);
                }
                const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
                uint64_t* sum = &sums[static_cast<size_t>(ox) * 4];
                // An opaque pixel adds up to 65025, so 32 bits would overflow after some 66,000
                // pixels.
                sum[0] += uint64_t(p[0]) * p[3];
                sum[1] += uint64_t(p[1]) * p[3];
                sum[2] += uint64_t(p[2]) * p[3];
                sum[3] += p[3];
                ++counts[static_cast<size_t>(ox)];
            }
        }
        uint8_t* dst = out.data() + static_cast<size_t>(oy) * static_cast<size_t>(to.width) * 4;
        for (int ox = 0; ox < to.width; ++ox) {
            const uint64_t* sum = &sums[static_cast<size_t>(ox) * 4];
            const uint32_t n = std::max<uint32_t>(1, counts[static_cast<size_t>(ox)]);
            uint8_t* q = dst + static_cast<ptrdiff_t>(ox) * 4;
            // Dividing by the alpha sum undoes the weighting, and adding half the divisor rounds
            // to nearest. An opaque pixel of red 255 with a fully transparent one gives red 255
            // and alpha 128.
            for (int c = 0; c < 3; ++c)
                q[c] = sum[3] == 0 ? 0 : static_cast<uint8_t>((sum[c] + sum[3] / 2) / sum[3]);
            q[3] = static_cast<uint8_t>((sum[3] + n / 2) / n);
        }
    }
    return out;
}

// Only PNG and JPEG are taken: for these the size can be read before decoding, so a small file
// that would expand to a huge picture is refused without allocating it.
void decodePicture(const std::string& bytes, PictureReply& reply, std::string name,
                   PictureFit fit) {
    static const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
    const bool png = bytes.compare(0, kPngSignature.size(), kPngSignature) == 0;
    const bool jpeg = bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
    if (!png && !jpeg) {
        reply.error = "not a picture: neither PNG nor JPEG";
        return;
    }
    const std::optional<PictureSize> size = png ? pngSize(bytes) : jpegSize(bytes);
    if (!size) {
        reply.error = "not a picture: no readable size in its header";
        return;
    }
    // Compared unsigned, so a header value above 2^31 stays huge instead of turning negative.
    const auto side = static_cast<uint32_t>(kMaxPictureSide);
    if (size->width == 0 || size->height == 0 || size->width > side || size->height > side) {
        reply.error = "picture of " + std::to_string(size->width) + " x " +
                      std::to_string(size->height) + " pixels is larger than " +
                      std::to_string(side) + " x " + std::to_string(side);
        return;
    }

    // Reads the bytes in place, so they must outlive the load. The 1 in the next call makes
    // SDL_image close rw, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG") : nullptr;
    if (!loaded) {
        reply.error = std::string("not a picture: ") + IMG_GetError();
        return;
    }
    // RGBA32 fixes the byte order as R, G, B, A on every platform, which scaledDown relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        reply.error = std::string("not a picture: ") + SDL_GetError();
        return;
    }
    auto data = std::make_shared<PictureData>();
    data->name = std::move(name);
    const PictureFit to = fittedSize(rgba->w, rgba->h, fit);
    data->width = to.width;
    data->height = to.height;
    // Copied row by row, because a surface's pitch may be larger than width * 4.
    if (to.width == rgba->w && to.height == rgba->h) {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        data->rgba.resize(row * static_cast<size_t>(rgba->h));
        const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(data->rgba.data() + row * static_cast<size_t>(y),
                        pixels + static_cast<ptrdiff_t>(y) * rgba->pitch, row);
    } else {
        data->rgba = scaledDown(*rgba, to);
    }
    // Freed only now, as both branches above read its pixels.
    SDL_FreeSurface(rgba);
    reply.picture = std::move(data);
    reply.ok = true;
}

}  // namespace

// The fields {"a b", "1&2"} and {"c", ""} give "a%20b=1%262&c=". Each field adds at least "=", so
// a non-empty body means that a separator is due, even after an empty name.
std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        appendEscaped(body, name);
        body += '=';
        appendEscaped(body, value);
    }
    return body;
}

std::string tooLargeText(size_t cap) {
    return "reply larger than " + std::to_string(cap) + " bytes";
}

// A limit of 0 or less does not bind, and the tighter limit sets one scale for both sides, keeping
// the shape. 400 x 300 into 100 x 100 takes 0.25 over 0.33 and gives 100 x 75. 1000 x 2 into a
// width of 100 would round to a height of 0, so it is raised to 1.
PictureFit fittedSize(int width, int height, PictureFit fit) {
    double scale = 1;
    if (fit.width > 0 && width > fit.width) scale = std::min(scale, double(fit.width) / width);
    if (fit.height > 0 && height > fit.height) scale = std::min(scale, double(fit.height) / height);
    if (scale >= 1) return {width, height};
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

PictureReply pictureReply(long status, const std::string& bytes, const std::string& url,
                          PictureFit fit) {
    PictureReply r;
    r.status = status;
    if (status >= 400)
        r.error = "HTTP " + std::to_string(status);
    else
        decodePicture(bytes, r, lastPathSegment(url), fit);
    return r;
}

}  // namespace cin::web_checks
