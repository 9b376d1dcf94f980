// The desktop share sheet service.
#include "services/ShareSheet.h"

#include "services/SharePanel.h"

namespace cin {

void ShareSheet::show(const ShareContent& content, std::function<void()> dismissed) {
    SharePanel::open(content, std::move(dismissed));
}

}  // namespace cin
