// Small helpers that put objects, pictures, texts and buttons together, for screen layouts and
// for the desktop services that draw their own panels.
#pragma once

#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace cin::build {

// A root canvas scaled from a reference resolution.
Object* canvas(const std::string& name, int sortOrder = 0, Vec2 reference = {720, 1280},
               bool camera = false);
// An empty object with a rectangle.
Object* node(const std::string& name, Object* parent, Vec2 size = {100, 100}, Vec2 pos = {});
// An object showing a picture (tinted by `color`).
Object* picture(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                Color color = {1, 1, 1, 1});
// An object filling its parent with a picture.
Object* backdrop(const std::string& name, Object* parent, Picture pic, Color color = {1, 1, 1, 1});
// An object showing a text.
Object* label(const std::string& name, Object* parent, const std::string& text, int fontSize,
              Color color, Vec2 size, Vec2 pos = {});
// A button with a picture; `onClick` (when set) is its first listener.
Object* button(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
               Color color, std::function<void()> onClick = {});
// A button with a caption centred on it.
Object* captionButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                      Color color, const std::string& caption, int fontSize, Color textColor,
                      std::function<void()> onClick = {});

}  // namespace cin::build
