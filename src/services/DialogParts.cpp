// Building the desktop dialogs' windows, texts and buttons from the game's pictures.
#include "services/DialogParts.h"

#include "assets/Art.h"
#include "platform/build.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace cin::dialog {

namespace {
// Builds each dialog as a tree of scene objects whose child names derive from the parent's name. A
// caller first opens a window, then hangs texts and buttons on its card. Pictures go through one
// helper that turns their press handling off, and the card and button faces turn it back on. The
// enabled look later finds a button's face again by its name.
constexpr Vec2 kDesign{1080, 1920};
constexpr int kAboveEverything = 1000;
constexpr Color kShadow{0, 0, 0, 0.45f};

// A stretched picture over its parent that leaves presses to the parent.
Object* layer(const std::string& name, Object* parent, Picture pic, Color color, float scale,
              Vec2 offset) {
    Object* o = build::picture(name, parent, parent->rect.size, offset, std::move(pic), color);
    o->rect.stretch = true;
    o->rect.localScale = {scale, scale, 1};
    o->get<Image>()->raycastTarget = false;
    return o;
}
}  // namespace

Window open(const std::string& name, Vec2 size) {
    Window w;
    w.root = scene::create(name);
    auto* canvas = w.root->add<Canvas>();
    canvas->sortOrder = kAboveEverything;
    auto* scaler = w.root->add<CanvasScaler>();
    scaler->referenceResolution = kDesign;
    const Vec2 px = screen::size();
    // Cross-multiplying compares the two aspect ratios without a division. A 1920x1080 screen
    // gives 3686400 > 1166400, so 1; a 1080x2400 one gives 2073600 < 2592000, so 0, as does an
    // exact match. The choice is made once, when the window opens.
    scaler->matchWidthOrHeight = px.x * kDesign.y > kDesign.x * px.y ? 1.0f : 0.0f;
    scene::keepAcrossLoads(w.root);

    build::backdrop(name + "Dim", w.root, nullptr, art::colors::overlay);
    w.card = build::node(name + "Card", w.root, size);
    layer(name + "Card shadow", w.card, art::softShadow(), kShadow, 1.04f, {0, -12});
    // The panel face takes the presses that land on the card, so they reach nothing beneath.
    layer(name + "Card face", w.card, art::panel(), {1, 1, 1, 1}, 1, {})
        ->get<Image>()
        ->raycastTarget = true;
    return w;
}

Object* text(const std::string& name, Object* parent, const std::string& s, int fontSize,
             Color color, Vec2 size, Vec2 pos, bool bold) {
    Object* o = build::label(name, parent, s, fontSize, color, size, pos);
    o->get<Text>()->bold = bold;
    return o;
}

Button* flatButton(const std::string& name, Object* parent, const std::string& caption, Vec2 size,
                   Vec2 pos, std::function<void()> onClick, Color tint) {
    Object* o = build::node(name, parent, size, pos);
    // The drop follows the button's height: a height of 100 puts the shadow 6 units lower.
    layer(name + " shadow", o, art::softShadow(), kShadow, 1.1f, {0, -size.y * 0.06f});
    layer(name + " face", o, art::button(art::ButtonShape::Pill), tint, 1, {})
        ->get<Image>()
        ->raycastTarget = true;
    text(name + " caption", o, caption, 44, art::colors::textOnAccent, size, {}, true)
        ->rect.stretch = true;
    auto* b = o->add<Button>();
    b->onClick.add(std::move(onClick));
    return b;
}

void showEnabled(Button* button, bool enabled, Color tint) {
    button->interactable = enabled;
    // This name must match the one flatButton gives the face. Without such a child the button
    // still changes its interactable state but keeps its colour.
    if (Object* face = button->object()->find(button->object()->name() + " face"))
        face->get<Image>()->color = enabled ? tint : art::colors::buttonDisabled;
}

}  // namespace cin::dialog
