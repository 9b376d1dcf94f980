// Sizing and placing the start screen's pictures, buttons and captions.
#include "menus/SC.h"

#include <cmath>

#include "platform/object.h"
#include "platform/screen.h"

namespace {
// A font size from a product: its absolute value without the fraction.
int fontSize(float product) {
    // The cast drops the fraction after the sign is gone: -12.8 gives 12.
    return int(std::abs(product));
}
void place(const cin::ObjectRef& rect, cin::Vec2 position, cin::Vec2 size) {
    // An unset reference is skipped, so a screen may lack some of these objects. Otherwise z is
    // reset to 0.
    if (cin::Object* o = rect.get()) {
        o->rect.localPosition = {position.x, position.y, 0};
        o->rect.size = size;
    }
}
void setFont(const cin::Ref<cin::Text>& label, float product) {
    if (cin::Text* t = label.get()) t->fontSize = fontSize(product);
}
}  // namespace

void SC::onCreate() {
    const cin::Vec2 display = cin::screen::size();
    // a is one percent of the display height and d one percent of its width; the other values are
    // multiples of these. On a 1080 by 1920 display a is 19.2 and d is 10.8, so b is 240 and g is
    // 120.
    a = display.y / 100;
    b = 12.5f * a;
    c = 11.25f * a;
    d = display.x / 100;
    f = -32.639f * d;
    g = 6.25f * a;
    h = 5.75f * a;
    i = 31.25f * d;
    e = 20.97f * d;
    j = 3.625f * a;
    l = 26.25f * d;
    m = -5.75f * a;
}

void SC::onStart() {
    rt = topMG ? topMG->object() : nullptr;
    bottomLayer = bottomImg ? bottomImg->object() : nullptr;
    // Runs last, as it needs the two references set above and the measures from onCreate().
    topImage();
}

void SC::topImage() {
    // Only the heights of the two pictures are computed; both take the top picture's present
    // width, or the bottom one gets 0 when there is no top picture.
    const float width = rt ? rt->rect.size.x : 0;
    if (cin::Object* top = rt.get()) top->rect.size = {width, b};
    if (cin::Object* bottom = bottomLayer.get()) bottom->rect.size = {width, 11.25f * a};
    // The three buttons are squares of side g, sized from the height alone, while the outer two
    // are placed sideways by the width.
    place(shareButton, {f, 3.625f * a}, {g, g});
    place(playButton, {0, h}, {g, g});
    place(rateButton, {i, 3.625f * a}, {g, g});
    place(sbtext, {0, -j}, {e, j});
    setFont(shareText, 2.5f * a);
    place(playbtext, {0, m}, {l, j});
    setFont(playText, 2.75f * a);
    place(rbttext, {0, -j}, {e, j});
    setFont(rateText, 2.5f * a);
    setFont(OOG, 4.84f * a);
}
