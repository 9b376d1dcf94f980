// Sizing and placing the start screen's pictures, buttons and captions.
#include "menus/StartScreenLayout.h"

#include <cmath>

#include "platform/object.h"
#include "platform/screen.h"

namespace {
// A font size from a product: its absolute value without the fraction.
int fontSize(float product) {
    // Derives proportions from the display size at creation, then applies them to pictures,
    // buttons and captions before the first frame. onCreate() has to come first, because
    // placeAll() reads fields that are 0 until then. Heights and vertical offsets follow the
    // display height; horizontal positions and caption widths follow its width.
    return int(std::abs(product));
}
void place(const cin::ObjectRef& rect, cin::Vec2 position, cin::Vec2 size) {
    if (cin::Object* o = rect.get()) {
        o->rect.localPosition = {position.x, position.y, 0};
        o->rect.size = size;
    }
}
void setFont(const cin::Ref<cin::Text>& label, float product) {
    if (cin::Text* t = label.get()) t->fontSize = fontSize(product);
}
}  // namespace

void StartScreenLayout::onCreate() {
    const cin::Vec2 display = cin::screen::size();
    // On a 1080 by 1920 display heightUnit is 19.2 and widthUnit 10.8, so the top picture is 240
    // high and a square button's side is 120.
    heightUnit = display.y / 100;
    topPictureHeight = 12.5f * heightUnit;
    bottomPictureHeight = 11.25f * heightUnit;
    widthUnit = display.x / 100;
    shareButtonX = -32.639f * widthUnit;
    squareButtonSide = 6.25f * heightUnit;
    playButtonY = 5.75f * heightUnit;
    rateButtonX = 31.25f * widthUnit;
    captionWidth = 20.97f * widthUnit;
    captionHeight = 3.625f * heightUnit;
    playCaptionWidth = 26.25f * widthUnit;
    playCaptionY = -5.75f * heightUnit;
}

void StartScreenLayout::onStart() {
    topLayer = topPicture ? topPicture->object() : nullptr;
    bottomLayer = bottomPicture ? bottomPicture->object() : nullptr;
    placeAll();
}

void StartScreenLayout::placeAll() {
    // The top picture keeps its present width and the bottom one takes the same; without a top
    // picture that width is 0.
    const float width = topLayer ? topLayer->rect.size.x : 0;
    if (cin::Object* top = topLayer.get()) top->rect.size = {width, topPictureHeight};
    if (cin::Object* bottom = bottomLayer.get()) bottom->rect.size = {width, 11.25f * heightUnit};
    place(shareButton, {shareButtonX, 3.625f * heightUnit}, {squareButtonSide, squareButtonSide});
    place(playButton, {0, playButtonY}, {squareButtonSide, squareButtonSide});
    place(rateButton, {rateButtonX, 3.625f * heightUnit}, {squareButtonSide, squareButtonSide});
    place(shareCaption, {0, -captionHeight}, {captionWidth, captionHeight});
    setFont(shareText, 2.5f * heightUnit);
    place(playCaption, {0, playCaptionY}, {playCaptionWidth, captionHeight});
    // With a heightUnit of 19.2 the product is 52.8, which becomes font size 52.
    setFont(playText, 2.75f * heightUnit);
    place(rateCaption, {0, -captionHeight}, {captionWidth, captionHeight});
    setFont(rateText, 2.5f * heightUnit);
    setFont(title, 4.84f * heightUnit);
}
