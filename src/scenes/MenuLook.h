// The look of the menu screens: cards, glossy buttons with soft shadows, toggles and dimmers.
#pragma once

#include <functional>
#include <string>

#include "assets/Art.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace cin::look {

// The size the menu screens are designed for.
inline constexpr Vec2 kDesign{1080, 1920};

// A root canvas that fits the whole design size on the screen (the narrower side decides),
// at whatever size the screen takes later.
Object* fittedCanvas(const std::string& name, int sortOrder);

// A panel with a soft shadow; children added to it are drawn on the panel and it takes the
// presses that land on it.
Object* card(const std::string& name, Object* parent, Vec2 size, Vec2 pos);

// A translucent backdrop over the whole parent that keeps presses from what lies beneath.
Object* dimmer(const std::string& name, Object* parent);

// A button whose face follows the object's size (a screen layout may resize it later): a
// shadow and the face in `tint`. The named object holds the Button, which ticks when pressed.
Object* faceButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                   art::ButtonShape shape, Color tint, std::function<void()> onClick);

// A square face button with a white icon over it.
Object* iconButton(const std::string& name, Object* parent, float side, Vec2 pos,
                   art::ButtonShape shape, Picture icon, Color tint, std::function<void()> onClick);

// A wide button with a caption.
Object* textButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                   const std::string& caption, int fontSize, Color tint,
                   std::function<void()> onClick);

// One half of a two-way switch: a grey pill that lights up in `tint` while on.
Toggle* choiceToggle(const std::string& name, Object* parent, Vec2 size, Vec2 pos,
                     const std::string& caption, int fontSize, Color tint);

// A text in the light colour with a faint drop shadow, for titles on the background.
Object* shadowedLabel(const std::string& name, Object* parent, const std::string& text,
                      int fontSize, Vec2 size, Vec2 pos);

}  // namespace cin::look
