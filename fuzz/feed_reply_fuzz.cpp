// libFuzzer target for the promotion feed reply reader: any body must read or be refused cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "promo/FeedReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    std::optional<FeedContents> r = parseFeedReply(body);
    // A reply that reads has no more entries than the body has bytes to spell them.
    if (r && r->data.size() > size) std::abort();
    return 0;
}
