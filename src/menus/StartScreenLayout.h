// The start screen's layout, sized from the display's pixel size once before the first frame.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class StartScreenLayout : public cin::Behaviour {
  public:
    cin::Ref<cin::Image> topPicture;
    cin::Ref<cin::Image> bottomPicture;
    // The large title label.
    cin::Ref<cin::Text> title;
    // The objects of topPicture and bottomPicture, looked up before the first frame.
    cin::ObjectRef topLayer;
    cin::ObjectRef bottomLayer;
    cin::ObjectRef playButton;
    cin::ObjectRef rateButton;
    cin::ObjectRef shareButton;
    cin::ObjectRef shareCaption;
    cin::Ref<cin::Text> shareText;
    cin::ObjectRef playCaption;
    cin::Ref<cin::Text> playText;
    cin::ObjectRef rateCaption;
    cin::Ref<cin::Text> rateText;

    // Proportions of the display, computed when the object is created.
    float heightUnit = 0;           // one hundredth of the display height
    float topPictureHeight = 0;     // height of the top picture
    float bottomPictureHeight = 0;  // height of the bottom picture
    float widthUnit = 0;            // one hundredth of the display width
    float shareButtonX = 0;         // horizontal position of the share button
    float squareButtonSide = 0;     // side of the three square buttons
    float playButtonY = 0;          // vertical position of the play button
    float rateButtonX = 0;          // horizontal position of the rate button
    float captionWidth = 0;         // width of the share and rate captions
    // Caption height; also the height of the share and rate buttons and the caption offset.
    float captionHeight = 0;
    float playCaptionWidth = 0;  // width of the play caption
    float playCaptionY = 0;      // vertical position of the play caption

    void onCreate() override;
    void onStart() override;
    void placeAll();
};
