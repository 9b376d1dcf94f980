// Draws a world's object tree with an SDL renderer: pictures, texts, lines, masks, in order.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/DirtyBands.h"
#include "backends/sdl/LineMesh.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/ShapeLayer.h"
#include "backends/sdl/TextCache.h"
#include "engine/World.h"
#include "platform/lines.h"
#include "platform/pill.h"

namespace cin {

// A frame is drawn in two steps: `prepare` walks the tree and lists what to draw, with a
// signature of the whole list, so a caller can tell an unchanged frame from a new one before
// paying for the drawing; `draw` then puts the list on the renderer's target.
//
// With `keepLayer` (for renderers that draw on the processor) the roots at the bottom of the
// picture that did not change since the last frame are kept in a texture of their own: while
// the player drags a line over a still board, a frame is one copy of the board, the lines and
// the popups, instead of every tile again.
class TreeRenderer {
  public:
    TreeRenderer(SDL_Renderer* renderer, TextCache& text, bool keepLayer = false);
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    // Lists the world's current frame for a target of the world's screen size. Returns the
    // frame's signature: equal signatures draw equal pixels.
    uint64_t prepare(const World& world);
    // Draws the prepared frame over the whole target (does not present it). With
    // `onlyChanged`, and the kept layer in use, only the part that differs from the frame drawn
    // last goes again: the boxes, old and new, of what moved above the kept layer. The target
    // must still hold that last frame. Returns the rectangle drawn (empty when nothing changed).
    SDL_Rect draw(bool onlyChanged = false);
    // The parts of the target that the last `draw` drew, not overlapping: the whole target, or
    // the bands of rows around what changed (none when nothing did).
    const std::vector<SDL_Rect>& drawnParts() const { return drawnParts_; }

    PictureCache& pictures() { return pictures_; }

  private:
    // Paints the frame's not-yet-painted wallpapers side by side, so a screen showing many for
    // the first time (the shop) waits for the slowest, not for all of them in turn.
    void paintDeferredPictures() const;

    enum class Kind : uint8_t { Picture, Solid, Text, Shape, Clip, Unclip };
    struct PictureCmd {
        Picture picture;
        SDL_Rect src;      // part of the picture (nine-slice pieces), or the whole
        SDL_FRect dst;     // before rotation
        SDL_FPoint pivot;  // rotation centre, relative to dst's top left
        double angle;      // degrees, clockwise on the screen
        SDL_RendererFlip flip;
        SDL_Color color;
    };
    struct SolidCmd {
        SDL_FPoint corners[4];
        SDL_Color color;
        bool axisAligned;
    };
    struct TextCmd {
        std::string text;
        int pixelSize;
        bool bold;
        int boxWidth;
        TextAlign align;
        SDL_FPoint centre;  // of the text's box
        float boxW, boxH;
        double angle;
        SDL_Color color;
    };
    // A line or a pill: its outline and pattern in `mesh_`, the rectangles that hold it.
    struct ShapeCmd {
        int bodyFirst, bodyCount;
        int patternFirst, patternCount;
        SDL_BlendMode patternMode;
        size_t coverFirst, coverCount;
        SDL_Color color;
    };
    // What a shape was made from, and where its triangles and rectangles went: a shape that
    // is as it was last frame (the found lines, the pills) is copied, not made again.
    struct ShapeMade {
        Vec2 a, b;
        float width;
        int capVertices, pattern;
        SDL_Color opaque;
        int targetW, targetH;
        int vertexFirst, vertexCount;
        ShapeCmd cmd;
        bool sameAs(const ShapeMade& o) const;
    };
    struct Cmd {
        Kind kind;
        size_t index;  // into the list of its kind; the clip rectangle for Clip
    };

    // The commands and signature of one root in drawing order.
    struct RootSpan {
        size_t firstCmd, endCmd;
        uint64_t signature;
    };

