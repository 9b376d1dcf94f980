// Screen 4, the wallpaper shop: the chosen wallpaper behind a scrolling page of two sections of
// thumbnails, each locked until unlocked and marked when chosen.
#include <array>
#include <string>

#include "scenes/Build.h"
#include "scenes/Screens.h"
#include "scenes/ShopLayout.h"
#include "wallpapers/Active_N_Select.h"
#include "wallpapers/CheckmarkImage.h"
#include "wallpapers/Image_viewer.h"
#include "wallpapers/Toggle_Handler.h"
#include "wallpapers/Toggle_saver.h"
#include "wallpapers/WallpaperKeys.h"
#include "wallpapers/changeBgImage.h"
#include "wallpapers/toggleController.h"

namespace cin {

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr float kTopBarHeight = 140;
constexpr float kPageWidth = 664;
constexpr Vec2 kThumb{144, 256};  // the wallpapers' own 9:16
constexpr Vec2 kThumbSpacing{29, 26};
constexpr float kThumbInset = 5;  // the frame around a thumbnail's picture
constexpr float kBadge = 46;

const Color kWhite{1, 1, 1, 1};
const Color kSoftWhite{1, 1, 1, 0.78f};
const Color kNight{0.17f, 0.14f, 0.33f, 1};
const Color kBar{0.10f, 0.08f, 0.22f, 0.88f};
const Color kScrim{0.05f, 0.04f, 0.12f, 0.38f};
const Color kCard{1, 1, 1, 0.14f};
const Color kFrame{1, 1, 1, 0.30f};
const Color kLockShade{0.04f, 0.03f, 0.10f, 0.62f};
const Color kAmber{1.0f, 0.72f, 0.20f, 1};
const Color kClear{1, 1, 1, 0};

// The hue of wallpaper N of a set of `count`, for the plain thumbnails.
Color wallpaperColor(int n, int count) {
    const float t = float(n - 1) / float(count);
    return {0.35f + 0.5f * t, 0.75f - 0.45f * t, 0.55f + 0.35f * (1 - t), 1};
}

Object* decoration(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                   Color color) {
    Object* o = build::picture(name, parent, size, pos, std::move(pic), color);
    o->get<Image>()->raycastTarget = false;
    return o;
}

Object* filling(const std::string& name, Object* parent, float inset, Picture pic, Color color) {
    Object* o = decoration(name, parent, parent->rect.size, {}, std::move(pic), color);
    o->rect.stretch = true;
    o->rect.stretchInset = inset;
    return o;
}

Object* textLine(const std::string& name, Object* parent, const std::string& text, int fontSize,
                 Color color, Vec2 size, Vec2 pos, TextAlign align, bool bold) {
    Object* o = build::label(name, parent, text, fontSize, color, size, pos);
    auto* t = o->get<Text>();
    t->align = align;
    t->bold = bold;
    return o;
}

// A section's title and one line about it.
void heading(Object* page, const std::string& title, const std::string& note) {
    Object* h = build::node(title + " heading", page, {kPageWidth, 118});
    textLine(title + " title", h, title, 44, kWhite, {kPageWidth, 56}, {0, 31}, TextAlign::Left,
             true);
    textLine(title + " note", h, note, 24, kSoftWhite, {kPageWidth, 56}, {0, -28}, TextAlign::Left,
             false);
}

Object* thumbnailGrid(const std::string& name, Object* page) {
    Object* g = build::node(name, page, {kPageWidth, 0});
    auto* grid = g->add<GridLayout>();
    grid->cellSize = kThumb;
    grid->spacing = kThumbSpacing;
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = Alignment::UpperCenter;
    grid->fitHeight = true;
    return g;
}

// A lock over a thumbnail: shaded, with a lock badge and what a press does.
Object* lockCover(const std::string& name, Object* cell) {
    Object* lock = build::button(name, cell, cell->rect.size, {}, {}, kLockShade);
    lock->rect.stretch = true;
    lock->rect.stretchInset = kThumbInset;
    decoration(name + " icon", lock, {64, 64}, {0, 22}, {}, kAmber);
    textLine(name + " caption", lock, "Watch ad", 22, kWhite, {kThumb.x - 16, 30}, {0, -34},
             TextAlign::Center, true);
    return lock;
}

// The toggle object over an unlocked thumbnail, hidden while the wallpaper is locked.
Object* toggleCover(const std::string& name, Object* cell) {
    Object* cover = filling(name, cell, 0, {}, kClear);
    cover->get<Image>()->raycastTarget = true;
    cover->setActive(false);
    cover->add<Toggle>();
    return cover;
}

Vec2 badgeCorner() {
    return {kThumb.x / 2 - kBadge / 2 - 8, kThumb.y / 2 - kBadge / 2 - 8};
}

struct Section {
    Object* page = nullptr;
    Object* behaviours = nullptr;
};

// The twenty-wallpaper set: a thumbnail per wallpaper with its lock button and its toggle, the
// toggles in one group; Toggle_Handler stores the choice and Toggle_saver restores it.
void addBackgroundsSection(const Section& s, ShopLayout& shop) {
    heading(s.page, "Backgrounds", "Shown behind every screen. Unlock one with a short video.");
    Object* grid = thumbnailGrid("Backgrounds grid", s.page);
    Object* owner = build::node("Background toggles", s.behaviours);
    auto* group = owner->add<ToggleGroup>();
    auto* handler = owner->add<Toggle_Handler>();
    auto* saver = owner->add<Toggle_saver>();
    for (int n = 1; n <= 20; ++n) {
        const std::string name = "Wallpaper20 " + std::to_string(n);
        Object* cell = build::picture(name, grid, kThumb, {}, {}, kFrame);
        filling(name + " picture", cell, kThumbInset, {}, wallpaperColor(n, 20));
        Object* lock = lockCover(name + " lock", cell);
        Object* cover = toggleCover(name + " toggle", cell);
        decoration(name + " ring", cover, {kBadge, kBadge}, badgeCorner(), {}, kSoftWhite);
        Object* check = filling(name + " check", cover, 0, {}, kClear);
        check->setActive(false);
        filling(name + " highlight", check, 0, {}, {kAmber.r, kAmber.g, kAmber.b, 0.35f});
        decoration(name + " check mark", check, {kBadge, kBadge}, badgeCorner(), {}, kAmber);
        auto* toggle = cover->get<Toggle>();
        toggle->group = group;
        toggle->graphic = check;
        handler->_tgs[n - 1] = toggle;
        saver->toggle[n - 1] = toggle;
        shop.lockButtons[n - 1] = lock;
        shop.toggleObjects[n - 1] = cover;
        shop.toggles[n - 1] = toggle;
    }
}

// The sixteen-wallpaper set: a preview that the chooser and the toggle controller keep, then
// a thumbnail per wallpaper: a button tagged with its wallpaper's word, a lock, a toggle and
// both marks.
void addGallerySection(const Section& s, ShopLayout& shop) {
    heading(s.page, "Gallery", "Unlock a picture, then tap it to see it here.");
    Object* card = build::picture("Gallery preview", s.page, {kPageWidth, 560}, {}, {}, kCard);
    Object* preview =
        build::picture("Gallery preview picture", card, {281, 500}, {0, 0}, {}, kNight);
    auto* chooser = preview->add<changeBgImage>();
    preview->add<Button>()->onClick.add([chooser] { chooser->changeMe(); });

    Object* grid = thumbnailGrid("Gallery grid", s.page);
    auto* controller = build::node("toggleController", s.behaviours)->add<toggleController>();
    controller->bg = preview;
    Object* marks = build::node("Gallery marks", s.behaviours);
    auto* checks = marks->add<CheckmarkImage>();
    auto* frames = marks->add<Active_N_Select>();
    auto* viewer = marks->add<Image_viewer>();
    viewer->background_Img = preview;
    auto* group = controller->object()->add<ToggleGroup>();

    const auto& words = wallpaper_keys::tagWords();
    for (int n = 1; n <= 16; ++n) {
        const std::string name = "Wallpaper16 " + std::to_string(n);
        Object* cell = build::button(name, grid, kThumb, {}, {}, kClear);
        cell->setTag(words[n - 1]);
        cell->get<Button>()->onClick.add([chooser] { chooser->changeImage(); });
        Object* frame = filling(name + " frame", cell, 0, {}, kFrame);
        filling(name + " picture", cell, kThumbInset, {}, wallpaperColor(n, 16));
        Object* lock = lockCover(name + " lock", cell);
        Object* cover = toggleCover(name + " toggle", cell);
        Object* mark =
            decoration(name + " mark", cover, {kBadge, kBadge}, badgeCorner(), {}, kSoftWhite);
        auto* toggle = cover->get<Toggle>();
        toggle->group = group;
        toggle->onValueChanged.add([controller](bool) { controller->ActiveToggle(); });
        chooser->lockBtn[n - 1] = lock;
        chooser->toggleBtn[n - 1] = cover;
        controller->toggleButton[n - 1] = toggle;
        checks->objj[n - 1] = mark;
        frames->CheckMkImage_[n - 1] = frame;
        shop.imgLocks[n - 1] = lock;
        shop.imgToggles[n - 1] = cover;
    }
}

}  // namespace

