// The scratch texture a shape is drawn into, and the bands of it that are blended back.
#include "backends/sdl/ShapeLayer.h"

#include <algorithm>
#include <cmath>

namespace cin {

namespace {
constexpr int kBandRows = 16;
}

ShapeLayer::~ShapeLayer() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void ShapeLayer::coverLine(std::vector<SDL_Rect>& out, Vec2 a, Vec2 b, float reach, int width,
                           int height) {
    const int top = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
    const int bottom = std::min(height, int(std::ceil(std::max(a.y, b.y) + reach)));
    const float dx = b.x - a.x, dy = b.y - a.y;
    for (int y0 = top; y0 < bottom; y0 += kBandRows) {
        const int y1 = std::min(bottom, y0 + kBandRows);
        // The part of the axis that a pixel of this band can be within reach of.
        float t0 = 0, t1 = 1;
        if (std::abs(dy) > 1e-6f) {
            const float ta = (float(y0) - reach - a.y) / dy, tb = (float(y1) + reach - a.y) / dy;
            t0 = std::max(0.0f, std::min(ta, tb));
            t1 = std::min(1.0f, std::max(ta, tb));
            if (t0 > t1) continue;
        }
        const float xa = a.x + dx * t0, xb = a.x + dx * t1;
        const int x0 = std::max(0, int(std::floor(std::min(xa, xb) - reach)));
        const int x1 = std::min(width, int(std::ceil(std::max(xa, xb) + reach)));
        if (x1 > x0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

bool ShapeLayer::ready(int width, int height) {
    if (unsupported_) return false;
    if (scratch_ && scratchW_ == width && scratchH_ == height) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    scratchW_ = width;
    scratchH_ = height;
    if (!scratch_) {
        unsupported_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    return true;
}

bool ShapeLayer::draw(const Shape& s, int width, int height) {
    if (width <= 0 || height <= 0 || !ready(width, height)) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    const SDL_Rect* within = clipped ? &clip : nullptr;
    // Only what lands inside the clip is blended back, so only that is drawn: every rectangle
    // handed to the software renderer costs it a pass, drawn or not, and it walks a triangle's
    // whole box.
    covered_.clear();
    for (int i = 0; i < s.coverCount; ++i)
        if (!within || SDL_HasIntersection(&s.cover[i], within)) covered_.push_back(s.cover[i]);
    if (covered_.empty()) return true;
    if (SDL_SetRenderTarget(renderer_, scratch_) != 0) {
        unsupported_ = true;
        return false;
    }
    SDL_RenderSetClipRect(renderer_, within);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, s.clear.r, s.clear.g, s.clear.b, 0);
    SDL_RenderFillRects(renderer_, covered_.data(), int(covered_.size()));
    const LineMesh& m = *s.mesh;
    drawTriangles(m, s.bodyFirst, s.bodyCount, within);
    if (s.patternCount > 0) {
        // Multiplying or adding ink changes the colour and keeps the coverage.
        SDL_SetRenderDrawBlendMode(renderer_, s.patternMode);
        drawTriangles(m, s.patternFirst, s.patternCount, within);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, within);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(scratch_, s.alpha);
    for (const SDL_Rect& r : covered_) SDL_RenderCopy(renderer_, scratch_, &r, &r);
    return true;
}

void ShapeLayer::drawTriangles(const LineMesh& m, int first, int count, const SDL_Rect* clip) {
    const int* indices = m.indices.data() + first;
    if (clip) {
        // A pixel of margin: the renderer rounds corners to its own grid.
        const float left = float(clip->x) - 1, top = float(clip->y) - 1;
        const float right = float(clip->x + clip->w) + 1, bottom = float(clip->y + clip->h) + 1;
        picked_.clear();
        for (int i = 0; i + 2 < count; i += 3) {
            const SDL_FPoint& p0 = m.vertices[size_t(indices[i])].position;
            const SDL_FPoint& p1 = m.vertices[size_t(indices[i + 1])].position;
            const SDL_FPoint& p2 = m.vertices[size_t(indices[i + 2])].position;
            if (std::max({p0.x, p1.x, p2.x}) < left || std::min({p0.x, p1.x, p2.x}) > right ||
                std::max({p0.y, p1.y, p2.y}) < top || std::min({p0.y, p1.y, p2.y}) > bottom)
                continue;
            picked_.insert(picked_.end(), indices + i, indices + i + 3);
        }
        if (picked_.empty()) return;
        indices = picked_.data();
        count = int(picked_.size());
    }
    SDL_RenderGeometry(renderer_, nullptr, m.vertices.data(), int(m.vertices.size()), indices,
                       count);
}

}  // namespace cin
