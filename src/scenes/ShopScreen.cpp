// Screen 4, the wallpaper shop: the chosen wallpaper behind a scrolling page of two sections of
// thumbnails, each locked until unlocked and marked when chosen.
#include <array>
#include <string>

#include "assets/Art.h"
#include "menus/KeyboardFocus.h"
#include "platform/build.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"
#include "scenes/Screens.h"
#include "scenes/ShopLayout.h"
#include "scenes/TextShade.h"
#include "wallpapers/GalleryChoiceMarks.h"
#include "wallpapers/GalleryChooser.h"
#include "wallpapers/GalleryToggles.h"
#include "wallpapers/GalleryWallpaperViewer.h"
#include "wallpapers/LockStatusMarks.h"
#include "wallpapers/WallpaperKeys.h"
#include "wallpapers/WallpaperToggleRecorder.h"
#include "wallpapers/WallpaperToggleRestorer.h"

namespace cin {

namespace {

namespace colors = art::colors;

constexpr float kTopBarHeight = 200;
constexpr float kPageWidth = 996;
constexpr Vec2 kThumb{216, 384};  // the wallpapers' own 9:16
// A strip under each picture holds its tick, which would otherwise hide part of the artwork.
constexpr float kFoot = 88;
constexpr Vec2 kCell{kThumb.x, kThumb.y + kFoot};
constexpr Vec2 kThumbSpacing{44, 42};
constexpr float kThumbInset = 9;  // between a thumbnail's shadow and its picture
constexpr float kBadge = 66;
// The picture's place in its cell: at the top, above the foot.
constexpr Vec2 kPictureSize{kThumb.x - 2 * kThumbInset, kThumb.y - 2 * kThumbInset};
constexpr Vec2 kPicturePos{0, kFoot / 2};
constexpr float kBadgeY = (-kCell.y / 2 + kPicturePos.y - kPictureSize.y / 2) / 2;
constexpr Vec2 kPreview{351, 624};

const Color kWhite{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};
// Opaque: thumbnails scrolled under the bar must not show through it.
const Color kBar = colors::backgroundBottom;
const Color kScrim = art::withAlpha(colors::backgroundBottom, 0.45f);
const Color kCard{1, 1, 1, 0.10f};
const Color kShadow{1, 1, 1, 0.55f};
const Color kLockShade = art::withAlpha(colors::backgroundBottom, 0.66f);
const Color kBadgeDisc{0, 0, 0, 0.45f};

// A picture that takes no presses: decorations let them through to the control below.
Object* decoration(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                   Color color) {
    Object* o = build::picture(name, parent, size, pos, std::move(pic), color);
    o->get<Image>()->raycastTarget = false;
    return o;
}

// Starts at the parent's present size and then stretches with it, keeping the inset on the edges.
// Being a decoration it takes no presses, so a caller that needs them has to turn raycastTarget on
// again.
Object* filling(const std::string& name, Object* parent, float inset, Picture pic, Color color) {
    Object* o = decoration(name, parent, parent->rect.size, {}, std::move(pic), color);
    o->rect.stretch = true;
    o->rect.stretchInset = inset;
    return o;
}

// A label with alignment and weight, which build::label takes no arguments for.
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
    Object* h = build::node(title + " heading", page, {kPageWidth, 168});
    textLine(title + " title", h, title, 62, colors::textLight, {kPageWidth, 84}, {0, 42},
             TextAlign::Left, true);
    textLine(title + " note", h, note, 32, art::withAlpha(colors::textLight, 0.8f),
             {kPageWidth, 76}, {0, -42}, TextAlign::Left, false);
    shadeInside(h);
}

Object* thumbnailGrid(const std::string& name, Object* page) {
    Object* g = build::node(name, page, {kPageWidth, 0});
    auto* grid = g->add<GridLayout>();
    grid->cellSize = kCell;
    grid->spacing = kThumbSpacing;
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = Alignment::UpperCenter;
    grid->fitHeight = true;
    return g;
}

// The wallpaper itself, rounded by nothing but its shadow below.
void thumbnailPicture(const std::string& name, Object* cell, Picture wallpaper) {
    decoration(name + " picture", cell, kPictureSize, kPicturePos, std::move(wallpaper), kWhite);
}

// A lock over a thumbnail: shaded, with a lock and a pill that says what a press does.
Object* lockCover(const std::string& name, Object* cell) {
    Object* lock = build::button(name, cell, kPictureSize, kPicturePos, {}, kLockShade);
    decoration(name + " icon", lock, {96, 96}, {0, 30}, art::lockIcon(), colors::textLight);
    Object* pill =
        decoration(name + " pill", lock, {184, 66}, {0, -120}, art::button(), colors::buttonAccent);
    decoration(name + " video", pill, {36, 36}, {-60, 3}, art::adIcon(), colors::textOnAccent);
    textLine(name + " caption", pill, "Unlock", 28, colors::textOnAccent, {128, 44}, {18, 3},
             TextAlign::Center, true);
    return lock;
}

// The toggle object over an unlocked thumbnail, hidden while the wallpaper is locked, with the
// ring of its mark in the foot under the picture.
Object* toggleCover(const std::string& name, Object* cell) {
    Object* cover = filling(name, cell, 0, {}, kClear);
    cover->get<Image>()->raycastTarget = true;
    cover->setActive(false);
    cover->add<Toggle>();
    Object* badge = decoration(name + " badge", cover, {kBadge, kBadge}, {0, kBadgeY},
                               art::circle(), kBadgeDisc);
    filling(name + " ring", badge, 0, art::checkMarkEmpty(), kWhite);
    return cover;
}

// Valid only for an object made by toggleCover(), whose first child is the badge; both sections
// hang their own mark on it.
Object* badgeOf(Object* cover) {
    return cover->child(0);
}

// Where a section puts its objects: `page` is the scrolling column, in which each child takes up
// room, and `behaviours` holds the objects that only carry components, so that they add no gaps to
// the column.
struct Section {
    Object* page = nullptr;
    Object* behaviours = nullptr;
};

// The twenty-wallpaper set: a thumbnail per wallpaper with its lock button and its toggle, the
// toggles in one group; WallpaperToggleRecorder stores the choice and WallpaperToggleRestorer
// restores it.
void addBackgroundsSection(const Section& s, ShopLayout& shop) {
    heading(s.page, "Backgrounds", "Shown behind every screen. Unlock one with a short video.");
    Object* grid = thumbnailGrid("Backgrounds grid", s.page);
    Object* owner = build::node("Background toggles", s.behaviours);
    auto* group = owner->add<ToggleGroup>();
    auto* handler = owner->add<WallpaperToggleRecorder>();
    auto* saver = owner->add<WallpaperToggleRestorer>();
    for (int n = 1; n <= 20; ++n) {
        const std::string name = "Wallpaper20 " + std::to_string(n);
        Object* cell = build::picture(name, grid, kCell, {}, art::softShadow(), kShadow);
        thumbnailPicture(name, cell, art::wallpaper20(n));
        Object* lock = lockCover(name + " lock", cell);
        Object* cover = toggleCover(name + " toggle", cell);
        Object* check = filling(name + " check", badgeOf(cover), 0, art::checkMark(), kWhite);
        check->setActive(false);
        auto* toggle = cover->get<Toggle>();
        toggle->group = group;
        toggle->graphic = check;
        handler->toggles[n - 1] = toggle;
        saver->toggles[n - 1] = toggle;
        shop.lockButtons[n - 1] = lock;
        shop.toggleObjects[n - 1] = cover;
        shop.toggles[n - 1] = toggle;
        // The keyboard starts on the first wallpaper: its lock, or its toggle once unlocked.
        if (n == 1) {
            lock->add<MainAction>();
            cover->add<MainAction>();
        }
    }
}

// The sixteen-wallpaper set's preview, kept by the chooser, the toggle controller and the
// picture viewer; a press on it repeats the chooser's test for the wallpaper pressed last.
Object* addPreview(Object* page) {
    constexpr float kMargin = 36;
    Object* card = build::picture("Gallery preview", page, {kPageWidth, kPreview.y + 2 * kMargin},
                                  {}, art::roundedRect(), kCard);
    // The picture's centre, one margin in from the card's left edge: -498 + 36 + 175.5 = -286.5.
    const float left = -kPageWidth / 2 + kMargin + kPreview.x / 2;
    // Halfway between the picture's right edge at -111 and the card's at 498, which is 193.5.
    const float textX = (left + kPreview.x / 2 + kPageWidth / 2) / 2;
    // Three margins come off: left of the picture, between picture and text, and right of the
    // text. That leaves 996 - 351 - 108 = 537, so the text runs from -75 to 462, 36 units clear on
    // both sides.
    const Vec2 textSize{kPageWidth - kPreview.x - 3 * kMargin, 90};
    textLine("Gallery preview title", card, "Your pick", 54, colors::textLight, textSize,
             {textX, 90}, TextAlign::Left, true);
    textLine("Gallery preview note", card, "Unlocked pictures show here when you pick them.", 36,
             art::withAlpha(colors::textLight, 0.8f), {textSize.x, 135}, {textX, -30},
             TextAlign::Left, false);
    // Shares the picture's centre and is added before it, so it lies beneath the picture.
    textLine("Gallery preview empty", card, "No picture yet", 33,
             art::withAlpha(colors::textLight, 0.7f), {kPreview.x - 30, 90}, {left, 0},
             TextAlign::Center, false);
    return build::picture("Gallery preview picture", card, kPreview, {left, 0},
                          art::roundedRectOutline(), kWhite);
}

// The sixteen-wallpaper set: the preview, then a thumbnail per wallpaper: a button tagged with
// its wallpaper's word, its lock, its toggle and both of its marks.
void addGallerySection(const Section& s, ShopLayout& shop) {
    heading(s.page, "Gallery", "Patterns to collect. Unlock one, then tap it to pick it.");
    Object* preview = addPreview(s.page);
    auto* chooser = preview->add<GalleryChooser>();
    preview->add<Button>()->onClick.add([chooser] { chooser->confirmLastPress(); });

    Object* grid = thumbnailGrid("Gallery grid", s.page);
    Object* controllerObject = build::node("toggleController", s.behaviours);
    auto* group = controllerObject->add<ToggleGroup>();
    auto* controller = controllerObject->add<GalleryToggles>();
    controller->background = preview;
    Object* marks = build::node("Gallery marks", s.behaviours);
    auto* checks = marks->add<LockStatusMarks>();
    checks->chosenPicture = art::checkMark();
    checks->otherPicture = art::checkMarkEmpty();
    auto* frames = marks->add<GalleryChoiceMarks>();
    frames->chosenPicture = art::roundedRectOutline();
    frames->otherPicture = art::softShadow();
    auto* viewer = build::node("Image_viewer", s.behaviours)->add<GalleryWallpaperViewer>();
    viewer->background = preview;

    const auto& words = wallpaper_keys::tagWords();
    for (int n = 1; n <= 16; ++n) {
        const std::string name = "Wallpaper16 " + std::to_string(n);
        const Picture wallpaper = art::wallpaper16(n);
        Object* cell = build::button(name, grid, kCell, {}, {}, kClear);
        cell->setTag(words[n - 1]);
        cell->get<Button>()->onClick.add([chooser] { chooser->onWallpaperPressed(); });
        Object* frame = filling(name + " frame", cell, 0, art::softShadow(), kShadow);
        thumbnailPicture(name, cell, wallpaper);
        Object* lock = lockCover(name + " lock", cell);
        Object* cover = toggleCover(name + " toggle", cell);
        Object* mark = filling(name + " mark", badgeOf(cover), 0, art::checkMarkEmpty(), kWhite);
        auto* toggle = cover->get<Toggle>();
        toggle->group = group;
        toggle->onValueChanged.add([controller](bool) { controller->onToggleChanged(); });
        chooser->wallpapers[n - 1] = wallpaper;
        chooser->lockButtons[n - 1] = lock;
        chooser->toggleObjects[n - 1] = cover;
        controller->toggles[n - 1] = toggle;
        controller->wallpapers[n - 1] = wallpaper;
        checks->marks[n - 1] = mark;
        frames->marks[n - 1] = frame;
        viewer->wallpapers[n - 1] = wallpaper;
        shop.galleryLocks[n - 1] = lock;
        shop.galleryToggles[n - 1] = cover;
    }
}

}  // namespace

