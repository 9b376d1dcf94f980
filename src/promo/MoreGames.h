// The more-games screen: one button per promoted game, in random order, each opening its store
// page; plus the controls to go on, to the featured game and to the maker's social page.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/web.h"

class MoreGames : public cin::Behaviour {
  public:
    // What the icons of one visit may take together, decoded: each is scaled to its cell as it
    // is decoded, and is asked for only once its share fits in what the icons shown and on their
    // way leave (a failed one gives its share back); icons that never fit keep the template
    // picture.
    static constexpr size_t kIconBudgetBytes = size_t{32} * 1024 * 1024;

    // The object whose children are the game buttons: the first child of this object's first
    // child (a scroll view and its content), found before the first frame.
    cin::ObjectRef container;
    std::string rateUsUrl;  // the featured game's store page, set before the first frame

    void onStart() override;
    // The back key quits; losing the network leaves for the start screen.
    void onUpdate() override;

    // Builds one button per entry of the feed arrays from the template "RateUsBtn", starts
    // their icon downloads within kIconBudgetBytes, then shuffles them.
    void buildButtons();
    // Fetches one icon, scaled down to `fit` pixels, into the first child of `btn`; on failure
    // the template picture stays.
    cin::Routine downloadIcon(std::string mediaUrl, cin::ObjectRef btn, cin::PictureFit fit);
    // Bytes of decoded icons shown or on their way.
    size_t iconBytesTaken() const { return iconBytesTaken_; }
    // Puts the children of `container` in a uniformly random order.
    void shuffleButtons();
    // Click handler of the game buttons: opens the store page of the pressed button's entry.
    void openGamePage();

    // Handlers of the screen's controls.
    void goOn();
    void openRatePage();
    void openSocialPage();

  private:
    struct WaitingIcon {
        std::string url;
        cin::ObjectRef button;
        cin::PictureFit fit;
    };
    // Asks for the waiting icons, in feed order, while their shares fit in the budget; once
    // nothing is on its way, those left keep the template picture (one log line says how many).
    void askForIcons();

    std::deque<WaitingIcon> waitingIcons_;
    size_t iconsOnTheirWay_ = 0;
    size_t iconBytesTaken_ = 0;
    size_t iconsInFeed_ = 0;
};