    void visit(const World& world, const Object* o);
    // Draws commands; with `area`, only those that reach into it, clipped to it.
    void run(size_t firstCmd, size_t endCmd, const SDL_Rect* area = nullptr);
    // The pixels a command can touch on the target (a little more, never less).
    SDL_Rect reach(const Cmd& cmd);
    // Whether command `i` (above the kept layer) can touch `area`.
    bool reaches(size_t i, const SDL_Rect& area) const;
    // Lists, root by root from `kept` on, the rectangles that hold what each root draws.
    void listReach(size_t kept);
    // How many leading roots the kept layer can stand for this frame, (re)drawing it if needed.
    size_t useLayer();
    void addImage(const Object* o, const Image& img);
    void addPicturePiece(const Picture& pic, SDL_Rect src, float x0, float y0, float x1, float y1,
                         const SDL_FPoint& centre, double angle, SDL_RendererFlip flip,
                         SDL_Color color);
    void addText(const Object* o, const Text& text);
    void addLine(const World& world, const LineRenderer& line);
    void addPill(const Object* o, const PillShape& pill);
    // Lists the round-ended shape from `a` to `b` (pixels), `width` pixels wide.
    void addShape(Vec2 a, Vec2 b, float width, int capVertices, SDL_Color color, int pattern);
    // Copies the triangles and rectangles of a shape made last frame; false when none matches.
    bool copyLastShape(ShapeMade& made);
    void drawShape(const ShapeCmd& c);
    // Whether a screen-space box touches the current clip area.
    bool visible(const SDL_FRect& box) const;

    void mix(uint64_t v);
    void mix(float v);
    void mix(const std::string& s);
    void mix(SDL_Color c);

    SDL_Renderer* renderer_;
    TextCache& text_;
    PictureCache pictures_;

    std::vector<Cmd> cmds_;
    std::vector<PictureCmd> pictureCmds_;
    std::vector<SolidCmd> solidCmds_;
    std::vector<TextCmd> textCmds_;
    std::vector<ShapeCmd> shapeCmds_;
    std::vector<SDL_Rect> covers_;     // the rectangles of every shape, shape after shape
    std::vector<SDL_Rect> clips_;      // the clip rectangles that Clip commands set
    std::vector<SDL_Rect> clipStack_;  // while preparing: the clip in force, innermost last
    LineMesh mesh_;
    // The last frame's shapes, kept while this frame's are listed.
    LineMesh lastMesh_;
    std::vector<SDL_Rect> lastCovers_;
    std::vector<ShapeMade> shapesMade_, lastShapesMade_;
    ShapeLayer shapeLayer_;
    uint64_t signature_ = 0;
    int width_ = 0, height_ = 0;

    bool keepLayer_;
    std::vector<RootSpan> roots_;         // this frame's
    std::vector<uint64_t> lastRootSigs_;  // the previous frame's, root by root
    SDL_Texture* layer_ = nullptr;        // the kept bottom roots, opaque
    int layerW_ = 0, layerH_ = 0;
    std::vector<uint64_t> layerSigs_;  // the roots the layer holds
    bool layerRedrawn_ = false;        // this frame
    // What the last frame drew above the kept layer: how many roots the layer stood for, and
    // the box of each root above it; a frame drawn whole (or not over the layer) keeps none.
    size_t lastKept_ = 0;
    int lastW_ = 0, lastH_ = 0;
    std::vector<SDL_Rect> cmdReach_;  // this frame's, command by command above the layer
    // The rectangles that hold each root's drawing (none below the layer): a shape's bands
    // of rows, every other command's box; root r's are [rootReachFirst_[r],
    // rootReachFirst_[r + 1]). This frame's, and the last frame's.
    std::vector<SDL_Rect> rootReach_, lastRootReach_;
    std::vector<size_t> rootReachFirst_, lastRootReachFirst_;
    DirtyBands dirty_;
    std::vector<SDL_Rect> drawnParts_;
};

}  // namespace cin