void buildShopScreen(World&) {
    ShopLayout shop;
    ScreenParts& parts = shop.parts;
    parts.canvas = look::fittedCanvas("Canvas", 0);
    parts.popups = look::fittedCanvas("Popups", 10);
    parts.background = build::backdrop("Background", parts.canvas, art::backgroundGradient());
    build::backdrop("Scrim", parts.canvas, {}, kScrim)->get<Image>()->raycastTarget = false;

    // The page scrolls under the top bar, over the whole screen; a see-through picture takes
    // the drags that start between thumbnails.
    Object* scroll = build::backdrop("Shop scroll", parts.canvas, {}, kClear);
    scroll->add<Mask>();
    auto* view = scroll->add<ScrollView>();
    view->wheelStep = 120;
    Object* page = build::node("Shop page", scroll, {look::kDesign.x, 0});
    auto* column = page->add<VerticalLayout>();
    column->spacing = 30;
    column->padding = 42;
    column->fitHeight = true;
    view->content = page;
    build::node("Shop page top", page, {kPageWidth, kTopBarHeight});

    Object* top = build::picture("TopBar", parts.canvas, {look::kDesign.x, kTopBarHeight}, {},
                                 art::roundedRect(), kBar);
    top->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Top;
    parts.topBar = top;
    Object* title = textLine("Title", top, "Wallpaper Shop", 64, colors::textLight, {640, 120}, {},
                             TextAlign::Center, true);
    shadeUnder(title);

    const Section section{page, build::node("Shop behaviours", parts.canvas, {0, 0})};
    addBackgroundsSection(section, shop);
    addGallerySection(section, shop);
    build::node("Shop footer", page, {kPageWidth, 36});

    addBackground(parts);
    addNavigation(parts);
    keepTopButtonsPressable(parts);
    addShopAds(shop);
}

}  // namespace cin
