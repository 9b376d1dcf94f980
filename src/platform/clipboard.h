// The system clipboard: the share sheet copies its text there.
#pragma once

#include <string>

namespace cin {

class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

namespace clipboard {
void setText(const std::string& text);
std::string text();
}  // namespace clipboard

}  // namespace cin
