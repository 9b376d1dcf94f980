// Screen 0, the more-games screen: a title, a scrolling grid of game cards filled from the
// promotion feed, and the controls to go on, to the featured game and to the social page.
#include <algorithm>

#include "assets/Art.h"
#include "menus/KeyboardFocus.h"
#include "menus/PixelCanvas.h"
#include "platform/build.h"
#include "platform/screen.h"
#include "platform/settings_override.h"
#include "promo/FeedRequest.h"
#include "promo/FullScreenPanel.h"
#include "promo/MoreGames.h"
#include "promo/MoreGamesGridSizes.h"
#include "promo/SquareGameCells.h"
#include "scenes/Arrangement.h"
#include "scenes/MenuLook.h"
#include "scenes/PageButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Sizes a game card's icon and name from its grid's cell and spacing. Where the grid overlaps
// its cells (negative spacing) the card face is left out and icon and name keep to the cell's
// own share.
void fitGameCard(Object* card, Vec2 cell, Vec2 spacing) {
    const Vec2 share{std::max(1.0f, cell.x + std::min(0.0f, spacing.x)),
                     std::max(1.0f, cell.y + std::min(0.0f, spacing.y))};
    const bool overlapping = share.x < cell.x || share.y < cell.y;
    card->rect.size = cell;
    if (auto* face = card->get<Image>())
        face->color = overlapping ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1};
    Object* icon = card->child(0);
    Object* name = card->child(1);
    if (!icon || !name) return;
    const float pad = share.x * 0.08f;
    const float nameH = std::max(24.0f, share.y * 0.2f);
    const float side = std::max(16.0f, std::min(share.x - 2 * pad, share.y - nameH - 2 * pad));
    // The icon keeps a margin from the card's top edge as wide as the one at its sides.
    const float top = share.y / 2 - pad * 1.5f;
    icon->rect.size = {side, side};
    icon->rect.localPosition = {0, top - side / 2, 0};
    name->rect.size = {share.x - pad, nameH};
    name->rect.localPosition = {0, top - side - pad * 0.5f - nameH / 2, 0};
    if (auto* t = name->get<Text>()) {
        t->fontSize = std::max(14, int(share.x * 0.085f));
        t->color = overlapping ? colors::textLight : colors::textDark;
    }
}

// The game card template "RateUsBtn": child 0 shows the icon, child 1 the game's name, sized
// from the cell of the grid it is made in.
Object* gameCard(Object* parent) {
    Vec2 cell{288, 288}, spacing{};
    if (auto* grid = parent ? parent->get<GridLayout>() : nullptr) {
        cell = grid->cellSize;
        spacing = grid->spacing;
    }
    Object* card = build::button("RateUsBtn", parent, cell, {}, art::panel(), {1, 1, 1, 1});
    Object* icon = build::picture("Icon", card, {16, 16}, {}, art::placeholderIcon());
    icon->get<Image>()->preserveAspect = true;
    icon->get<Image>()->raycastTarget = false;
    build::label("Name", card, "", 14, colors::textDark, {16, 16})->get<Text>()->bold = true;
    fitGameCard(card, cell, spacing);
    return card;
}

}  // namespace

