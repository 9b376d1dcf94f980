// Screen 3, the game: the list of hidden numbers over a board of digit tiles, the line drawer,
// the clear and hint controls, and the won and rate-us popups above the lines.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/Art.h"
#include "menus/ConfirmPopup.h"
#include "menus/KeyboardFocus.h"
#include "platform/build.h"
#include "platform/lines.h"
#include "platform/settings_override.h"
#include "puzzle/BoardCodeLabel.h"
#include "puzzle/BoardGridShape.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/LineKeeper.h"
#include "puzzle/MouseOver.h"
#include "puzzle/PressShrink.h"
#include "scenes/Arrangement.h"
#include "scenes/GameScreenKeys.h"
#include "scenes/GameScreenShortcuts.h"
#include "scenes/ListFit.h"
#include "scenes/PageButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"
#include "scenes/TextShade.h"

namespace cin {

namespace {

namespace colors = art::colors;

constexpr Vec2 kReference{720, 1280};
// A wide window: the board and its margins on the left at the full height, and a column of at
// least this width on the right for the header, the list and the buttons.
constexpr float kWideBoardArea = 660;
constexpr float kWideColumn = 480;
constexpr Vec2 kWideReference{kWideBoardArea + kWideColumn, kWideBoardArea};
// Beside the board the header, list and buttons are drawn no larger than this: the board, not
// the list, takes what a wide window has to spare.
constexpr float kWideColumnScale = 0.9f;
// In the wide arrangement the frame fills the board's area up to a thin margin.
constexpr float kWideFrameSide = kWideBoardArea - 16;
constexpr float kListY = 352;      // the list panel's middle in the upright design
constexpr float kBoardSide = 612;  // the frame around the board; the largest board is 588
constexpr float kBoardY = -74;
constexpr Vec2 kListSize{660, 224};     // the number list's panel (practice boards resize it)
constexpr Vec2 kListAnchor{315, -27};   // the panel sits 315 units left of this point
constexpr Vec2 kCaptionAnchor{0, -24};  // the practice caption goes 430 units above this point
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRim{0.96f, 0.80f, 0.58f, 1};  // the warm rim around the board's dark well
constexpr Color kWell{0.13f, 0.09f, 0.27f, 1};
// The ninth found-line colour: a teal that stands apart from the other eight (the palette's
// grey looked like a disabled control).
constexpr Color kNinthLine{0.0f, 0.60f, 0.53f, colors::foundLineAlpha};

// A picture that leaves presses to what lies beneath it.
Object* decoration(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                   Color color) {
    Object* o = build::picture(name, parent, size, pos, std::move(pic), color);
    o->get<Image>()->raycastTarget = false;
    return o;
}

Object* textLine(const std::string& name, Object* parent, const std::string& text, int fontSize,
                 Color color, Vec2 size, Vec2 pos, bool bold = true,
                 TextAlign align = TextAlign::Center) {
    Object* o = build::label(name, parent, text, fontSize, color, size, pos);
    auto* t = o->get<Text>();
    t->bold = bold;
    t->align = align;
    return o;
}

// A glossy pill with an icon and a caption that shrinks while pressed.
Object* pillButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture icon,
                   const std::string& caption, Color tint, std::function<void()> onClick) {
    Object* o = build::button(name, parent, size, pos, art::button(art::ButtonShape::Pill), tint,
                              std::move(onClick));
    o->add<PressShrink>();
    const float side = size.y * 0.5f;
    const float textW = icon ? size.x - side - 48 : size.x - 40;
    const float left = -(side + 12 + textW) / 2;
    if (icon)
        decoration(name + " icon", o, {side, side}, {left + side / 2, 4}, std::move(icon),
                   colors::iconOnButton);
    textLine(name + " caption", o, caption, int(size.y * 0.33f), colors::textOnAccent,
             {textW, size.y}, {icon ? left + side + 12 + textW / 2 : 0, 4});
    return o;
}

// A tile: its own picture takes the presses and stays clear unless tinted; its first child shows
// the digit on a rounded face (the face is drawn before the digit on the same object). Sized
// from the board grid's cells as they are when the tile is made.
Object* makeTile(Object* parent, const Ref<GameManager>& board) {
    Vec2 cell{73, 73};
    if (auto* grid = parent ? parent->get<GridLayout>() : nullptr) cell = grid->cellSize;
    const float side = std::min(cell.x, cell.y);
    Object* tile = build::picture("Tile", parent, cell, {}, art::roundedRect(), kWhite);
    Object* digit = build::node("Digit", tile, cell);
    digit->rect.stretch = true;
    digit->rect.stretchInset = std::max(1.0f, side * 0.045f);
    auto* face = digit->add<Image>();
    face->picture = art::tile();
    face->color = colors::tile;
    face->raycastTarget = false;
    auto* text = digit->add<Text>();
    // Small tiles get relatively larger digits, so a big board stays readable.
    text->fontSize =
        std::max(12, int(std::lround(std::max(side * 0.56f, std::min(side * 0.72f, 20.0f)))));
    text->bold = true;
    text->color = colors::tileDigit;
    tile->add<MouseOver>()->board = board;
    return tile;
}

// A list label: its first child shows the number, centred in whatever cell the list gives it.
Object* makeListLabel(Object* parent) {
    Object* label = build::node("Text", parent, {206, 54});
    Object* number = textLine("Number", label, "", 40, colors::textDark, {206, 54}, {});
    number->rect.stretch = true;
    return label;
}

// A popup: a dimmer over the whole screen that keeps presses from the board, and a panel.
Object* popup(const std::string& name, Object* popups, Vec2 panelSize, Object*& panel) {
    Object* o = build::backdrop(name, popups, nullptr, colors::overlay);
    decoration(name + " shadow", o, {panelSize.x + 40, panelSize.y + 40}, {0, -14},
               art::softShadow(), {0, 0, 0, 0.5f});
    panel = decoration(name + " panel", o, panelSize, {}, art::panel(), kWhite);
    return o;
}

}  // namespace

