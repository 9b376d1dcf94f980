// Quiet stand-ins for the review service, share sheet and clipboard a backend did not plug in.
#pragma once

#include <string>

#include "platform/clipboard.h"
#include "platform/review.h"
#include "platform/share.h"

namespace cin {

// No review service on this machine: every request for review information fails.
class NoReviewService : public ReviewService {
  public:
    void requestReviewInfo(std::function<void(ReviewInfoResult)> done) override;
    void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;
};

// A sheet that is dismissed as soon as it is shown.
class NoShareSheet : public ShareService {
  public:
    void show(const ShareContent& content, std::function<void()> dismissed) override;
};

// Keeps the copied text in memory (what a headless run copied can be read back).
class MemoryClipboard : public ClipboardService {
  public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

  private:
    std::string text_;
};

}  // namespace cin
