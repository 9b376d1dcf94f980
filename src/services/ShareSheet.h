// The desktop's share sheet service: shows the subject and text in a panel inside the game.
#pragma once

#include "platform/share.h"

namespace cin {

class ShareSheet : public ShareService {
  public:
    void show(const ShareContent& content, std::function<void()> dismissed) override;
};

}  // namespace cin
