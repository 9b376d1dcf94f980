// The raster's whole-picture operations: layers, blur and conversion to a picture.
#include "assets/Raster.h"

#include <cstdint>
#include <utility>

namespace cin::art {

namespace {

// One box pass of half width k along a run of n pixels `stride` floats apart (4 channels).
void boxPass(float* data, int n, size_t stride, int k, std::vector<float>& tmp) {
    tmp.assign(static_cast<size_t>(n) * 4, 0);
    const float scale = 1.0f / static_cast<float>(2 * k + 1);
    for (int ch = 0; ch < 4; ++ch) {
        float sum = 0;
        auto at = [&](int i) -> float {
            return (i < 0 || i >= n) ? 0.0f : data[static_cast<size_t>(i) * stride + ch];
        };
        for (int i = -k; i <= k; ++i) sum += at(i);
        for (int i = 0; i < n; ++i) {
            tmp[static_cast<size_t>(i) * 4 + ch] = sum * scale;
            sum += at(i + k + 1) - at(i - k);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int ch = 0; ch < 4; ++ch) {
            data[static_cast<size_t>(i) * stride + ch] = tmp[static_cast<size_t>(i) * 4 + ch];
        }
    }
}

// 4x4 ordered-dither offsets in (0, 1) (rounding included), so smooth gradients avoid steps.
constexpr float kDither[4][4] = {
    {0.03125f, 0.53125f, 0.15625f, 0.65625f},
    {0.78125f, 0.28125f, 0.90625f, 0.40625f},
    {0.21875f, 0.71875f, 0.09375f, 0.59375f},
    {0.96875f, 0.46875f, 0.84375f, 0.34375f},
};

// v already carries its rounding offset, so truncation rounds. Clamped as an integer, which
// compiles without branches (v is always far inside int's range).
uint8_t toByte(float v) {
    int i = static_cast<int>(v);
    i = i < 0 ? 0 : i;
    return static_cast<uint8_t>(i > 255 ? 255 : i);
}

}  // namespace

Raster::Raster(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

void Raster::composite(const Raster& layer, float opacity, int dx, int dy, Blend blend) {
    for (int y = 0; y < h_; ++y) {
        int sy = y - dy;
        if (sy < 0 || sy >= layer.h_) continue;
        for (int x = 0; x < w_; ++x) {
            int sx = x - dx;
            if (sx < 0 || sx >= layer.w_) continue;
            const float* s = &layer.px_[(static_cast<size_t>(sy) * static_cast<size_t>(layer.w_) +
                                         static_cast<size_t>(sx)) *
                                        4];
            if (s[3] <= 0) continue;
            // Back from premultiplied to a colour and its alpha for put().
            Color c{s[0] / s[3], s[1] / s[3], s[2] / s[3], s[3]};
            put(x, y, c, opacity, blend);
        }
    }
}

Raster Raster::silhouette(Color c) const {
    Raster out(w_, h_);
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = px_[i + 3] * c.a;
        out.px_[i] = c.r * a;
        out.px_[i + 1] = c.g * a;
        out.px_[i + 2] = c.b * a;
        out.px_[i + 3] = a;
    }
    return out;
}

void Raster::blur(int radius) {
    int k = std::max(1, radius / 3);
    std::vector<float> tmp;
    const size_t row = static_cast<size_t>(w_) * 4;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h_; ++y) boxPass(&px_[static_cast<size_t>(y) * row], w_, 4, k, tmp);
        for (int x = 0; x < w_; ++x) boxPass(&px_[static_cast<size_t>(x) * 4], h_, row, k, tmp);
    }
}

Picture Raster::toPicture(std::string name, std::array<int, 4> border) const {
    auto pic = std::make_shared<PictureData>();
    pic->name = std::move(name);
    pic->width = w_;
    pic->height = h_;
    for (int i = 0; i < 4; ++i) pic->border[i] = border[static_cast<size_t>(i)];
    pic->rgba.resize(px_.size());
    // Plain pointers (byte stores could otherwise alias the vectors and force reloads) and no
    // branches per pixel, so the loop stays tight.
    const float* src = px_.data();
    uint8_t* dst = pic->rgba.data();
    for (int y = 0; y < h_; ++y) {
        const float* dither = kDither[y & 3];
        for (int x = 0; x < w_; ++x, src += 4, dst += 4) {
            const float a = src[3];
            const float d = dither[x & 3];
            // Unseen colour of (nearly) clear pixels is stored as black.
            const float k = a >= 1 ? 255.0f : (a > 1.0f / 512 ? 255.0f / a : 0.0f);
            dst[0] = toByte(src[0] * k + d);
            dst[1] = toByte(src[1] * k + d);
            dst[2] = toByte(src[2] * k + d);
            dst[3] = toByte(a * 255 + 0.5f);
        }
    }
    return pic;
}

}  // namespace cin::art