void buildMoreGamesScreen(World& w) {
    resources::add("RateUsBtn", gameCard);

    // One layout unit per display pixel: the grid table and the panel size are in pixels.
    Object* canvas = build::canvas("Canvas", 0, w.screenSize());
    // Made before the grid's own rules, which start from what it lays out.
    Arrangement* arrangement = addArrangement(canvas);
    canvas->add<PixelCanvas>()->scaler = canvas->get<CanvasScaler>();
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    addBackground(parts);

    // The panel: its first child is the scroll view, whose first child holds the cards. In a
    // wide window it is a phone-shaped column in the middle (FullScreenPanel sizes it).
    Object* panel = build::node("MoreGames", canvas, screen::menuColumn());
    panel->add<FullScreenPanel>()->screenPanel = panel;
    auto* moreGames = panel->add<MoreGames>();

    Object* scroll = build::node("Games", panel);
    scroll->add<Mask>();
    scroll->add<Image>()->color = {1, 1, 1, 0};  // catches drags between the cards
    Object* content = build::node("GameGrid", scroll);
    scroll->add<ScrollView>()->content = content;
    auto* grid = content->add<GridLayout>();
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = Alignment::UpperCenter;
    grid->fitHeight = true;
    // Cells of 40 % of the width, then the tuned sizes of known displays (created later, so
    // its cell sizes stand where it gives one).
    content->add<SquareGameCells>()->gamesGrid = grid;
    content->add<MoreGamesGridSizes>()->gamesGrid = grid;

    Object* title = look::shadowedLabel("Title", panel, "More Games", 64, {}, {});
    Object* titleShadow = panel->find("Title shadow");
    Object* subtitle =
        build::label("Subtitle", panel, "Try our other games", 30, colors::lavender, {});
    Object* rateUs =
        look::textButton("RateUs", panel, {}, {}, "Featured game", 30, colors::buttonSecondary,
                         [moreGames] { moreGames->openRatePage(); });
    Object* facebook = look::textButton("Facebook", panel, {}, {}, "Follow us", 30, colors::sky,
                                        [moreGames] { moreGames->openSocialPage(); });
    shownWithAddress(facebook, socialAddress());
    Object* next = look::textButton("Next", panel, {}, {}, "Next", 46, colors::buttonPrimary,
                                    [moreGames] { moreGames->goOn(); });
    next->add<MainAction>();

    auto button = [](Object* b, Vec2 size, Vec2 pos, float font) {
        b->rect.size = size;
        b->rect.localPosition = {pos.x, pos.y, 0};
        if (Text* t = b->getInChildren<Text>()) t->fontSize = int(font);
    };
    arrangement->arrange = [=](Vec2) {
        // The column's own size: the whole display when upright.
        const Vec2 column = screen::menuColumn();
        const float W = column.x, H = column.y;
        const float u = std::min(W / 720.0f, H / 1280.0f);  // one unit of a 720 by 1280 design
        // Controls a player clicks keep a size a mouse can hit in a wide window.
        const float minU = screen::wide() ? screen::kMinControl / 90.0f : 0.0f;
        const float cu = std::max(u, minU);
        const float headerH = 190 * u, footerH = 300 * cu;
        const float viewH = std::max(1.0f, H - headerH - footerH);
        scroll->rect.size = {W, viewH};
        scroll->rect.localPosition = {0, (footerH - headerH) / 2, 0};
        content->rect.size = {W, viewH};
        // The layout's own spacing and margins, which the display table may change.
        grid->spacing = {W * 0.05f, W * 0.05f};
        grid->padding = 16 * u;
        for (Object* t : {title, titleShadow}) {
            const bool shadow = t == titleShadow;
            const float drop = shadow ? int(64 * u) * 0.06f : 0;
            t->rect.size = {W, 90 * u};
            t->rect.localPosition = {drop, H / 2 - 80 * u - drop, 0};
            t->get<Text>()->fontSize = int(64 * u);
        }
        subtitle->rect.size = {W, 44 * u};
        subtitle->rect.localPosition = {0, H / 2 - 150 * u, 0};
        subtitle->get<Text>()->fontSize = int(30 * u);
        const float bottom = -H / 2;
        const Vec2 small{310 * cu, 90 * cu};
        const float half = std::min(170 * cu, W / 2 - small.x / 2);
        button(rateUs, small, {-half, bottom + 215 * cu}, 30 * cu);
        button(facebook, small, {half, bottom + 215 * cu}, 30 * cu);
        button(next, {520 * cu, 116 * cu}, {0, bottom + 88 * cu}, 46 * cu);
    };
    // The cards follow the grid's cells once its rules have run for the new size.
    arrangement->settle = [=](Vec2) {
        for (Object* card : content->children()) fitGameCard(card, grid->cellSize, grid->spacing);
    };
    arrangement->apply(w.screenSize());

    Object* feed = build::node("Jason_Handler", canvas, {0, 0});
    feed->add<FeedRequest>()->moreGames = moreGames;
}

}  // namespace cin
