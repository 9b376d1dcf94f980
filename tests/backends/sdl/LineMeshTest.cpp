// Lines drawn by the software renderer: solid along the middle, soft at the edge, round or
// square at the ends.
#include <gtest/gtest.h>

#include "backends/sdl/LineMesh.h"

namespace cin {
namespace {

// A 200 x 100 white picture that one line is drawn on.
class LineMeshTest : public ::testing::Test {
  protected:
    LineMeshTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
    }
    ~LineMeshTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw(Vec2 a, Vec2 b, float width, int caps, SDL_Color c = {200, 0, 0, 255}) {
        LineMesh mesh;
        appendLine(mesh, a, b, width, caps, c);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, mesh.vertices.data(), int(mesh.vertices.size()),
                           mesh.indices.data(), int(mesh.indices.size()));
        SDL_RenderPresent(renderer);
    }
    // The green channel: 255 where the white shows, 0 under a solid red line.
    int green(int x, int y) const {
        auto* px = static_cast<const Uint8*>(surface->pixels) + ptrdiff_t(y) * surface->pitch +
                   ptrdiff_t(x) * 4;
        return px[1];
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST_F(LineMeshTest, MiddleIsSolidEdgeIsBlendedAndOutsideIsUntouched) {
    // The outline runs through the middle of pixel rows 40 and 60: they are half covered.
    draw({40, 50.5f}, {160, 50.5f}, 20, 50);
    EXPECT_EQ(green(100, 50), 0);
    EXPECT_EQ(green(100, 42), 0);
    for (int row : {40, 60}) {
        SCOPED_TRACE(row);
        EXPECT_GT(green(100, row), 80);
        EXPECT_LT(green(100, row), 175);
    }
    EXPECT_EQ(green(100, 38), 255);
    EXPECT_EQ(green(100, 62), 255);
}

TEST_F(LineMeshTest, EndsFollowTheCapSetting) {
    struct Case {
        int caps;
        bool pastEndCovered;  // 6 px beyond the end point, on the line's axis
        bool cornerCovered;   // 8 px beyond and 8 px aside: outside a round cap
    };
    for (const Case& c : {Case{50, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.caps);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        draw({40, 50}, {160, 50}, 20, c.caps);
        EXPECT_EQ(green(166, 50) == 0, c.pastEndCovered);
        EXPECT_EQ(green(34, 50) == 0, c.pastEndCovered);
        EXPECT_EQ(green(168, 58) < 128, c.cornerCovered);
    }
}

TEST_F(LineMeshTest, LineOfNoLengthWithRoundCapsIsADot) {
    draw({100, 50}, {100, 50}, 20, 50);
    EXPECT_EQ(green(100, 50), 0);
    EXPECT_EQ(green(100, 43), 0);
    EXPECT_EQ(green(107, 50), 0);
    EXPECT_EQ(green(100, 62), 255);
}

TEST_F(LineMeshTest, DiagonalLineCoversItsAxisOnly) {
    draw({20, 10}, {100, 90}, 12, 50);
    EXPECT_EQ(green(60, 50), 0);
    EXPECT_EQ(green(70, 40), 255);  // 14 px off the axis
}

TEST_F(LineMeshTest, TranslucentColourBlendsOverWhatIsBelow) {
    draw({40, 50}, {160, 50}, 20, 50, {0, 0, 0, 128});
    EXPECT_NEAR(green(100, 50), 127, 3);
}

}  // namespace
}  // namespace cin
