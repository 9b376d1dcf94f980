// Draws a world's object tree with an SDL renderer: pictures, texts, lines, masks, in order.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/LineMesh.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/World.h"
#include "platform/lines.h"

namespace cin {

// A frame is drawn in two steps: `prepare` walks the tree and lists what to draw, with a
// signature of the whole list, so a caller can tell an unchanged frame from a new one before
// paying for the drawing; `draw` then puts the list on the renderer's target.
class TreeRenderer {
  public:
    TreeRenderer(SDL_Renderer* renderer, TextCache& text);

    // Lists the world's current frame for a target of the world's screen size. Returns the
    // frame's signature: equal signatures draw equal pixels.
    uint64_t prepare(const World& world);
    // Clears the target and draws the prepared frame (does not present it).
    void draw();

    PictureCache& pictures() { return pictures_; }

  private:
    enum class Kind : uint8_t { Picture, Solid, Text, Lines, Clip, Unclip };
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
    struct LinesCmd {
        int firstIndex, indexCount;
    };
    struct Cmd {
        Kind kind;
        size_t index;  // into the list of its kind; the clip rectangle for Clip
    };

    void visit(const World& world, const Object* o);
    void addImage(const Object* o, const Image& img);
    void addPicturePiece(const Picture& pic, SDL_Rect src, float x0, float y0, float x1, float y1,
                         const SDL_FPoint& centre, double angle, SDL_RendererFlip flip,
                         SDL_Color color);
    void addText(const Object* o, const Text& text);
    void addLine(const World& world, const LineRenderer& line);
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
    std::vector<LinesCmd> lineCmds_;
    std::vector<SDL_Rect> clips_;      // the clip rectangles that Clip commands set
    std::vector<SDL_Rect> clipStack_;  // while preparing: the clip in force, innermost last
    LineMesh mesh_;
    uint64_t signature_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace cin
