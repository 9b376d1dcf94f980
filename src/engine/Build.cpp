// The layout helpers.
#include "platform/build.h"

namespace cin::build {

// Builds screen objects in layers: `node` creates and places an object, `picture` adds an image to
// a node, `button` makes a picture clickable, and `captionButton` puts a label inside a button. A
// change to a lower helper therefore reaches the ones built on it. Each returns the new object so
// that the caller can adjust it further.
Object* canvas(const std::string& name, int sortOrder, Vec2 reference, bool camera) {
    Object* o = scene::create(name);
    auto* c = o->add<Canvas>();
    c->sortOrder = sortOrder;
    c->camera = camera;
    auto* s = o->add<CanvasScaler>();
    s->referenceResolution = reference;
    return o;
}

Object* node(const std::string& name, Object* parent, Vec2 size, Vec2 pos) {
    Object* o = scene::create(name, parent);
    o->rect.size = size;
    o->rect.localPosition = {pos.x, pos.y, 0};
    return o;
}

Object* picture(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                Color color) {
    Object* o = node(name, parent, size, pos);
    auto* img = o->add<Image>();
    img->picture = std::move(pic);
    img->color = color;
    return o;
}

Object* backdrop(const std::string& name, Object* parent, Picture pic, Color color) {
    // The parent's size is read once, at this call, so the parent needs its size before the
    // backdrop is made; `stretch` is set afterwards.
    Object* o = picture(name, parent, parent->rect.size, {}, std::move(pic), color);
    o->rect.stretch = true;
    return o;
}

Object* label(const std::string& name, Object* parent, const std::string& text, int fontSize,
              Color color, Vec2 size, Vec2 pos) {
    Object* o = node(name, parent, size, pos);
    auto* t = o->add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return o;
}

Object* button(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
               Color color, std::function<void()> onClick) {
    Object* o = picture(name, parent, size, pos, std::move(pic), color);
    auto* b = o->add<Button>();
    // An empty function is not added, because calling an empty `std::function` throws.
    if (onClick) b->onClick.add(std::move(onClick));
    return o;
}

Object* captionButton(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                      Color color, const std::string& caption, int fontSize, Color textColor,
                      std::function<void()> onClick) {
    Object* o = button(name, parent, size, pos, std::move(pic), color, std::move(onClick));
    // The caption is a child of the button and starts at the button's full size.
    Object* l = label(name + " caption", o, caption, fontSize, textColor, size);
    l->rect.stretch = true;
    return o;
}

}  // namespace cin::build
