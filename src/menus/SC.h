// The start screen's layout, sized from the display's pixel size once before the first frame.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class SC : public cin::Behaviour {
  public:
    cin::Ref<cin::Image> topMG;
    cin::Ref<cin::Image> bottomImg;
    // The large title label.
    cin::Ref<cin::Text> OOG;
    // The rectangles of topMG and bottomImg, looked up before the first frame.
    cin::ObjectRef rt;
    cin::ObjectRef bottomLayer;
    cin::ObjectRef playButton;
    cin::ObjectRef rateButton;
    cin::ObjectRef shareButton;
    cin::ObjectRef sbtext;
    cin::Ref<cin::Text> shareText;
    cin::ObjectRef playbtext;
    cin::Ref<cin::Text> playText;
    cin::ObjectRef rbttext;
    cin::Ref<cin::Text> rateText;

    // Proportions of the display, computed when the object is created.
    float a = 0;  // one hundredth of the display height
    float b = 0;  // height of the top picture
    float c = 0;  // height of the bottom picture
    float d = 0;  // one hundredth of the display width
    float f = 0;  // horizontal position of the share button
    float g = 0;  // side of the three square buttons
    float h = 0;  // vertical position of the play button
    float i = 0;  // horizontal position of the rate button
    float e = 0;  // width of the share and rate captions
    float j = 0;  // caption height; height of the share and rate buttons; caption offset
    float l = 0;  // width of the play caption
    float m = 0;  // vertical position of the play caption

    void onCreate() override;
    void onStart() override;
    void topImage();
};
