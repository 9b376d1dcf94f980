// The request and reply checks both web services share: the form's encoding, an error status and
// the picture's name and size limits, on plain values without a server.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "services/WebReplyChecks.h"

namespace cin {
namespace {

TEST(WebReplyChecksTest, EncodesTheFormInOrderWithOnlyUnreservedBytesLeftAsTheyAre) {
    struct Case {
        const char* name;
        FormFields fields;
        const char* body;
    };
    // Pairs keep the order they are given in. Bytes such as & and = are escaped inside names and
    // values, or they would split the field; a space becomes %20, not +. Text is escaped byte by
    // byte, so the two bytes of one accented letter give two escapes.
    const Case cases[] = {
        {"the feed form",
         {{"platform", "android"}, {"type", "game"}},
         "platform=android&type=game"},
        {"order kept", {{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {"unreserved", {{"Az09-._~", "x"}}, "Az09-._~=x"},
        {"reserved and space", {{"a b", "c&d=e+f/%"}}, "a%20b=c%26d%3De%2Bf%2F%25"},
        {"UTF-8 bytes", {{"n", "\xC3\xA9"}}, "n=%C3%A9"},
        {"empty value", {{"k", ""}}, "k="},
        {"no fields", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(web_checks::encodeForm(c.fields), c.body) << c.name;
}

// Two pixels in one row hold the bytes 0x10, 0x20 up to 0x80. With a single row, padding at the
// end of rows plays no part. Returns an empty string when a step fails.
std::string smallPng() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < 8; ++i) pixels[i] = static_cast<uint8_t>(0x10 * (i + 1));
    std::string buffer(65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument 0 leaves the stream open, so its position can still be read here as the
    // size of the PNG and it can be closed below.
    buffer.resize(IMG_SavePNG_RW(surface, rw, 0) == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

// The signature and header chunk of a PNG of the given size, with no picture data after them.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length 16 is needed because the literal contains NUL bytes: 8 of signature, 4 of chunk
    // length and 4 of chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG numbers are big-endian, so the top byte goes first: 4097 becomes 00 00 10 01. The result
    // is 24 bytes long.
    for (const uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
    return bytes;
}

TEST(WebReplyChecksTest, APictureIsNamedAfterTheLastPathSegmentAndKeepsItsPixels) {
    const std::string png = smallPng();
    ASSERT_FALSE(png.empty());
    // Neither the query nor the fragment may end up in the name.
    const PictureReply reply = web_checks::pictureReply(200, png, "http://h/icons/sun.png?v=2#a");
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.picture->name, "sun.png");
    EXPECT_EQ(reply.picture->width, 2);
    EXPECT_EQ(reply.picture->height, 1);
    ASSERT_EQ(reply.picture->rgba.size(), 8u);
    // The first pixel has alpha 0x40, so its red would no longer be 0x10 if colours were
    // multiplied by alpha on the way.
    EXPECT_EQ(reply.picture->rgba[0], 0x10);
    EXPECT_EQ(reply.picture->rgba[7], 0x80);
    // An address ending in a slash has no last segment: the picture takes the whole address.
    EXPECT_EQ(web_checks::pictureReply(200, png, "http://h/icons/").picture->name,
              "http://h/icons/");
}

// A PNG of `width` x `height` whose pixels are `rgba`, row after row.
std::string png(int width, int height, const std::vector<uint8_t>& rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Rows are copied one by one because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + size_t(y) * size_t(width) * 4, size_t(width) * 4);
    std::string buffer(65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(IMG_SavePNG_RW(surface, rw, 0) == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

TEST(WebReplyChecksTest, APictureLargerThanItsFitIsScaledDownKeepingItsShape) {
    struct Case {
        int w, h;
        PictureFit fit;
        int wantW, wantH;
    };
    // The tighter side sets the scale: 1000 x 500 into 100 x 100 takes 0.1 and gives 100 x 50.
    // Smaller pictures are not enlarged, a 0 leaves that side without a limit, and 3 x 1000 into
    // 10 x 10 would be 0.03 wide but is held at 1.
    const Case cases[] = {
        {1024, 1024, {224, 224}, 224, 224}, {100, 50, {224, 224}, 100, 50},
        {1000, 500, {100, 100}, 100, 50},   {500, 1000, {100, 100}, 50, 100},
        {3, 1000, {10, 10}, 1, 10},         {4096, 16, {0, 0}, 4096, 16},
        {800, 600, {400, 0}, 400, 300},
    };
    for (const Case& c : cases) {
        const PictureFit got = web_checks::fittedSize(c.w, c.h, c.fit);
        EXPECT_EQ(got.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(got.height, c.wantH) << c.w << "x" << c.h;
    }
    // Each pixel of the scaled picture averages the four it covers; a transparent one lends no
    // colour (the right half stays blue, not tinted green) but does thin the alpha.
    const uint8_t R[] = {255, 0, 0, 255}, B[] = {0, 0, 255, 255}, G0[] = {0, 255, 0, 0};
    std::vector<uint8_t> pixels;
    // Two rows of four: R R G0 B, then R R B B. The right half has three opaque pixels and a clear
    // one, so its alpha is 3 * 255 / 4 = 191.
    for (const uint8_t* p : {R, R, G0, B, R, R, B, B}) pixels.insert(pixels.end(), p, p + 4);
    const PictureReply reply =
        web_checks::pictureReply(200, png(4, 2, pixels), "http://h/a.png", {2, 2});
    ASSERT_TRUE(reply.ok) << reply.error;
    ASSERT_EQ(reply.picture->width, 2);
    ASSERT_EQ(reply.picture->height, 1);
    EXPECT_EQ(reply.picture->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 191}));
}

TEST(WebReplyChecksTest, ARefusedPictureSaysWhyAndCarriesNoPicture) {
    const std::string png = smallPng();
    struct Case {
        long status;
        std::string bytes;
        std::string error;
    };
    // A bad status wins even over a valid PNG. Twenty bytes cut the header before its height. The
    // oversized cases have no picture data, yet the error names the size, so the size is checked
    // before decoding.
    const Case cases[] = {
        {404, png, "HTTP 404"},
        {500, "", "HTTP 500"},
        {200, "GIF89a", "not a picture: neither PNG nor JPEG"},
        {200, pngHeader(2, 1).substr(0, 20), "not a picture: no readable size in its header"},
        {200, pngHeader(4097, 1), "picture of 4097 x 1 pixels is larger than 4096 x 4096"},
        {200, pngHeader(0, 5), "picture of 0 x 5 pixels is larger than 4096 x 4096"},
        {200, pngHeader(2, 1), "not a picture: "},
    };
    for (const Case& c : cases) {
        const PictureReply reply = web_checks::pictureReply(c.status, c.bytes, "http://h/x.png");
        EXPECT_FALSE(reply.ok) << c.error;
        EXPECT_FALSE(reply.picture) << c.error;
        EXPECT_EQ(reply.status, c.status);
        // Only the start is compared, because the decoder's own words may follow "not a picture:
        // ".
        EXPECT_EQ(reply.error.substr(0, c.error.size()), c.error);
    }
}

TEST(WebReplyChecksTest, TheSizeCapIsNamedInBytes) {
    // The cap is 1024 * 1024 bytes, and the message must follow the constant if that changes.
    EXPECT_EQ(web_checks::tooLargeText(web_checks::kMaxReplyBytes),
              "reply larger than 1048576 bytes");
}

}  // namespace
}  // namespace cin
