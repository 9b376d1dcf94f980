// The tree walk that lists a frame, and the drawing of that list.
#include "backends/sdl/TreeRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "backends/sdl/LinePatterns.h"
#include "platform/lines.h"
#include "platform/ui.h"

namespace cin {

namespace {

// Turns the world's object tree into a flat list of commands, then plays that list through SDL.
// prepare() walks the roots in draw order; each command names a kind and an index into that kind's
// own list, and each root gets a signature of what it would show. draw() needs that list and
// compares the signatures with those of the last drawn frame. From this it picks a whole frame, a
// frame over a kept layer of still bottom roots, or just the rectangles where a root changed.
// Shapes are copied from the previous listing where nothing but their alpha differs.
constexpr double kRadToDeg = 57.29577951308232;
// Relative to the scale: an edge 1000 pixels long may stray by a tenth of a pixel and still count
// as unturned.
constexpr float kTurnEpsilon = 1e-4f;

// Out-of-range values are clamped before the conversion, which would otherwise wrap in a Uint8;
// 0.5 becomes 127.5 and rounds to 128.
Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// How an object's rectangle lands on the screen: its centre, its size in pixels, its turn.
struct Placement {
    SDL_FPoint centre;
    float w, h;    // pixels
    float sx, sy;  // pixels per layout unit along the rectangle's own axes
    double angle;  // degrees, clockwise on the screen
    bool turned;
    bool mirrored;
};

// Reads the transform's columns: (a, b) is where one layout unit along x lands and (c, d) one
// along y, so their lengths are the two scales. The rectangle is centred on the transform's
// origin, which is why the origin gives the centre.
Placement place(const Object* o) {
    const ScreenTransform& t = o->screen;
    Placement p;
    Vec2 c = t.apply({0, 0});
    p.centre = {c.x, c.y};
    p.sx = std::hypot(t.a, t.b);
    p.sy = std::hypot(t.c, t.d);
    p.w = o->rect.size.x * p.sx;
    p.h = o->rect.size.y * p.sy;
    p.turned = std::abs(t.b) > kTurnEpsilon * p.sx || std::abs(t.c) > kTurnEpsilon * p.sy;
    // Exactly 0 when unturned, not merely small: reach() and run() compare the angle with 0 to
    // choose between the straight and the turned way.
    p.angle = p.turned ? std::atan2(t.b, t.a) * kRadToDeg : 0;
    // Layout y points up and the screen's down, so an unmirrored transform has a negative
    // determinant.
    p.mirrored = t.a * t.d - t.b * t.c > 0;
    return p;
}

// The screen-space box around an object's rectangle.
SDL_FRect bounds(const Object* o) {
    // All four corners are needed because under a turn any of them can be the outermost. A 100 by
    // 100 rectangle turned by 45 degrees gets a box about 141 pixels wide and high.
    const ScreenTransform& t = o->screen;
    float hw = o->rect.size.x / 2, hh = o->rect.size.y / 2;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) {
        Vec2 p = t.apply(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// No overlap gives an all-zero rectangle, so callers can test w and h without relying on what SDL
// leaves in its output.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

}  // namespace

TreeRenderer::TreeRenderer(SDL_Renderer* renderer, TextCache& text, bool keepLayer)
    : renderer_(renderer),
      text_(text),
      pictures_(renderer),
      shapeLayer_(renderer),
      keepLayer_(keepLayer) {}

// Must run while the renderer still exists: destroying an SDL renderer frees its textures too, and
// the layer would then be destroyed twice.
TreeRenderer::~TreeRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

// --- the signature: every value that reaches the screen, mixed in a word at a time (a frame
// mixes some ten thousand values, so byte by byte was a good part of listing it)

void TreeRenderer::mix(uint64_t v) {
    // The multiplication carries differences upwards only, so the high half is folded back down
    // afterwards. Each step starts from the previous result, which makes the order of the values
    // count as well.
    uint64_t h = (signature_ ^ v) * 0xff51afd7ed558ccdull;
    signature_ = h ^ (h >> 32);
}
// Takes the bit pattern, so the smallest change of a value changes the signature.
void TreeRenderer::mix(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mix(uint64_t(bits));
}
// The length goes first, so two strings mixed one after the other cannot pass for a different
// split of the same characters. Eleven characters take three steps: the length, one word of eight
// bytes and the remaining three.
void TreeRenderer::mix(const std::string& s) {
    mix(uint64_t(s.size()));
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        mix(word);
    }
    if (i < s.size()) {
        // Zeroed because the copy fills just the first bytes of the word; the others would be
        // indeterminate and the same text could give different signatures.
        uint64_t rest = 0;
        std::memcpy(&rest, s.data() + i, s.size() - i);
        mix(rest);
    }
}
void TreeRenderer::mix(SDL_Color c) {
    mix(uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24);
}

// --- listing a frame

uint64_t TreeRenderer::prepare(const World& world) {
    cmds_.clear();
    pictureCmds_.clear();
    solidCmds_.clear();
    textCmds_.clear();
    shapeCmds_.clear();
    // Last frame's triangles, covers and shape records must survive this listing, since
    // copyLastShape() copies out of them. The swaps therefore come before the clears, which then
    // empty the older buffers and keep their capacity.
    std::swap(mesh_, lastMesh_);
    std::swap(covers_, lastCovers_);
    std::swap(shapesMade_, lastShapesMade_);
    covers_.clear();
    clips_.clear();
    clipStack_.clear();
    mesh_.clear();
    shapesMade_.clear();
    signature_ = 1469598103934665603ull;
    Vec2 size = world.screenSize();
    width_ = int(size.x);
    height_ = int(size.y);
    mix(uint64_t(width_) << 32 | uint64_t(height_));
    // The whole screen lies at the bottom of the stack, so visible() and visit() can read its top
    // without checking for an empty stack.
    clipStack_.push_back({0, 0, width_, height_});
    roots_.clear();
    for (Object* root : world.drawOrder()) {
        const uint64_t before = signature_;
        const size_t first = cmds_.size();
        // Each root's own signature starts afresh, so it does not depend on the roots below.
        signature_ = 1469598103934665603ull;
        visit(world, root);
        // A root that shows nothing still gets a span, with equal ends, so positions in roots_
        // match the draw order and can be compared with the last frame's one by one.
        roots_.push_back({first, cmds_.size(), signature_});
        // The frame's own signature resumes where it stood and takes in the root's as a single
        // value.
        signature_ = before;
        mix(roots_.back().signature);
    }
    // Needs the complete picture list, and runs before draw() asks for any of the textures.
    paintDeferredPictures();
    return signature_;
}

// Gathers the deferred pictures that have not been made yet, each once however often it is listed,
// and paints them side by side. The search for duplicates keeps two threads off the same picture.
void TreeRenderer::paintDeferredPictures() const {
    std::vector<const PictureData*> todo;
    for (const PictureCmd& c : pictureCmds_) {
        const PictureData* p = c.picture.get();
        if (p && p->deferred && !p->deferred->made() &&
            std::find(todo.begin(), todo.end(), p) == todo.end())
            todo.push_back(p);
    }
    if (todo.size() < 2) return;  // one is painted where it is drawn
    // Each thread takes the next free index in one atomic step, so no picture is handed out twice
    // and a thread with quick pictures simply takes more of them.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < todo.size(); i = next++) todo[i]->pixels();
    };
#ifdef __EMSCRIPTEN__
    work();  // a page has one thread
#else
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound. Three
    // pictures on a 16-core machine give min(3, 8) = 3 threads: two helpers and this one.
    const size_t threads =
        std::min<size_t>(todo.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::jthread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
#endif
}

// Tests against the innermost mask's clip, which already lies within the outer ones. A box that
// merely touches an edge does not count.
bool TreeRenderer::visible(const SDL_FRect& box) const {
    const SDL_Rect& clip = clipStack_.back();
    return box.x < float(clip.x + clip.w) && box.x + box.w > float(clip.x) &&
           box.y < float(clip.y + clip.h) && box.y + box.h > float(clip.y);
}

// Depth first, with an object's own components listed before its children, so the children are
// drawn over it. An inactive or destroyed object takes its whole subtree with it.
void TreeRenderer::visit(const World& world, const Object* o) {
    if (!o->activeSelf() || o->destroyed()) return;
    for (const auto& c : o->components()) {
        // Which drawable a component is comes with it (worked out once per class), so the
        // behaviours that make up most of the tree cost no casts.
        const uint32_t kinds = c->kinds();
        if (kinds & Object::kImage)
            addImage(o, static_cast<const Image&>(*c));
        else if (kinds & Object::kText)
            addText(o, static_cast<const Text&>(*c));
        else if (kinds & Object::kLine)
            addLine(world, static_cast<const LineRenderer&>(*c));
        else if (kinds & Object::kPill)
            addPill(o, static_cast<const PillShape&>(*c));
    }
    const std::vector<Object*> kids = o->children();
    if (kids.empty()) return;
    // The clip is pushed after the object's own components were listed, so a mask cuts its
    // children and not the object itself.
    const bool masks = o->has(Object::kMask);
    if (masks) {
        SDL_FRect b = bounds(o);
        // Rounded outwards so that a partly covered pixel stays inside: a box from 10.4 to 30.6
        // becomes 10 to 31, a width of 21.
        SDL_Rect own{int(std::floor(b.x)), int(std::floor(b.y)), 0, 0};
        own.w = int(std::ceil(b.x + b.w)) - own.x;
        own.h = int(std::ceil(b.y + b.h)) - own.y;
        SDL_Rect clip = intersect(clipStack_.back(), own);
        // Leaves before anything is pushed, so the clip stack and the Clip and Unclip commands
        // stay paired.
        if (clip.w <= 0 || clip.h <= 0) return;  // nothing of the children can show
        clipStack_.push_back(clip);
        clips_.push_back(clip);
        cmds_.push_back({Kind::Clip, clips_.size() - 1});
        mix(uint64_t(clip.x) << 32 | uint64_t(uint32_t(clip.y)));
        mix(uint64_t(clip.w) << 32 | uint64_t(uint32_t(clip.h)));
    }
    for (const Object* k : kids) visit(world, k);
    if (masks) {
        clipStack_.pop_back();
        // Unclip carries the clip to go back to, so run() can set it directly and needs no stack
        // of its own.
        clips_.push_back(clipStack_.back());
        cmds_.push_back({Kind::Unclip, clips_.size() - 1});
        // Marks where the mask ends; without it, a child moved from inside the mask to just after
        // it could leave the signature as it was.
        mix(uint64_t(0xC11F));
    }
}

void TreeRenderer::addImage(const Object* o, const Image& img) {
    // Beyond skipping what cannot show, this keeps zero sizes out of the aspect division further
    // down.
    if (img.color.a <= 0 || o->rect.size.x <= 0 || o->rect.size.y <= 0) return;
    if (!visible(bounds(o))) return;
    const Placement p = place(o);
    const SDL_Color color = toSdl(img.color);
    const PictureData* pic = img.picture.get();
    // An image without a usable picture is a plain rectangle of its colour.
    if (!pic || pic->width <= 0 || pic->height <= 0) {
        SolidCmd s;
        const ScreenTransform& t = o->screen;
        float hw = o->rect.size.x / 2, hh = o->rect.size.y / 2;
        int i = 0;
        // The corners go round the outline, so 0 and 2 are opposite each other. run() depends on
        // that both for its straight rectangle and for splitting a turned one into two triangles.
        for (Vec2 corner : {Vec2{-hw, hh}, Vec2{hw, hh}, Vec2{hw, -hh}, Vec2{-hw, -hh}}) {
            Vec2 q = t.apply(corner);
            s.corners[i++] = {q.x, q.y};
            mix(q.x);
            mix(q.y);
        }
        s.color = color;
        s.axisAligned = !p.turned;
        mix(color);
        solidCmds_.push_back(s);
        cmds_.push_back({Kind::Solid, solidCmds_.size() - 1});
        return;
    }
    const SDL_RendererFlip flip = p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    float w = p.w, h = p.h;
    // Shrinks the side that is too long, and the result stays centred. A square picture in a 200
    // by 100 rectangle has 2 > 1, so the width becomes 100.
    if (img.preserveAspect) {
        float aspect = float(pic->width) / float(pic->height);
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
    }
    float x0 = p.centre.x - w / 2, y0 = p.centre.y - h / 2;
    float x1 = x0 + w, y1 = y0 + h;
    // Renderers place pictures on whole pixels on their own, rounding the corner and the size
    // apart; rounding the edges here keeps neighbours (and nine-slice pieces) meeting exactly.
    if (!p.turned) {
        x0 = std::round(x0);
        y0 = std::round(y0);
        x1 = std::round(x1);
        y1 = std::round(y1);
    }
    const int* border = pic->border;
    const bool sliced = border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    if (!sliced) {
        addPicturePiece(img.picture, {0, 0, pic->width, pic->height}, x0, y0, x1, y1, p.centre,
                        p.angle, flip, color);
        return;
    }
    // Nine slices: the border keeps its size (a picture pixel per layout unit) while the
    // middle stretches; a rectangle smaller than its borders shrinks them evenly.
    const int l = border[0], t = border[1], r = border[2], b = border[3];
    // With borders of 10 and 10 units at 2 pixels per unit, the sides need 40 pixels; in a width
    // of 30 the factor is 0.75 and each side gets 15. Without borders the comparison is false, so
    // there is no division by zero.
    float kx = (l + r) * p.sx > w ? w / ((l + r) * p.sx) : 1.0f;
    float ky = (t + b) * p.sy > h ? h / ((t + b) * p.sy) : 1.0f;
    float xs[4] = {x0, x0 + l * p.sx * kx, x1 - r * p.sx * kx, x1};
    float ys[4] = {y0, y0 + t * p.sy * ky, y1 - b * p.sy * ky, y1};
    if (!p.turned)
        for (int i = 0; i < 4; ++i) {
            // Neighbouring pieces share these inner edges, so rounding the edge once moves both
            // pieces alike.
            xs[i] = std::round(xs[i]);
            ys[i] = std::round(ys[i]);
        }
    const int us[4] = {0, l, pic->width - r, pic->width};
    const int vs[4] = {0, t, pic->height - b, pic->height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            // Drops pieces with no source or no room: when the borders have been shrunk to fit,
            // the middle column has no width left.
            if (src.w <= 0 || src.h <= 0 || xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
                continue;
            addPicturePiece(img.picture, src, xs[col], ys[row], xs[col + 1], ys[row + 1], p.centre,
                            p.angle, flip, color);
        }
}

void TreeRenderer::addPicturePiece(const Picture& pic, SDL_Rect src, float x0, float y0, float x1,
                                   float y1, const SDL_FPoint& centre, double angle,
                                   SDL_RendererFlip flip, SDL_Color color) {
    // The pivot is stored relative to the piece's own corner, as SDL expects it. All nine pieces
    // turn about the same point: with the centre at 100 and a piece starting at 120, its pivot is
    // -20, outside the piece.
    PictureCmd c{pic,  src,  {x0, y0, x1 - x0, y1 - y0}, {centre.x - x0, centre.y - y0}, angle,
                 flip, color};
    // An address can return for another picture once the first one is freed, so the name is mixed
    // in beside it.
    mix(uint64_t(reinterpret_cast<uintptr_t>(pic.get())));
    mix(pic->name);
    // Sixteen bits each, which keeps the four values apart as long as they stay below 65536.
    mix(uint64_t(src.x) << 48 | uint64_t(src.y) << 32 | uint64_t(src.w) << 16 | uint64_t(src.h));
    mix(x0);
    mix(y0);
    mix(x1);
    mix(y1);
    mix(float(angle));
    mix(uint64_t(flip));
    mix(color);
    pictureCmds_.push_back(std::move(c));
    cmds_.push_back({Kind::Picture, pictureCmds_.size() - 1});
}

void TreeRenderer::addText(const Object* o, const Text& text) {
    if (text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) return;
    const Placement p = place(o);
    // The font size is scaled to pixels before rendering, so a size of 24 at scale 1.5 is laid out
    // at 36 rather than stretched. Anything that rounds to 0 is dropped.
    const int px = int(std::lround(text.fontSize * p.sy));
    if (px <= 0) return;
    // Text may spill over its box (it is never cut), so cull by a generous box.
    SDL_FRect b = bounds(o);
    float spill = float(px) * 2;
    if (!visible({b.x - spill, b.y - spill, b.w + 2 * spill, b.h + 2 * spill})) return;
    TextCmd c{text.text, px,  text.bold, int(std::lround(p.w)), text.align, p.centre,
              p.w,       p.h, p.angle,   toSdl(text.color)};
    mix(c.text);
    mix(uint64_t(px) << 40 | uint64_t(c.bold) << 32 | uint64_t(uint32_t(c.boxWidth)));
    mix(uint64_t(c.align));
    mix(c.centre.x);
    mix(c.centre.y);
    mix(c.boxH);
    mix(float(c.angle));
    mix(c.color);
    textCmds_.push_back(std::move(c));
    cmds_.push_back({Kind::Text, textCmds_.size() - 1});
}

void TreeRenderer::addLine(const World& world, const LineRenderer& line) {
    if (!line.material) return;  // a line without a material has nothing to draw with
    const float pxPerWorld = World::kLayoutPerWorld * world.cameraScale();
    // The line is drawn at a single width, the mean of its two ends: 0.1 and 0.3 give 0.2 world
    // units. Lines off the screen are not culled here; addShape() drops them when their cover
    // comes out empty.
    const float width = (line.startWidth + line.endWidth) / 2 * pxPerWorld;
    addShape(world.worldToScreen(line.points[0]), world.worldToScreen(line.points[1]), width,
             line.capVertices, toSdl(line.material->color), line.pattern);
}

// Describes the pill as a thick line with round caps. For 100 by 40 pixels the width is 40 and the
// ends lie 30 either side of the centre; the caps add 20 each, which gives 100 again.
void TreeRenderer::addPill(const Object* o, const PillShape& pill) {
    if (pill.color.a <= 0 || o->rect.size.x <= 0 || o->rect.size.y <= 0) return;
    if (!visible(bounds(o))) return;
    const Placement p = place(o);
    // Along the longer side, turned with the object.
    const float along = std::abs(p.w - p.h) / 2;
    // In radians, with a quarter turn added when the rectangle is taller than it is wide.
    const float angle = float(p.angle / kRadToDeg) + (p.w >= p.h ? 0.0f : 1.5707963f);
    const Vec2 axis{along * std::cos(angle), along * std::sin(angle)};
    addShape({p.centre.x - axis.x, p.centre.y - axis.y}, {p.centre.x + axis.x, p.centre.y + axis.y},
             std::min(p.w, p.h), 50, toSdl(pill.color), pill.pattern);
}

// Alpha is left out on purpose of reuse: the triangles are made opaque, so a shape that merely
// fades keeps them. The target size counts because the cover rectangles were cut to it.
bool TreeRenderer::ShapeMade::sameAs(const ShapeMade& o) const {
    return a.x == o.a.x && a.y == o.a.y && b.x == o.b.x && b.y == o.b.y && width == o.width &&
           capVertices == o.capVertices && pattern == o.pattern && opaque.r == o.opaque.r &&
           opaque.g == o.opaque.g && opaque.b == o.opaque.b && targetW == o.targetW &&
           targetH == o.targetH;
}

// Looks for the same shape in the previous listing and, if found, copies its vertices, indices and
// covers to the ends of this frame's arrays. The caller has set what sameAs() compares; the colour
// with its alpha is still the caller's to fill in.
bool TreeRenderer::copyLastShape(ShapeMade& made) {
    const ShapeMade* last = nullptr;
    // Shapes mostly come in the same order as last frame.
    const size_t guess = shapesMade_.size();
    if (guess < lastShapesMade_.size() && lastShapesMade_[guess].sameAs(made))
        last = &lastShapesMade_[guess];
    // Reached when a shape was added, removed or reordered, which shifts the positions of those
    // after it.
    for (size_t i = 0; !last && i < lastShapesMade_.size(); ++i)
        if (lastShapesMade_[i].sameAs(made)) last = &lastShapesMade_[i];
    if (!last) return false;
    const ShapeCmd& was = last->cmd;
    ShapeCmd& c = made.cmd;
    made.vertexFirst = int(mesh_.vertices.size());
    made.vertexCount = last->vertexCount;
    mesh_.vertices.insert(mesh_.vertices.end(), lastMesh_.vertices.begin() + last->vertexFirst,
                          lastMesh_.vertices.begin() + last->vertexFirst + last->vertexCount);
    // Indices count from the start of the whole mesh, so they move with the vertices. If the shape
    // began at vertex 40 and now begins at 100, the shift is 60 and index 42 becomes 102; the
    // shift can also be negative.
    const int shift = made.vertexFirst - last->vertexFirst;
    c.bodyFirst = int(mesh_.indices.size());
    c.bodyCount = was.bodyCount;
    // The pattern's indices follow the outline's directly, as addShape() lays them down, so one
    // loop copies both.
    c.patternFirst = c.bodyFirst + was.bodyCount;
    c.patternCount = was.patternCount;
    c.patternMode = was.patternMode;
    const auto from = lastMesh_.indices.begin() + was.bodyFirst;
    for (auto i = from; i != from + was.bodyCount + was.patternCount; ++i)
        mesh_.indices.push_back(*i + shift);
    c.coverFirst = covers_.size();
    c.coverCount = was.coverCount;
    covers_.insert(covers_.end(), lastCovers_.begin() + ptrdiff_t(was.coverFirst),
                   lastCovers_.begin() + ptrdiff_t(was.coverFirst + was.coverCount));
    return true;
}

void TreeRenderer::addShape(Vec2 a, Vec2 b, float width, int capVertices, SDL_Color color,
                            int pattern) {
    // Written as a negation so that a width that is not a number is refused too.
    if (!(width > 0) || color.a == 0) return;
    SDL_Color opaque = color;
    // The mesh carries full alpha; the shape's own translucency is applied once, when the finished
    // shape is blended.
    opaque.a = 255;
    ShapeMade made{a, b, width, capVertices, pattern, opaque, width_, height_, 0, 0, {}};
    ShapeCmd& c = made.cmd;
    if (!copyLastShape(made)) {
        made.vertexFirst = int(mesh_.vertices.size());
        c.bodyFirst = int(mesh_.indices.size());
        appendLine(mesh_, a, b, width, capVertices, opaque);
        c.bodyCount = int(mesh_.indices.size()) - c.bodyFirst;
        const PatternInk ink = patternInk(opaque);
        c.patternMode = ink.mode;
        c.patternFirst = int(mesh_.indices.size());
        // The pattern follows the outline in the index array, and a shape without caps or without
        // an outline gets none.
        if (capVertices > 0 && c.bodyCount > 0)
            appendPattern(mesh_, a, b, width, pattern, ink.color);
        c.patternCount = int(mesh_.indices.size()) - c.patternFirst;
        made.vertexCount = int(mesh_.vertices.size()) - made.vertexFirst;
        c.coverFirst = covers_.size();
        // Half the width and half the soft rim, and a pixel for the rounding of the rim's edge.
        ShapeLayer::coverLine(covers_, a, b, width / 2 + 1.5f, width_, height_);
        c.coverCount = covers_.size() - c.coverFirst;
    }
    // Kept (as made) even when there is nothing to draw, so that it is not made again.
    shapesMade_.push_back(made);
    // Returns before mixing, so a shape moving about off the screen does not change the signature
    // or cause a redraw.
    if (c.bodyCount == 0 || c.coverCount == 0) return;
    c.color = color;
    mix(a.x);
    mix(a.y);
    mix(b.x);
    mix(b.y);
    mix(width);
    // The pattern number counts only if it produced triangles; otherwise a change of it would
    // alter the signature with nothing to see.
    mix(uint64_t(capVertices) << 8 | uint64_t(c.patternCount > 0 ? pattern : 0));
    mix(color);
    shapeCmds_.push_back(c);
    cmds_.push_back({Kind::Shape, shapeCmds_.size() - 1});
}

void TreeRenderer::drawShape(const ShapeCmd& c) {
    SDL_Color clear = c.color;
    clear.a = 0;
    const ShapeLayer::Shape s{&mesh_,
                              c.bodyFirst,
                              c.bodyCount,
                              c.patternFirst,
                              c.patternCount,
                              c.patternMode,
                              &covers_[c.coverFirst],
                              int(c.coverCount),
                              c.color.a,
                              clear};
    if (shapeLayer_.draw(s, width_, height_)) return;
    // A renderer without texture targets: the outline alone, blended triangle by triangle.
    std::vector<SDL_Vertex> faded(mesh_.vertices);
    // Scales each vertex's own alpha, so the soft rim stays softer than the body: 200 at a shape
    // alpha of 128 becomes 100. The whole vertex array is copied because the indices refer to
    // positions in all of it.
    for (SDL_Vertex& v : faded) v.color.a = Uint8(v.color.a * c.color.a / 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, faded.data(), int(faded.size()),
                       mesh_.indices.data() + c.bodyFirst, c.bodyCount);
}

// --- drawing the list

SDL_Rect TreeRenderer::draw(bool onlyChanged) {
    // Reset first, because useLayer() sets it when it paints the layer anew, and that rules out
    // drawing in parts.
    layerRedrawn_ = false;
    const size_t kept = keepLayer_ ? useLayer() : 0;
    const SDL_Rect whole{0, 0, width_, height_};
    listReach(kept);
    // Only over an unchanged layer does the target still hold everything below what moved.
    const bool inParts = onlyChanged && kept > 0 && !layerRedrawn_ && kept == lastKept_ &&
                         roots_.size() == lastRootSigs_.size() && width_ == lastW_ &&
                         height_ == lastH_;
    SDL_Rect area = whole;
    drawnParts_.clear();
    if (inParts) {
        dirty_.reset(width_, height_);
        // Roots below `kept` are in the layer and unchanged, so the search starts above them.
        for (size_t r = kept; r < roots_.size(); ++r) {
            if (roots_[r].signature == lastRootSigs_[r]) continue;
            // Where the root was has to be erased as well as where it is now drawn. Last frame's
            // list covers this root because that frame kept the same number of roots in its layer.
            for (size_t i = lastRootReachFirst_[r]; i < lastRootReachFirst_[r + 1]; ++i)
                dirty_.add(lastRootReach_[i]);
            for (size_t i = rootReachFirst_[r]; i < rootReachFirst_[r + 1]; ++i)
                dirty_.add(rootReach_[i]);
        }
        area = dirty_.bounds();
        for (const SDL_Rect& part : dirty_.rects()) {
            SDL_RenderSetClipRect(renderer_, &part);
            // The layer replaces the old pixels of the part, and the commands above the layer are
            // then played over it. The clip is set anew for each part because run() ends by
            // removing it.
            SDL_RenderCopy(renderer_, layer_, &part, &part);
            run(roots_[kept - 1].endCmd, cmds_.size(), &part);
            drawnParts_.push_back(part);
        }
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (kept > 0) {
            SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        run(kept > 0 ? roots_[kept - 1].endCmd : 0, cmds_.size());
        drawnParts_.push_back(whole);
    }
    // Recorded here and not in prepare(), so the next comparison is with what the target really
    // holds, even if several listings come between two draws.
    lastRootSigs_.clear();
    for (const RootSpan& r : roots_) lastRootSigs_.push_back(r.signature);
    lastKept_ = kept;
    lastW_ = width_;
    lastH_ = height_;
    // This frame's list becomes the last one, and the older buffers are reused for the next.
    lastRootReach_.swap(rootReach_);
    lastRootReachFirst_.swap(rootReachFirst_);
    return area;
}

// Lists where each root above the layer can put pixels, one box per command in cmdReach_ and the
// same grouped by root in rootReach_. Without a layer the frame is drawn whole and the lists stay
// empty. Masks are not applied, so a masked object may list more than it shows, which costs
// drawing but misses nothing.
void TreeRenderer::listReach(size_t kept) {
    cmdReach_.assign(cmds_.size(), SDL_Rect{0, 0, 0, 0});
    rootReach_.clear();
    rootReachFirst_.assign(roots_.size() + 1, 0);
    for (size_t r = 0; r < roots_.size(); ++r) {
        // One offset per root plus a closing one, so root r owns the range from entry r to entry r
        // + 1. With one kept root, then roots of 3 and 2 rectangles, the table is 0, 0, 3, 5.
        rootReachFirst_[r] = rootReach_.size();
        if (kept == 0 || r < kept) continue;
        for (size_t i = roots_[r].firstCmd; i < roots_[r].endCmd; ++i) {
            cmdReach_[i] = reach(cmds_[i]);
            // A shape gives its bands rather than their common box, so a long diagonal line does
            // not mark the empty corners beside it as changed.
            if (cmds_[i].kind == Kind::Shape) {
                const ShapeCmd& c = shapeCmds_[cmds_[i].index];
                rootReach_.insert(rootReach_.end(), covers_.begin() + ptrdiff_t(c.coverFirst),
                                  covers_.begin() + ptrdiff_t(c.coverFirst + c.coverCount));
            } else if (cmdReach_[i].w > 0 && cmdReach_[i].h > 0) {
                rootReach_.push_back(cmdReach_[i]);
            }
        }
    }
    rootReachFirst_[roots_.size()] = rootReach_.size();
}

// The box settles most cases cheaply; a shape must also meet the area with one of its bands. Valid
// just for commands whose reach listReach() has filled in.
bool TreeRenderer::reaches(size_t i, const SDL_Rect& area) const {
    if (!SDL_HasIntersection(&cmdReach_[i], &area)) return false;
    if (cmds_[i].kind != Kind::Shape) return true;
    const ShapeCmd& c = shapeCmds_[cmds_[i].index];
    for (size_t k = 0; k < c.coverCount; ++k)
        if (SDL_HasIntersection(&covers_[c.coverFirst + k], &area)) return true;
    return false;
}

SDL_Rect TreeRenderer::reach(const Cmd& cmd) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A box turned about `pivot`: the circle that any turn of it stays within.
    auto turned = [&](const SDL_FRect& box, SDL_FPoint pivot) {
        // The farthest corner sets the radius. A 60 by 80 box turned about its centre gives 50,
        // hence a square of 100 whatever the angle.
        float r = 0;
        for (float x : {box.x, box.x + box.w})
            for (float y : {box.y, box.y + box.h})
                r = std::max(r, std::hypot(x - pivot.x, y - pivot.y));
        x0 = pivot.x - r;
        y0 = pivot.y - r;
        x1 = pivot.x + r;
        y1 = pivot.y + r;
    };
    switch (cmd.kind) {
        case Kind::Picture: {
            const PictureCmd& c = pictureCmds_[cmd.index];
            if (c.angle == 0) {
                x0 = c.dst.x;
                y0 = c.dst.y;
                x1 = c.dst.x + c.dst.w;
                y1 = c.dst.y + c.dst.h;
            } else {
                turned(c.dst, {c.dst.x + c.pivot.x, c.dst.y + c.pivot.y});
            }
            break;
        }
        case Kind::Solid: {
            const SolidCmd& c = solidCmds_[cmd.index];
            x0 = y0 = 1e30f;
            x1 = y1 = -1e30f;
            for (const SDL_FPoint& p : c.corners) {
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            break;
        }
        case Kind::Text: {
            const TextCmd& c = textCmds_[cmd.index];
            // The size of a text is known once it has been laid out, so this asks the cache for
            // the same text that run() will draw.
            TextTexture t = text_.get(c.text, c.pixelSize, c.bold, c.boxWidth, c.align);
            if (!t.texture) return {0, 0, 0, 0};
            // As drawn, with room for the rounding of its corner.
            const float left = c.centre.x - c.boxW / 2;
            // Must stay in step with the placement in run(); if the two differ, a moving text
            // leaves pieces of itself behind.
            const float x = c.align == TextAlign::Left    ? left
                            : c.align == TextAlign::Right ? left + c.boxW - float(t.width)
                                                          : c.centre.x - float(t.width) / 2;
            const SDL_FRect box{x, c.centre.y - float(t.height) / 2, float(t.width),
                                float(t.height)};
            if (c.angle == 0) {
                x0 = box.x;
                y0 = box.y;
                x1 = box.x + box.w;
                y1 = box.y + box.h;
            } else {
                turned(box, c.centre);
            }
            break;
        }
        case Kind::Shape: {
            const ShapeCmd& c = shapeCmds_[cmd.index];
            // Starting from an empty rectangle is harmless, as SDL's union ignores empty ones.
            SDL_Rect all{0, 0, 0, 0};
            for (size_t i = 0; i < c.coverCount; ++i)
                SDL_UnionRect(&all, &covers_[c.coverFirst + i], &all);
            return all;
        }
        case Kind::Clip:
        case Kind::Unclip:
            return {0, 0, 0, 0};
    }
    // Two pixels each way for the renderers' rounding of float corners to pixels.
    const int l = int(std::floor(x0)) - 2, t = int(std::floor(y0)) - 2;
    return {l, t, int(std::ceil(x1)) + 2 - l, int(std::ceil(y1)) + 2 - t};
}

// Returns how many bottom roots the layer holds, or 0 when the frame has to be drawn without it.
// The count stops at the first changed root, since whatever lies above that must be drawn over it
// again. On the first frame there are no earlier signatures and the result is 0.
size_t TreeRenderer::useLayer() {
    // The bottom roots that are as they were last frame: they have stopped changing.
    size_t still = 0;
    while (still < roots_.size() && still < lastRootSigs_.size() &&
           roots_[still].signature == lastRootSigs_[still])
        ++still;
    if (still == 0 || width_ <= 0 || height_ <= 0) return 0;
    // The layer stands for its roots for as long as they stay as they are. A frame in which
    // the roots above it are still too does not take them in: the next move of one of them would
    // mean drawing the whole layer again, and the next frame whole.
    if (layer_ && layerW_ == width_ && layerH_ == height_ && !layerSigs_.empty() &&
        layerSigs_.size() <= still &&
        std::equal(layerSigs_.begin(), layerSigs_.end(), roots_.begin(),
                   [](uint64_t sig, const RootSpan& r) { return sig == r.signature; }))
        return layerSigs_.size();
    // Reached when there is no layer yet, the size changed or one of its roots did: the new layer
    // takes in all the roots that are still now.
    std::vector<uint64_t> sigs;
    for (size_t i = 0; i < still; ++i) sigs.push_back(roots_[i].signature);
    if (!layer_ || layerW_ != width_ || layerH_ != height_) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width_, height_);
        layerW_ = width_;
        layerH_ = height_;
        // A new texture holds no roots yet, so the old signatures must not vouch for it.
        layerSigs_.clear();
        if (!layer_) {
            keepLayer_ = false;  // the renderer cannot draw into textures: draw every frame
            return 0;
        }
        // Copying the layer replaces what is there instead of mixing with the previous frame.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    // The caller's target may itself be a texture, so it is remembered and put back rather than
    // assumed to be the window.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, layer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The same black that draw() clears to, so a frame looks alike with the layer and without it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    run(0, roots_[still - 1].endCmd);
    SDL_SetRenderTarget(renderer_, screen);
    layerSigs_ = std::move(sigs);
    layerRedrawn_ = true;
    return still;
}

// Plays the commands from `firstCmd` up to but not including `endCmd`. With an `area`, the caller
// has already set the clip to it and the commands' reach must have been listed; those that cannot
// touch the area are skipped.
void TreeRenderer::run(size_t firstCmd, size_t endCmd, const SDL_Rect* area) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool hidden = false;  // the clip in force leaves nothing of the area
    for (size_t i = firstCmd; i < endCmd; ++i) {
        const Cmd& cmd = cmds_[i];
        // Clip commands are carried out even while everything else is skipped, because they decide
        // what is hidden from there on.
        if (area && cmd.kind != Kind::Clip && cmd.kind != Kind::Unclip &&
            (hidden || !reaches(i, *area)))
            continue;
        switch (cmd.kind) {
            case Kind::Picture: {
                const PictureCmd& c = pictureCmds_[cmd.index];
                SDL_Texture* tex = pictures_.texture(c.picture);
                if (!tex) break;
                // Colour and alpha modulation stay on the texture, which several commands may
                // share, so both are set before each copy.
                SDL_SetTextureColorMod(tex, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(tex, c.color.a);
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(renderer_, tex, &c.src, &c.dst);
                else
                    SDL_RenderCopyExF(renderer_, tex, &c.src, &c.dst, c.angle, &c.pivot, c.flip);
                break;
            }
            case Kind::Solid: {
                const SolidCmd& c = solidCmds_[cmd.index];
                if (c.axisAligned) {
                    // Rounds the edges, not the size, so touching rectangles meet: 10.4 to 20.6
                    // becomes 10 to 21.
                    float x0 = std::round(std::min(c.corners[0].x, c.corners[2].x));
                    float y0 = std::round(std::min(c.corners[0].y, c.corners[2].y));
                    float x1 = std::round(std::max(c.corners[0].x, c.corners[2].x));
                    float y1 = std::round(std::max(c.corners[0].y, c.corners[2].y));
                    SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectF(renderer_, &r);
                } else {
                    SDL_Vertex v[4];
                    for (int i = 0; i < 4; ++i) v[i] = {c.corners[i], c.color, {0, 0}};
                    const int idx[6] = {0, 1, 2, 0, 2, 3};
                    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
                }
                break;
            }
            case Kind::Text: {
                const TextCmd& c = textCmds_[cmd.index];
                TextTexture t = text_.get(c.text, c.pixelSize, c.bold, c.boxWidth, c.align);
                if (!t.texture) break;
                // Lines line up in the box as asked and the block sits in its middle.
                float left = c.centre.x - c.boxW / 2;
                float x = c.align == TextAlign::Left    ? left
                          : c.align == TextAlign::Right ? left + c.boxW - float(t.width)
                                                        : c.centre.x - float(t.width) / 2;
                // A whole-pixel corner keeps unturned text at one texture pixel per screen pixel.
                SDL_FRect dst{std::round(x), std::round(c.centre.y - float(t.height) / 2),
                              float(t.width), float(t.height)};
                SDL_SetTextureColorMod(t.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(t.texture, c.color.a);
                if (c.angle == 0) {
                    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
                } else {
                    // Measured from the rounded corner, so the text still turns about the exact
                    // centre.
                    SDL_FPoint pivot{c.centre.x - dst.x, c.centre.y - dst.y};
                    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, c.angle, &pivot,
                                      SDL_FLIP_NONE);
                }
                break;
            }
            case Kind::Shape:
                drawShape(shapeCmds_[cmd.index]);
                break;
            case Kind::Clip:
            case Kind::Unclip: {
                // Both kinds name the clip that holds from here on, so they are handled alike.
                const SDL_Rect& r = clips_[cmd.index];
                if (area) {
                    const SDL_Rect both = intersect(r, *area);
                    // When nothing is left, the clip stays as it was and drawing is skipped until
                    // the next clip command.
                    hidden = both.w <= 0 || both.h <= 0;
                    if (!hidden) SDL_RenderSetClipRect(renderer_, &both);
                    break;
                }
                // A clip as large as the screen is the same as none, and is switched off.
                bool whole = r.x == 0 && r.y == 0 && r.w == width_ && r.h == height_;
                SDL_RenderSetClipRect(renderer_, whole ? nullptr : &r);
                break;
            }
        }
    }
    // Leaves no clip behind for whatever the caller draws or copies next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace cin
