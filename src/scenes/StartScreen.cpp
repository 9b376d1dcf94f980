// Screen 1, the start screen: the title and emblem, share, play and rate on the bottom bar,
// how-to-play and the social page on the top bar, a button group for the shop and the sound
// settings, the settings and help panels with the keys and about panels they lead to, and the
// quit popup.
#include <algorithm>

#include "menus/AudioListener.h"
#include "menus/ClosesOnEscape.h"
#include "menus/FoldingButtons.h"
#include "menus/KeyPanel.h"
#include "menus/KeyboardFocus.h"
#include "menus/Navigation.h"
#include "menus/PixelCanvas.h"
#include "menus/ShareInvitation.h"
#include "menus/SoundSwitch.h"
#include "menus/StartScreenControls.h"
#include "menus/StartScreenLayout.h"
#include "model/StoreKeys.h"
#include "platform/build.h"
#include "platform/screen.h"
#include "platform/settings_override.h"
#include "scenes/Arrangement.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/InfoPanels.h"
#include "scenes/MenuLook.h"
#include "scenes/PageButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"
#include "scenes/SettingSwitchRow.h"
#include "scenes/TextShade.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Builds the whole start screen once: buildStartScreen makes the canvases and the behaviour
// objects first, then the buttons whose callbacks hold pointers to those behaviours, then the
// popups, and finally runs one arrange function that places the result. Two canvases share the
// work. The main one is laid out in display pixels by that function together with
// StartScreenLayout, while the popups keep fixed figures on a canvas of their own. The builder
// functions return the object they made, so that buildStartScreen can hand it to the behaviour
// that shows and hides it.
constexpr Color kBar = colors::boardBack;

// One step of the how-to-play panel: a numbered disc and a paragraph beside it.
void step(Object* card, int number, const std::string& text, float y) {
    // `y` is the middle of the step on the card, shared by disc and paragraph. The disc covers x
    // from -396 to -324 and the text -260 to 400, inside a card that reaches 460 to each side.
    const std::string n = std::to_string(number);
    Object* disc = build::picture("Step " + n, card, {72, 72}, {-360, y}, art::circle(),
                                  colors::buttonSecondary);
    disc->get<Image>()->raycastTarget = false;
    Object* digit =
        build::label("Step " + n + " number", disc, n, 40, colors::textOnAccent, {72, 72});
    digit->get<Text>()->bold = true;
    Object* para =
        build::label("Step " + n + " text", card, text, 36, colors::textDark, {660, 150}, {70, y});
    para->get<Text>()->align = TextAlign::Left;
}

// The window comes back hidden. It keeps `startUp` as a plain pointer in the button's callback, so
// the controls have to live as long as the window does.
Object* howToPlayWindow(Object* popups, StartScreenControls* startUp) {
    Object* window = build::node("HowToPlayWindow", popups, popups->rect.size);
    window->rect.stretch = true;
    look::dimmer("HowToPlayDim", window);
    Object* card = look::card("HowToPlayCard", window, {920, 1380}, {0, 0});
    build::label("HowToPlayTitle", card, "How to play", 72, colors::textDark, {800, 110}, {0, 580})
        ->get<Text>()
        ->bold = true;
    // The steps stand 190 units apart (390, 200, 10, -180, -370) and a paragraph is 150 tall,
    // which leaves 40 between two of them. The last one ends at -445, above the "Got it" button,
    // whose top edge is at -525. A further step needs a taller card.
    step(card, 1,
         "Every board hides the numbers in its list: straight runs of 5 or 6 digits, across, "
         "down or diagonal.",
         390);
    step(card, 2,
         "Drag from the first digit of a number to its last. Or with keys: arrows to move, "
         "Space to start, arrows to extend, Space to end.",
         200);
    step(card, 3,
         "Numbers you find stay marked and fade from the list. Find them all to clear the "
         "board.",
         10);
    step(card, 4, "Stuck? Tap the light bulb and watch a short video to see where a number lies.",
         -180);
    step(card, 5,
         "The first three boards are small practice boards. After them, each board size keeps "
         "its own level.",
         -370);
    look::textButton("HowToPlayDone", card, {440, 130}, {0, -590}, "Got it", 52,
                     colors::buttonPrimary, [startUp] { startUp->toggleHowToPlay(); });
    window->setActive(false);
    return window;
}

