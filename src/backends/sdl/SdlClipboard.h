// The desktop clipboard through SDL: the share sheet's "Copy" puts its text here.
#pragma once

#include "platform/clipboard.h"

namespace cin {

class SdlClipboard : public ClipboardService {
  public:
    void setText(const std::string& text) override;
    std::string text() const override;
};

}  // namespace cin
