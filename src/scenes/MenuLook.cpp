// Building the menu screens' cards, buttons and switches from the game's pictures.
#include "scenes/MenuLook.h"

#include "assets/Sounds.h"
#include "menus/ButtonSound.h"
#include "platform/build.h"

namespace cin::look {

namespace {

// Assembles each control from an object that holds the behaviour and stretched child pictures that
// give it its look. layer() makes such a child deaf to presses, and face() builds on it but turns
// presses back on, so one child per control catches them. Creation order is drawing order: shadow
// first, then face, then icon or caption. The icon and text buttons both go through faceButton(),
// which gives them the same shadow and click sound.
constexpr Color kShadow{0, 0, 0, 0.45f};
constexpr Color kOff = art::colors::buttonDisabled;

// A stretched child that ignores presses.
Object* layer(const std::string& name, Object* parent, Picture pic, Color color, float scale,
              Vec2 offset = {}) {
    // The parent's current size is only the starting size; stretching makes the child follow later
    // resizes, while localScale keeps its proportion to the parent.
    Object* o = build::picture(name, parent, parent->rect.size, offset, std::move(pic), color);
    o->rect.stretch = true;
    o->rect.localScale = {scale, scale, 1};
    o->get<Image>()->raycastTarget = false;
    return o;
}

// A face that takes presses for the control on its parent.
Object* face(Object* parent, Picture pic, Color tint) {
    Object* o = layer(parent->name() + " face", parent, std::move(pic), tint, 1);
    o->get<Image>()->raycastTarget = true;
    return o;
}

// The shadow drops by 6% of the parent's height, so a button 100 units high gets one 6 units
// lower.
Object* shadowUnder(Object* parent, float scale) {
    return layer(parent->name() + " shadow", parent, art::softShadow(), kShadow, scale,
                 {0, -parent->rect.size.y * 0.06f});
}

}  // namespace

Object* fittedCanvas(const std::string& name, int sortOrder) {
    Object* o = build::canvas(name, sortOrder, kDesign);
    o->get<CanvasScaler>()->fitInside = true;
    return o;
}

Object* card(const std::string& name, Object* parent, Vec2 size, Vec2 pos) {
    Object* o = build::node(name, parent, size, pos);
    // Added before the face so that the panel covers all but the shadow's rim.
    layer(name + " shadow", o, art::softShadow(), kShadow, 1.04f, {0, -12});
    face(o, art::panel(), {1, 1, 1, 1});
    return o;
}

Object* dimmer(const std::string& name, Object* parent) {
    Object* o = build::backdrop(name, parent, nullptr, art::colors::overlay);
    return o;
}

Object* faceButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                   art::ButtonShape shape, Color tint, std::function<void()> onClick) {
    Object* o = build::node(name, parent, size, pos);
    shadowUnder(o, 1.1f);
    face(o, art::button(shape), tint);
    auto* b = o->add<Button>();
    // An empty function is not registered, which lets a caller pass {} and attach its own handler
    // to the Button later.
    if (onClick) b->onClick.add(std::move(onClick));
    o->add<ButtonSound>()->clip = sound::click();
    return o;
}

Object* iconButton(const std::string& name, Object* parent, float side, Vec2 pos,
                   art::ButtonShape shape, Picture icon, Color tint,
                   std::function<void()> onClick) {
    Object* o = faceButton(name, parent, {side, side}, pos, shape, tint, std::move(onClick));
    // Half scale leaves an icon 70 units wide on a button of 140, and the ratio holds if the
    // button is resized.
    layer(name + " icon", o, std::move(icon), art::colors::iconOnButton, 0.5f);
    return o;
}

Object* textButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                   const std::string& caption, int fontSize, Color tint,
                   std::function<void()> onClick) {
    Object* o =
        faceButton(name, parent, size, pos, art::ButtonShape::Pill, tint, std::move(onClick));
    Object* text =
        build::label(name + " caption", o, caption, fontSize, art::colors::textOnAccent, size);
    text->get<Text>()->bold = true;
    text->rect.stretch = true;
    return o;
}

Toggle* choiceToggle(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                     const std::string& caption, int fontSize, Color tint) {
    Object* o = build::node(name, parent, size, pos);
    face(o, art::button(art::ButtonShape::Pill), kOff);
    // The tinted pill lies over the grey face and starts hidden. As the Toggle's graphic it shows
    // the on state, while the face beneath stays visible and keeps taking the presses.
    Object* lit = layer(name + " on", o, art::button(art::ButtonShape::Pill), tint, 1);
    lit->setActive(false);
    Object* text =
        build::label(name + " caption", o, caption, fontSize, art::colors::textOnAccent, size);
    text->get<Text>()->bold = true;
    text->rect.stretch = true;
    auto* t = o->add<Toggle>();
    t->graphic = lit;
    return t;
}

Object* shadowedLabel(const std::string& name, Object* parent, const std::string& text,
                      int fontSize, Vec2 size, Vec2 pos) {
    // The offset grows with the text: at font size 50 the shadow sits 3 units right and 3 down. It
    // is created before the main label so that it lies behind it.
    const float drop = float(fontSize) * 0.06f;
    build::label(name + " shadow", parent, text, fontSize, {0, 0, 0, 0.35f}, size,
                 {pos.x + drop, pos.y - drop})
        ->get<Text>()
        ->bold = true;
    Object* o = build::label(name, parent, text, fontSize, art::colors::textLight, size, pos);
    o->get<Text>()->bold = true;
    return o;
}

}  // namespace cin::look