// Besides building the window, this completes `audio`: the sound behaviour sits on the main canvas
// and its toggles on the popup canvas, so it is given them here.
Object* settingsWindow(Object* popups, StartScreenControls* startUp, SoundSwitch* audio) {
    Object* window = build::node("SettingWindow", popups, popups->rect.size);
    window->rect.stretch = true;
    look::dimmer("SettingDim", window);
    // Rows of 240 units between the title and the buttons: sound, straight selection, line
    // patterns, the clock; then the keys and about buttons, and "Done".
    Object* card = look::card("SettingCard", window, {860, 1560}, {0, 0});
    build::label("SettingTitle", card, "Settings", 72, colors::textDark, {760, 110}, {0, 680})
        ->get<Text>()
        ->bold = true;
    build::label("SoundLabel", card, "Sound", 48, colors::textMuted, {760, 80}, {0, 560});
    // The toggles are 300 wide with centres 165 to each side, which leaves a gap of 30 and fits
    // within the 660 of this node.
    Object* sw = build::node("SoundSwitch", card, {660, 130}, {0, 450});
    auto* group = sw->add<ToggleGroup>();
    Toggle* on =
        look::choiceToggle("SoundOn", sw, {300, 120}, {-165, 0}, "On", 48, colors::buttonSecondary);
    Toggle* off =
        look::choiceToggle("SoundOff", sw, {300, 120}, {165, 0}, "Off", 48, colors::buttonPrimary);
    // Both toggles have to join the same group, the one `audio` also receives below, because On
    // and Off are two answers to one question.
    on->group = group;
    off->group = group;
    on->onValueChanged.add([audio](bool) { audio->turnSoundOn(); });
    off->onValueChanged.add([audio](bool) { audio->turnSoundOff(); });
    audio->onToggle = on;
    audio->offToggle = off;
    audio->toggleGroup = group;
    // The figure after `card` is the row's height on the card: 265, 25 and -215, each 240 below
    // the one before. Key and absent value go in as a pair, so a new row needs both from
    // model/StoreKeys.h.
    addSettingSwitchRow(card, 265, "StraightSelection", "Straight selection",
                        model::keys::kSelectionSnap, model::keys::kSelectionSnapWhenAbsent);
    addSettingSwitchRow(card, 25, "LinePatterns", "Line patterns", model::keys::kLinePatterns,
                        model::keys::kLinePatternsWhenAbsent);
    addSettingSwitchRow(card, -215, "ShowClock", "Clock on the board", model::keys::kShowClock,
                        model::keys::kShowClockWhenAbsent);
    look::textButton("ShortcutsButton", card, {330, 120}, {-175, -450}, "Keys", 48,
                     colors::buttonSecondary, [startUp] { startUp->showShortcuts(); });
    look::textButton("AboutButton", card, {330, 120}, {175, -450}, "About", 48,
                     colors::buttonSecondary, [startUp] { startUp->showAbout(); });
    look::textButton("SettingDone", card, {440, 130}, {0, -650}, "Done", 52, colors::buttonPrimary,
                     [startUp] { startUp->toggleSettings(); })
        ->add<MainAction>();
    window->setActive(false);
    return window;
}

// Both ways out of the question go through `nav`, which is also given this popup by
// buildStartScreen.
Object* quitPopup(Object* popups, Navigation* nav) {
    Object* popup = build::node("QuitPopup", popups, popups->rect.size);
    popup->rect.stretch = true;
    look::dimmer("QuitDim", popup);
    Object* card = look::card("QuitCard", popup, {860, 700}, {0, 0});
    build::label("QuitTitle", card, "Leave Cindralo?", 64, colors::textDark, {760, 100}, {0, 230})
        ->get<Text>()
        ->bold = true;
    build::label("QuitText", card, "Your progress is saved.", 44, colors::textMuted, {760, 80},
                 {0, 130});
    shownWithAddress(look::textButton("QuitRateButton", card, {560, 120}, {0, -10}, "Rate Cindralo",
                                      48, colors::buttonAccent, [nav] { nav->openRatePage(); }),
                     storeAddress());
    look::textButton("StayButton", card, {340, 130}, {-190, -200}, "Stay", 52,
                     colors::buttonSecondary, [nav] { nav->stayInGame(); });
    // MainAction goes on Quit here, not on Stay, whereas Escape is tied to staying when the popup
    // is hooked up in buildStartScreen.
    look::textButton("QuitButton", card, {340, 130}, {190, -200}, "Quit", 52, colors::buttonPrimary,
                     [nav] { nav->askToQuit(); })
        ->add<MainAction>();
    popup->setActive(false);
    return popup;
}

