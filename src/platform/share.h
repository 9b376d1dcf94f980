// The share sheet: a subject and a text handed to the player's ways of sharing.
#pragma once

#include <functional>
#include <string>

#include "platform/routine.h"

namespace cin {

class World;

struct ShareContent {
    std::string subject;
    std::string text;
};

// The sheet has been dismissed; the game learns nothing of what was shared.
struct ShareDismissed {};

// What a share sheet provides. `dismissed` may be called on any thread, also before returning.
class ShareService {
  public:
    virtual ~ShareService() = default;
    virtual void show(const ShareContent& content, std::function<void()> dismissed) = 0;
};

// A share request as the game builds it: set the subject and the text, then show the sheet.
class ShareRequest {
  public:
    ShareRequest();
    ShareRequest& SetSubject(std::string subject);
    ShareRequest& SetText(std::string text);
    // Shows the sheet of the running world; the result is set inside a later frame.
    Pending<ShareDismissed> Share();

  private:
    World* world_;
    ShareContent content_;
};

}  // namespace cin