void buildGameScreen(World& w) {
    Object* canvas = build::canvas("Canvas", -1, kReference, true);
    canvas->get<CanvasScaler>()->fitInside = true;
    Arrangement* arrangement = addArrangement(canvas);

    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    parts.topBar = decoration("TopBar", canvas, {kReference.x, 112}, {}, art::roundedRect(),
                              colors::boardBack);
    Object* topBar = parts.topBar;

    Object* content = build::node("Content", canvas, kReference);

    // The level being played.
    Object* header = build::node("Header", content, {400, 64}, {0, 495});
    textLine("LevelCaption", header, "Level", 34, colors::textLight, {160, 64}, {-70, 0}, false,
             TextAlign::Right);
    Object* level = textLine("LevelNumber", header, "", 44, colors::amber, {160, 64}, {102, 2},
                             true, TextAlign::Left);
    shadeUnder(header);

    // The number list. Practice boards move and resize its panel relative to the anchor.
    Object* anchor = build::node("ListAnchor", content, {0, 0}, kListAnchor);
    Object* box = decoration("NumberList", anchor, kListSize, {-315, 379}, art::panel(), kWhite);
    Object* list = build::node("textcontainer", box, kListSize);
    list->rect.stretch = true;
    list->rect.stretchInset = 24;
    auto* listGrid = list->add<GridLayout>();
    listGrid->cellSize = {206, 56};
    listGrid->spacing = {4, 4};
    listGrid->constraint = GridLayout::Constraint::FixedColumnCount;
    listGrid->constraintCount = 3;
    listGrid->childAlignment = Alignment::MiddleCenter;
    Object* captionAnchor = build::node("CaptionAnchor", content, {0, 0}, kCaptionAnchor);
    Object* practice =
        textLine("PractiseCaption", captionAnchor, "", 26, colors::coral, {600, 40}, {0, 430});

    // The board. Its grid is shaped before the controller builds the tiles, so the controller's
    // square cells are the ones it keeps: BoardGridShape must be made before the GameManager.
    Object* frame = decoration("BoardFrame", content, {kBoardSide, kBoardSide}, {0, kBoardY},
                               art::roundedRect(), kRim);
    Object* well =
        decoration("BoardWell", frame, {kBoardSide, kBoardSide}, {}, art::roundedRect(), kWell);
    well->rect.stretch = true;
    well->rect.stretchInset = 8;
    Object* board = build::node("container", frame, {kBoardSide, kBoardSide});
    board->rect.stretch = true;
    auto* grid = board->add<GridLayout>();
    grid->cellSize = {73, 73};
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 8;
    grid->childAlignment = Alignment::MiddleCenter;
    board->add<BoardGridShape>()->gl = grid;
    build::node("ListFit", canvas, {0, 0})->add<ListFit>()->list = list;

    auto* drawer = build::node("LineDrawer", canvas, {0, 0})->add<LineDrawer>();
    drawer->selectionMaterial = makeMaterial("selection", colors::selectionLine);
    drawer->hintMaterial = makeMaterial("hint", colors::hintLine);
    drawer->lerpTime = 0.1f;

    auto* gm = build::node("GameManager", canvas, {0, 0})->add<GameManager>();
    Ref<GameManager> gmRef = gm;
    gm->boardGrid = board;
    gm->tilePrefab = [gmRef](Object* parent) { return makeTile(parent, gmRef); };
    gm->numberList = list;
    gm->listLabelPrefab = makeListLabel;
    gm->numberPanel = box;
    gm->practiceCaption = practice->get<Text>();
    gm->levelText = level->get<Text>();
    gm->lineDrawer = drawer;
    for (size_t k = 0; k < colors::foundLineColors.size(); ++k)
        gm->foundMaterials.push_back(makeMaterial(
            "found" + std::to_string(k + 1), k == 8 ? kNinthLine : colors::foundLineColors[k]));

    // After the controller, so that it notes a line in the frame the controller draws it.
    build::node("LineKeeper", canvas, {0, 0})->add<LineKeeper>()->board = board;

    Object* controls = build::node("Controls", content, {kReference.x, 100}, {0, -470});
    pillButton("ClearButton", controls, {310, 92}, {-170, 0}, art::clearIcon(), "Clear lines",
               colors::buttonSecondary, [gmRef] {
                   if (gmRef) gmRef->askToClearLines();
               });
    Object* hint = pillButton("HintButton", controls, {310, 92}, {170, 0}, art::hintIcon(), "Hint",
                              colors::buttonAccent, [gmRef] {
                                  if (gmRef) gmRef->askForHint();
                              });
    hint->add<MainAction>();
    // The board's code, small between the board and the buttons; a click copies it.
    Object* code =
        textLine("BoardCode", controls, "", 24, colors::textLight, {420, 34}, {0, 68}, false);
    code->get<Text>()->raycastTarget = true;
    shadeUnder(code);
    auto* codeLabel = code->add<BoardCodeLabel>();
    codeLabel->board = gmRef;
    codeLabel->text = code->get<Text>();
    Ref<BoardCodeLabel> codeRef = codeLabel;
    code->add<Button>()->onClick.add([codeRef] {
        if (codeRef) codeRef->copyCode();
    });

    // Popups draw above the lines, which draw above the board.
    Object* popups = build::canvas("Popups", 1, kReference);
    popups->get<CanvasScaler>()->fitInside = true;
    parts.popups = popups;

    Object* wonPanel = nullptr;
    Object* won = popup("WonPopup", popups, {560, 540}, wonPanel);
    decoration("Trophy", wonPanel, {150, 150}, {0, 160}, art::trophyIcon(), colors::amber);
    textLine("WonTitle", wonPanel, "Well done!", 56, colors::textDark, {500, 70}, {0, 52});
    textLine("WonNote", wonPanel, "Every number found", 30, colors::textMuted, {500, 44}, {0, -2},
             false);
    textLine("NextCaption", wonPanel, "Next: Level", 36, colors::textDark, {300, 56}, {-30, -70},
             false, TextAlign::Right);
    Object* next = textLine("NextNumber", wonPanel, "", 44, colors::coral, {120, 56}, {186, -68},
                            true, TextAlign::Left);
    Object* nextButton = pillButton("NextLevelButton", wonPanel, {360, 96}, {0, -170},
                                    art::nextIcon(), "Next level", colors::buttonPrimary, [gmRef] {
                                        if (gmRef) gmRef->nextBoard();
                                    });
    nextButton->add<MainAction>();
    gm->nextLevelText = next->get<Text>();
    gm->wonPopup = won;

    Object* ratePanel = nullptr;
    Object* rate = popup("RateUsPopup", popups, {580, 560}, ratePanel);
    decoration("RateStar", ratePanel, {120, 120}, {0, 185}, art::starIcon(), colors::amber);
    textLine("RateTitle", ratePanel, "Enjoying Cindralo?", 44, colors::textDark, {540, 60},
             {0, 90});
    textLine("RateNote", ratePanel, "A rating in the store helps a lot.", 28, colors::textMuted,
             {540, 44}, {0, 35}, false);
    Object* rateUs = pillButton("RateUsButton", ratePanel, {360, 90}, {0, -50}, art::starIcon(),
                                "Rate us", colors::buttonPrimary, [gmRef] {
                                    if (gmRef) gmRef->rateNow();
                                });
    rateUs->add<MainAction>();
    pillButton("LaterButton", ratePanel, {250, 80}, {-135, -170}, nullptr, "Later",
               colors::buttonSecondary, [gmRef] {
                   if (gmRef) gmRef->rateLater();
               });
    pillButton("NoThanksButton", ratePanel, {250, 80}, {135, -170}, nullptr, "No thanks",
               colors::buttonDisabled, [gmRef] {
                   if (gmRef) gmRef->declineRating();
               });
    rate->setActive(false);
    gm->rateUsPopup = rate;
    // The won popup offers the rating: the layout is what shows the rate-us popup.
    ObjectRef rateRef = rate;
    Object* rateButton =
        build::button("RateButton", wonPanel, {84, 84}, {220, 210},
                      art::button(art::ButtonShape::Round), colors::amber, [rateRef] {
                          if (Object* r = rateRef.get()) r->setActive(true);
                      });
    rateButton->add<PressShrink>();
    // Without a store page there is nothing to rate on: neither way to the rating is shown.
    shownWithAddress(rateUs, storeAddress());
    shownWithAddress(rateButton, storeAddress());
    decoration("RateButton icon", rateButton, {44, 44}, {0, 2}, art::starIcon(),
               colors::iconOnButton);
    // The result as one line of plain text, for the share sheet and the clipboard.
    Object* shareButton =
        build::button("ShareButton", wonPanel, {84, 84}, {-220, 210},
                      art::button(art::ButtonShape::Round), colors::buttonAccent, [gmRef] {
                          if (gmRef) gmRef->shareResult();
                      });
    shareButton->add<PressShrink>();
    decoration("ShareButton icon", shareButton, {44, 44}, {0, 2}, art::shareIcon(),
               colors::iconOnButton);

    // "Clear lines" asks before it takes the found lines away; Keep comes first in the
    // keyboard's reading order.
    Object* clearPanel = nullptr;
    Object* clearPopup = popup("ClearLinesPopup", popups, {560, 400}, clearPanel);
    auto* clearConfirm = ConfirmPopup::addTo(clearPopup, [gmRef] {
        if (gmRef) gmRef->clearAllLines();
    });
    Ref<ConfirmPopup> clearRef = clearConfirm;
    textLine("ClearLinesTitle", clearPanel, "Clear every line?", 46, colors::textDark, {500, 64},
             {0, 110});
    textLine("ClearLinesNote", clearPanel, "Found numbers stay found.", 28, colors::textMuted,
             {500, 44}, {0, 45}, false);
    pillButton("KeepLinesButton", clearPanel, {230, 90}, {-125, -95}, nullptr, "Keep",
               colors::buttonSecondary, [clearRef] {
                   if (clearRef) clearRef->keep();
               });
    pillButton("ConfirmClearButton", clearPanel, {230, 90}, {125, -95}, art::clearIcon(), "Clear",
               colors::buttonPrimary, [clearRef] {
                   if (clearRef) clearRef->confirm();
               });
    gm->clearConfirm = clearConfirm;

    addBackground(parts);
    addGameScreenMenus(parts, gm);
    addGameScreenAds(parts, gm);
    addGameScreenKeys(parts, gm);
    addGameScreenShortcuts(parts, gm);

    auto* scaler = canvas->get<CanvasScaler>();
    arrangement->arrange = [=](Vec2 display) {
        auto put = [](Object* o, Vec2 pos, float scale) {
            o->rect.localPosition = {pos.x, pos.y, 0};
            o->rect.localScale = {scale, scale, 1};
        };
        // The arrangement that gives the board more pixels: a squarish window is better served
        // by the board beside the list than by the phone's column.
        const float uprightBoard = std::min(display.x / kReference.x, display.y / kReference.y);
        const float wideBoard =
            std::min(display.x / kWideReference.x, display.y / kWideReference.y) * kWideFrameSide /
            kBoardSide;
        if (uprightBoard >= wideBoard) {
            // Upright: the whole 720 by 1280 design fits the screen; a taller screen gets more
            // room at the top, and the play area rises a little towards the top bar.
            scaler->referenceResolution = kReference;
            const bool wider = display.x * kReference.y > kReference.x * display.y;
            const float halfHeight =
                wider ? kReference.y / 2 : kReference.x * display.y / display.x / 2;
            put(topBar, {0, halfHeight - 60}, 1);
            put(content, {0, (halfHeight - kReference.y / 2) * 0.35f}, 1);
            put(frame, {0, kBoardY}, 1);
            put(header, {0, 495}, 1);
            put(anchor, kListAnchor, 1);
            put(captionAnchor, kCaptionAnchor, 1);
            put(controls, {0, -470}, 1);
            return;
        }
        // Wide: the board on the left at the full height (as far as the column beside it
        // leaves room), the top bar, header, list and buttons in a column on its right.
        scaler->referenceResolution = kWideReference;
        const float s = scaler->scaleFactorFor(display.x, display.y);
        const Vec2 units{display.x / s, display.y / s};
        put(content, {0, 0}, 1);
        put(frame, {-units.x / 2 + kWideBoardArea / 2, 0}, kWideFrameSide / kBoardSide);
        const float columnW = units.x - kWideBoardArea;
        const float cx = -units.x / 2 + kWideBoardArea + columnW / 2;
        const float k = std::min(columnW / 740, kWideColumnScale);
        const float top = units.y / 2 - 8;
        put(topBar, {cx, top - 56 * k}, k);
        // The header, list and caption keep their places relative to the list's middle.
        const float listY = top - 112 * k - 8 * k - 175 * k;
        auto fromList = [&](Vec2 p) { return Vec2{cx + k * p.x, listY + k * (p.y - kListY)}; };
        put(header, fromList({0, 495}), k);
        put(anchor, fromList(kListAnchor), k);
        put(captionAnchor, fromList(kCaptionAnchor), k);
        put(controls, {cx, -units.y / 2 + 24 + 50 * k}, k);
    };
    arrangement->apply(w.screenSize());
}

}  // namespace cin
