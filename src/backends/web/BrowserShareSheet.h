// Sharing from the page: the browser's own share sheet where it has one, else the game's sheet.
#pragma once

#include <map>

#include "platform/share.h"

namespace cin {

class World;

// navigator.share with the subject as its title and the text; the player's closing it (shared
// or not) is the sheet's dismissal. A browser without it, or one that refuses it (no share
// target, no recent touch), gets the game's own sheet (services/SharePanel) with the same
// content, whose Copy goes through the page's clipboard.
class BrowserShareSheet final : public ShareService {
  public:
    BrowserShareSheet();
    ~BrowserShareSheet() override;
    BrowserShareSheet(const BrowserShareSheet&) = delete;
    BrowserShareSheet& operator=(const BrowserShareSheet&) = delete;

    // Called inside a frame, as the game's share request is.
    void show(const ShareContent& content, std::function<void()> dismissed) override;

    // The browser's sheet has closed: `shown` false when it could not be shown at all.
    static void browserSheetEnded(int request, bool shown);

  private:
    struct Waiting {
        World* world = nullptr;
        ShareContent content;
        std::function<void()> dismissed;
    };
    std::map<int, Waiting> waiting_;
    int nextRequest_ = 1;
};

}  // namespace cin
