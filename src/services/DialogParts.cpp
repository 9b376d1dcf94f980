// Building the desktop dialogs' windows, texts and buttons.
#include "services/DialogParts.h"

#include "platform/scene.h"
#include "platform/screen.h"

namespace cin::dialog {

namespace {
constexpr Vec2 kDesign{1080, 1920};
constexpr int kAboveEverything = 1000;
}  // namespace

Window open(const std::string& name, Vec2 size) {
    Window w;
    w.root = scene::create(name);
    auto* canvas = w.root->add<Canvas>();
    canvas->sortOrder = kAboveEverything;
    auto* scaler = w.root->add<CanvasScaler>();
    scaler->referenceResolution = kDesign;
    const Vec2 px = screen::size();
    scaler->matchWidthOrHeight = px.x * kDesign.y > kDesign.x * px.y ? 1.0f : 0.0f;
    scene::keepAcrossLoads(w.root);

    Object* dim = scene::create(name + "Dim", w.root);
    dim->rect.stretch = true;
    dim->add<Image>()->color = {0, 0, 0, 0.5f};
    w.card = scene::create(name + "Card", w.root);
    w.card->rect.size = size;
    w.card->add<Image>()->color = kCard;
    return w;
}

Object* text(const std::string& name, Object* parent, const std::string& s, int fontSize,
             Color color, Vec2 size, Vec2 pos, bool bold) {
    Object* o = scene::create(name, parent);
    o->rect.size = size;
    o->rect.localPosition = {pos.x, pos.y, 0};
    auto* t = o->add<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return o;
}

Button* flatButton(const std::string& name, Object* parent, const std::string& caption, Vec2 size,
                   Vec2 pos, std::function<void()> onClick) {
    Object* o = scene::create(name, parent);
    o->rect.size = size;
    o->rect.localPosition = {pos.x, pos.y, 0};
    o->add<Image>()->color = {kAccent.r, kAccent.g, kAccent.b, 0.08f};
    text(name + " caption", o, caption, 44, kAccent, size, {}, true)->rect.stretch = true;
    auto* b = o->add<Button>();
    b->onClick.add(std::move(onClick));
    return b;
}

}  // namespace cin::dialog
