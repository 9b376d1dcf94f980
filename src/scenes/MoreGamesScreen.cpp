// Screen 0, the more-games screen: a title, a scrolling grid of game cards filled from the
// promotion feed, and the controls to go on, to the featured game and to the social page.
#include <algorithm>

#include "assets/Art.h"
#include "menus/PixelCanvas.h"
#include "platform/build.h"
#include "promo/FeedRequest.h"
#include "promo/FullScreenPanel.h"
#include "promo/MoreGames.h"
#include "promo/MoreGamesGridSizes.h"
#include "promo/SquareGameCells.h"
#include "scenes/MenuLook.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"

namespace cin {

namespace {

namespace colors = art::colors;

// The game card template "RateUsBtn": child 0 shows the icon, child 1 the game's name. Its
// parts are sized from the cell of the grid it is made in; where the grid overlaps its cells
// (negative spacing) the card face is left out and icon and name keep to the cell's own share.
Object* gameCard(Object* parent) {
    Vec2 cell{288, 288}, spacing{};
    if (auto* grid = parent ? parent->get<GridLayout>() : nullptr) {
        cell = grid->cellSize;
        spacing = grid->spacing;
    }
    const Vec2 share{std::max(1.0f, cell.x + std::min(0.0f, spacing.x)),
                     std::max(1.0f, cell.y + std::min(0.0f, spacing.y))};
    const bool overlapping = share.x < cell.x || share.y < cell.y;

    Object* card = build::button("RateUsBtn", parent, cell, {}, art::panel(),
                                 overlapping ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1});
    const float pad = share.x * 0.08f;
    const float nameH = std::max(24.0f, share.y * 0.2f);
    const float side = std::max(16.0f, std::min(share.x - 2 * pad, share.y - nameH - 2 * pad));
    const float top = share.y / 2 - pad;
    Object* icon =
        build::picture("Icon", card, {side, side}, {0, top - side / 2}, art::placeholderIcon());
    icon->get<Image>()->preserveAspect = true;
    icon->get<Image>()->raycastTarget = false;
    Object* name = build::label("Name", card, "", std::max(14, int(share.x * 0.085f)),
                                overlapping ? colors::textLight : colors::textDark,
                                {share.x - pad, nameH}, {0, top - side - pad * 0.5f - nameH / 2});
    name->get<Text>()->bold = true;
    return card;
}

}  // namespace

void buildMoreGamesScreen(World& w) {
    const Vec2 screen = w.screenSize();
    const float W = screen.x, H = screen.y;
    const float u = std::min(W / 720.0f, H / 1280.0f);  // one unit of a 720 by 1280 design

    resources::add("RateUsBtn", gameCard);

    // One layout unit per display pixel: the grid table and the panel size are in pixels.
    Object* canvas = build::canvas("Canvas", 0, screen);
    canvas->add<PixelCanvas>()->scaler = canvas->get<CanvasScaler>();
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    addBackground(parts);

    // The panel: its first child is the scroll view, whose first child holds the cards.
    Object* panel = build::node("MoreGames", canvas, screen);
    panel->add<FullScreenPanel>()->screenPanel = panel;
    auto* moreGames = panel->add<MoreGames>();

    const float headerH = 190 * u, footerH = 300 * u;
    const float viewH = std::max(1.0f, H - headerH - footerH);
    Object* scroll = build::node("Games", panel, {W, viewH}, {0, (footerH - headerH) / 2});
    scroll->add<Mask>();
    scroll->add<Image>()->color = {1, 1, 1, 0};  // catches drags between the cards
    Object* content = build::node("GameGrid", scroll, {W, viewH});
    scroll->add<ScrollView>()->content = content;
    auto* grid = content->add<GridLayout>();
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = Alignment::UpperCenter;
    grid->spacing = {W * 0.05f, W * 0.05f};
    grid->padding = 16 * u;
    grid->fitHeight = true;
    // Cells of 40 % of the width, then the tuned sizes of known displays (created later, so
    // its cell sizes stand where it gives one).
    content->add<SquareGameCells>()->gamesGrid = grid;
    content->add<MoreGamesGridSizes>()->gamesGrid = grid;

    look::shadowedLabel("Title", panel, "More Games", int(64 * u), {W, 90 * u},
                        {0, H / 2 - 80 * u});
    build::label("Subtitle", panel, "Try our other games", int(30 * u), colors::lavender,
                 {W, 44 * u}, {0, H / 2 - 150 * u});

    const float bottom = -H / 2;
    const Vec2 small{310 * u, 90 * u};
    look::textButton("RateUs", panel, small, {-170 * u, bottom + 215 * u}, "Featured game",
                     int(30 * u), colors::buttonSecondary,
                     [moreGames] { moreGames->openRatePage(); });
    look::textButton("Facebook", panel, small, {170 * u, bottom + 215 * u}, "Follow us",
                     int(30 * u), colors::sky, [moreGames] { moreGames->openSocialPage(); });
    look::textButton("Next", panel, {520 * u, 116 * u}, {0, bottom + 88 * u}, "Next", int(46 * u),
                     colors::buttonPrimary, [moreGames] { moreGames->goOn(); });

    Object* feed = build::node("Jason_Handler", canvas, {0, 0});
    feed->add<FeedRequest>()->moreGames = moreGames;
}

}  // namespace cin