void buildShopScreen(World&) {
    ShopLayout shop;
    ScreenParts& parts = shop.parts;
    parts.canvas = build::canvas("Canvas", 0, kScreen);
    parts.popups = build::canvas("Popups", 10, kScreen);
    parts.background = build::backdrop("Background", parts.canvas, {}, kNight);
    build::backdrop("Scrim", parts.canvas, {}, kScrim)->get<Image>()->raycastTarget = false;

    Object* scroll =
        build::picture("Shop scroll", parts.canvas, {kScreen.x, kScreen.y - kTopBarHeight},
                       {0, -kTopBarHeight / 2}, {}, kClear);
    scroll->add<Mask>();
    auto* view = scroll->add<ScrollView>();
    Object* page = build::node("Shop page", scroll, {kScreen.x, 0});
    auto* column = page->add<VerticalLayout>();
    column->spacing = 18;
    column->padding = 28;
    column->fitHeight = true;
    view->content = page;

    parts.topBar = build::picture("Top bar", parts.canvas, {kScreen.x, kTopBarHeight},
                                  {0, kScreen.y / 2 - kTopBarHeight / 2}, {}, kBar);
    textLine("Title", parts.topBar, "Wallpaper Shop", 50, kWhite, {440, 80}, {}, TextAlign::Center,
             true);

    const Section section{page, build::node("Shop behaviours", parts.canvas)};
    addBackgroundsSection(section, shop);
    addGallerySection(section, shop);
    build::node("Shop footer", page, {kPageWidth, 24});

    addBackground(parts);
    addShopAds(shop);
}

}  // namespace cin