// A round button of the bottom bar with its caption; StartScreenLayout sizes and places both.
Object* barButton(const std::string& name, Object* bar, Picture icon, Color tint,
                  const std::string& caption, std::function<void()> onClick) {
    // The 120 and the caption's 200 by 70 are starting sizes, and the position is left empty.
    Object* b = look::iconButton(name, bar, 120, {}, art::ButtonShape::Round, std::move(icon), tint,
                                 std::move(onClick));
    // The caption's object name is the button's name plus "Caption", and buildStartScreen finds
    // the captions again by that full name. Change the suffix here and the three lookups there
    // must change too.
    Object* text = build::label(name + "Caption", b, caption, 48, colors::textLight, {200, 70});
    text->get<Text>()->bold = true;
    return b;
}

}  // namespace

// The order of the steps matters: behaviours before the callbacks that capture them, panels before
// the keys that open them, and the arrange function after the objects it moves.
void buildStartScreen(World& w) {
    const Vec2 screen = w.screenSize();

    // One layout unit per display pixel, which StartScreenLayout's figures are made for.
    Object* canvas = build::canvas("Canvas", 0, screen);
    // Made first: StartScreenLayout sizes the bars from the width this gives them.
    Arrangement* arrangement = addArrangement(canvas);
    canvas->add<PixelCanvas>()->scaler = canvas->get<CanvasScaler>();
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    // `parts` is filled as the screen grows. At this point it holds the canvas and the background,
    // but not yet the popups or the top bar, so addBackground can't count on those.
    addBackground(parts);
    parts.popups = look::fittedCanvas("Popups", 10);

    // These four behaviours draw nothing and sit on nodes of no size. They are made before the
    // buttons because the callbacks copy their pointers, which must already be valid then.
    auto* startUp = build::node("StartUp", canvas, {0, 0})->add<StartScreenControls>();
    auto* nav = build::node("Navigation", canvas, {0, 0})->add<Navigation>();
    auto* share = build::node("Share", canvas, {0, 0})->add<ShareInvitation>();
    auto* audio = build::node("AUDIO_CON", canvas, {0, 0})->add<SoundSwitch>();

    // Top bar: how to play on the left, the social page on the right.
    Object* top = build::picture("topMG", canvas, {screen.x, 240}, {}, art::roundedRect(), kBar);
    // The anchor holds the bar to its edge, which is why the picture was made without a position.
    // The arrange function below changes just its width.
    top->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Top;
    parts.topBar = top;
    Object* howTo = look::iconButton("HowToPlayButton", top, 120, {}, art::ButtonShape::Round,
                                     art::questionIcon(), colors::buttonSecondary,
                                     [startUp] { startUp->toggleHowToPlay(); });
    Object* social =
        look::iconButton("SocialButton", top, 120, {}, art::ButtonShape::Round, art::socialIcon(),
                         colors::sky, [startUp] { startUp->openSocialPage(); });
    shownWithAddress(social, socialAddress());

    // The emblem and the title.
    Object* emblem = build::picture("Emblem", canvas, {620, 620}, {}, art::logoBadge());
    emblem->get<Image>()->preserveAspect = true;
    // The emblem is decoration, so it must not catch clicks.
    emblem->get<Image>()->raycastTarget = false;
    Object* title = build::label("Title", canvas, "Cindralo", 92, colors::textLight, {});
    title->get<Text>()->bold = true;
    Object* tagline = build::label("Tagline", canvas, "Find the numbers hidden in the grid", 44,
                                   colors::amber, {});
    // Each shade slips in directly beneath its label and follows the label's place and size every
    // frame, so the arrange function can move the title and tagline without knowing of the shades.
    shadeUnder(title);
    shadeUnder(tagline);
    // Under the title while the board played last waits (the controls hide it otherwise).
    Object* continueButton =
        look::textButton("ContinueButton", canvas, {480, 120}, {}, "Continue", 52,
                         colors::buttonAccent, [startUp] { startUp->continueLastBoard(); });
    startUp->continueButton = continueButton;

    // Bottom bar: share, play and rate.
    Object* bottom =
        build::picture("bottomImg", canvas, {screen.x, 216}, {}, art::roundedRect(), kBar);
    bottom->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    Object* shareButton =
        barButton("ShareButton", bottom, art::shareIcon(), colors::buttonSecondary, "Share",
                  [share] { share->shareGame(); });
    Object* playButton = barButton("PlayButton", bottom, art::playIcon(), colors::buttonPrimary,
                                   "Play", [startUp] { startUp->play(); });
    playButton->add<MainAction>();
    // A ring around the play button marks it as the way into the game.
    Color glowTint = colors::amber;
    // `glowTint` is a copy, so lowering its alpha leaves the shared amber as it was.
    glowTint.a = 0.85f;
    Object* glow =
        build::picture("PlayRing", playButton, {120, 120}, {}, art::checkMarkEmpty(), glowTint);
    // Stretching ties the ring to the play button's size, whatever the layout makes of it, and the
    // scale then lets it stand out: around a 120 button it is 168 across, 24 beyond each side.
    glow->rect.stretch = true;
    glow->rect.localScale = {1.4f, 1.4f, 1};
    // The ring reaches past the button and would otherwise take clicks meant for it.
    glow->get<Image>()->raycastTarget = false;
    // First among the children, so that the caption and the rest are drawn over the ring.
    glow->setSiblingIndex(0);
    Object* rateButton = barButton("RateButton", bottom, art::starIcon(), colors::buttonAccent,
                                   "Rate", [startUp] { startUp->openRatePage(); });
    shownWithAddress(rateButton, storeAddress());

    // The button group on the right above the bottom bar: the shop and the sound settings
    // slide out of the main button.
    Object* group = build::node("ButtonGroup", bottom, {0, 0});
    // The group is a child of the bottom bar, so its anchor measures from the bar's top edge, not
    // the screen's.
    auto* anchor = group->add<EdgeAnchor>();
    anchor->edge = EdgeAnchor::Edge::Top;
    auto* buttons = group->add<FoldingButtons>();
    // The three buttons start on the same spot, 436 below the group's origin. The main button is
    // made last and so covers the other two while they are folded in.
    buttons->adButton =
        look::iconButton("ShopButton", group, 110, {0, -436}, art::ButtonShape::Round,
                         art::shopIcon(), colors::buttonAccent, [nav] { nav->goToShop(); });
    buttons->soundButton = look::iconButton(
        "SoundButton", group, 110, {0, -436}, art::ButtonShape::Round, art::soundOnIcon(),
        colors::buttonSecondary, [startUp] { startUp->toggleSettings(); });
    buttons->mainButton = look::iconButton("MoreButton", group, 120, {0, -436},
                                           art::ButtonShape::Round, art::settingsIcon(),
                                           colors::lavender, [buttons] { buttons->toggleOpen(); });

    // Escape runs the same toggle as the window's own button, so both ways of closing leave the
    // controls in the same state.
    startUp->howToPlayWindow = closeOnEscape(howToPlayWindow(parts.popups, startUp),
                                             [startUp] { startUp->toggleHowToPlay(); });
    startUp->settingsWindow = closeOnEscape(settingsWindow(parts.popups, startUp, audio),
                                            [startUp] { startUp->toggleSettings(); });
    // Escape here means Stay: it dismisses the question and does not leave the game.
    nav->quitGamePopup = closeOnEscape(quitPopup(parts.popups, nav), [nav] { nav->stayInGame(); });
    startUp->shortcutsPanel = shortcutsPanel(parts.popups);
    startUp->aboutPanel = aboutPanel(parts.popups);
    // The key behaviour gets a node on the canvas instead of sitting on the panel, because the
    // panel is hidden when its key is to open it.
    auto panelKey = [canvas](const char* name, Object* panel, Key key, bool ctrl) {
        auto* k = build::node(name, canvas, {0, 0})->add<KeyPanel>();
        k->panel = panel;
        k->key = key;
        k->ctrl = ctrl;
    };
    // These two calls read the panel fields of `startUp`, so they must follow the assignments
    // above; earlier, the keys would be given empty references.
    panelKey("HelpKey", startUp->howToPlayWindow.get(), Key::F1, false);
    panelKey("ShortcutsKey", startUp->shortcutsPanel.get(), Key::Slash, true);

    auto* layout = build::node("SC", canvas, {0, 0})->add<StartScreenLayout>();
    layout->topPicture = top->get<Image>();
    layout->bottomPicture = bottom->get<Image>();
    layout->title = title->get<Text>();
    layout->shareButton = shareButton;
    layout->playButton = playButton;
    layout->rateButton = rateButton;
    // Found by the names barButton gave them. The layout needs both the caption object and its
    // Text, which it sizes separately from the button.
    Object* shareCaption = shareButton->find("ShareButtonCaption");
    Object* playCaption = playButton->find("PlayButtonCaption");
    Object* rateCaption = rateButton->find("RateButtonCaption");
    layout->shareCaption = shareCaption;
    layout->shareText = shareCaption->get<Text>();
    layout->playCaption = playCaption;
    layout->playText = playCaption->get<Text>();
    layout->rateCaption = rateCaption;
    layout->rateText = rateCaption->get<Text>();

    // Captures by value, since the function outlives this scope: it copies pointers to scene
    // objects. Every size and position is worked out afresh from the window, not from the previous
    // one, so running it again adds up no change.
    arrangement->arrange = [=](Vec2 display) {
        // In a wide window the screen keeps to a phone-shaped column in the middle, and the
        // controls a player clicks keep a size a mouse can hit.
        const Vec2 column = screen::menuColumn();
        const float W = column.x, H = column.y;
        // The smaller ratio wins, so the design fits both ways: a column of 540 by 1200 gives
        // min(0.5, 0.625) = 0.5, and the emblem becomes 310 across.
        const float u = std::min(W / 1080.0f, H / 1920.0f);  // one unit of a 1080 by 1920 design
        // Zero in a narrow window, where each max() below then falls back to the plain scaled
        // size.
        const float least = screen::wide() ? screen::kMinControl : 0.0f;
        // The bars span the full display, while their contents keep to the column.
        top->rect.size.x = display.x;
        bottom->rect.size.x = display.x;
        const float topSide = std::max(120 * u, least);
        for (Object* b : {howTo, social}) b->rect.size = {topSide, topSide};
        // Each button's centre lies one button width inside the column's edge, which leaves half a
        // width free: 30 pixels for a button of 60.
        howTo->rect.localPosition = {-W / 2 + topSide, 0, 0};
        social->rect.localPosition = {W / 2 - topSide, 0, 0};
        emblem->rect.size = {620 * u, 620 * u};
        emblem->rect.localPosition = {0, H * 0.125f, 0};
        title->rect.size = {W, 160 * u};
        title->rect.localPosition = {0, -H * 0.085f, 0};
        tagline->rect.size = {W, 80 * u};
        tagline->rect.localPosition = {0, -H * 0.085f - 110 * u, 0};
        // The tagline is not among the labels given to StartScreenLayout, so its font is set here.
        // The cast drops the fraction: a `u` of 0.55 gives 24.2, hence 24.
        tagline->get<Text>()->fontSize = int(44 * u);
        continueButton->rect.size = {std::max(480 * u, 3 * least), std::max(120 * u, least)};
        // In design units the tagline ends 150 below the title's centre and this button starts at
        // 190, a gap of 40. The gap shrinks when `least` makes the button taller than 120 * u.
        continueButton->rect.localPosition = {0, -H * 0.085f - 250 * u, 0};
        // The font grows with the enforced height. If `least` were 80 and `u` 0.5, the button
        // would be 80 tall instead of 60, and the font 36 instead of 26.
        continueButton->find("ContinueButton caption")->get<Text>()->fontSize =
            int(std::max(52 * u, least * 0.45f));
        // 110 is the size of the group's smaller buttons, so a scale of least / 110 brings them to
        // exactly the minimum.
        const float groupScale = std::max(u, least / 110);
        group->rect.localPosition = {W / 2 - 110 * u, 0, 0};
        group->rect.localScale = {groupScale, groupScale, 1};
        // A negative inset lifts the group above the bar. At scale 1 its origin is 566 over the
        // bar's top edge, and the buttons, 436 lower, end up centred 130 over it. Both figures are
        // scaled, as the buttons' offset is scaled with the group. The 436 must match the one used
        // when the buttons were made.
        anchor->inset = -(436 + 130) * groupScale;
    };
    // Gives the first layout; until this runs, the title, tagline and emblem have no place of
    // their own.
    arrangement->apply(screen);

    addMusicPlayer(parts);
    // A scene object of its own, outside both canvases.
    scene::create("AudioListener")->add<AudioListener>();
}

}  // namespace cin
