// The page's clipboard: the browser's clipboard API, the last copied text kept for reading back.
#pragma once

#include <string>

#include "platform/clipboard.h"

namespace cin {

// A page may write the system clipboard (navigator.clipboard.writeText, in a secure context,
// after a touch or click) but not read it without asking the player, so text() answers with the
// last text this page copied. Where the API is missing or refuses, the older copy command is
// tried; a copy that fails all the same is written to the console.
class BrowserClipboard final : public ClipboardService {
  public:
    void setText(const std::string& text) override;
    std::string text() const override { return last_; }

  private:
    std::string last_;
};

}  // namespace cin
