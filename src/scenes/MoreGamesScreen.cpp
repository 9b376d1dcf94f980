// Screen 0, the more-games screen: a title, a scrolling grid of game cards filled from the
// promotion feed, and the controls to go on, to the featured game and to the social page.
#include <algorithm>

#include "promo/Jason_Handler.h"
#include "promo/MoreGameConstraint.h"
#include "promo/MoreGames.h"
#include "promo/OurGamesImgCOns.h"
#include "promo/mgresizer.h"
#include "scenes/Build.h"
#include "scenes/MoreGamesArt.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"

namespace cin {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.13f, 0.12f, 0.22f, 1};
const Color kAmber{1.0f, 0.68f, 0.16f, 1};
const Color kGlass{1, 1, 1, 0.18f};

// The game card template "RateUsBtn": child 0 shows the icon, child 1 the game's name. Its
// parts are sized from the cell of the grid it is made in.
Object* gameCard(Object* parent) {
    Vec2 cell{288, 288};
    if (auto* grid = parent ? parent->get<GridLayout>() : nullptr) cell = grid->cellSize;
    const float pad = std::abs(cell.x) * 0.07f;
    Object* card = build::button("RateUsBtn", parent, cell, {}, moregames_art::card(), kWhite);
    const float nameH = std::max(24.0f, cell.y * 0.2f);
    const float side = std::max(16.0f, std::min(cell.x - 2 * pad, cell.y - nameH - 2 * pad));
    Object* icon = build::picture("Icon", card, {side, side}, {0, cell.y / 2 - pad - side / 2},
                                  moregames_art::placeholderIcon());
    icon->get<Image>()->preserveAspect = true;
    icon->get<Image>()->raycastTarget = false;
    const int font = std::max(14, int(cell.x * 0.085f));
    Object* name = build::label("Name", card, "", font, kInk, {cell.x - 2 * pad, nameH},
                                {0, -cell.y / 2 + pad * 0.6f + nameH / 2});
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
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, moregames_art::backdrop());
    addBackground(parts);

    // The panel: its first child is the scroll view, whose first child holds the cards.
    Object* panel = build::node("MoreGames", canvas, screen);
    auto* resizer = panel->add<mgresizer>();
    resizer->Mg = panel;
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
    content->add<OurGamesImgCOns>()->gr = grid;
    content->add<MoreGameConstraint>()->gr = grid;

    Object* title = build::label("Title", panel, "More Games", int(64 * u), kWhite, {W, 90 * u},
                                 {0, H / 2 - 80 * u});
    title->get<Text>()->bold = true;
    build::label("Subtitle", panel, "Try our other games", int(30 * u), {1, 1, 1, 0.8f},
                 {W, 44 * u}, {0, H / 2 - 150 * u});

    const float bottom = -H / 2;
    const Vec2 small{300 * u, 84 * u};
    build::captionButton("RateUs", panel, small, {-170 * u, bottom + 215 * u},
                         moregames_art::pill(), kGlass, "Featured game", int(30 * u), kWhite,
                         [moreGames] { moreGames->RateUs(); });
    build::captionButton("Facebook", panel, small, {170 * u, bottom + 215 * u},
                         moregames_art::pill(), kGlass, "Follow us", int(30 * u), kWhite,
                         [moreGames] { moreGames->Facebook(); });
    Object* next = build::captionButton("Next", panel, {520 * u, 110 * u}, {0, bottom + 90 * u},
                                        moregames_art::pill(), kAmber, "Next", int(46 * u), kInk,
                                        [moreGames] { moreGames->Next(); });
    next->find("Next caption")->get<Text>()->bold = true;

    Object* feed = build::node("Jason_Handler", canvas, {0, 0});
    feed->add<Jason_Handler>()->mg = moreGames;
}

}  // namespace cin
