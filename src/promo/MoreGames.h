// The more-games screen: one button per promoted game, in random order, each opening its store
// page; plus the controls to go on, to the featured game and to the maker's social page.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

class MoreGames : public cin::Behaviour {
  public:
    // The object whose children are the game buttons: the first child of this object's first
    // child (a scroll view and its content), found before the first frame.
    cin::ObjectRef container;
    std::string rateUsUrl;  // the featured game's store page, set before the first frame

    void onStart() override;
    // The back key quits; losing the network leaves for the start screen.
    void onUpdate() override;

    // Builds one button per entry of the feed arrays from the template "RateUsBtn", starts
    // their icon downloads, then shuffles them.
    void buildButtons();
    // Fetches one icon into the first child of `btn`; on failure the template picture stays.
    cin::Routine downloadIcon(std::string mediaUrl, cin::ObjectRef btn);
    // Puts the children of `container` in a uniformly random order.
    void shuffleButtons();
    // Click handler of the game buttons: opens the store page of the pressed button's entry.
    void openGamePage();

    // Handlers of the screen's controls.
    void goOn();
    void openRatePage();
    void openSocialPage();
};
