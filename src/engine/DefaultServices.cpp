// The quiet default services.
#include "engine/DefaultServices.h"

#include <chrono>
#include <ctime>

namespace cin {

void OfflineWeb::postForm(const std::string&, const FormFields&,
                          std::function<void(WebReply)> done) {
    WebReply r;
    r.networkError = true;
    r.error = "no network";
    done(std::move(r));
}

void OfflineWeb::getPicture(const std::string&, std::function<void(PictureReply)> done) {
    PictureReply r;
    r.error = "no network";
    done(std::move(r));
}

namespace {

struct WideProduct {
    uint64_t high;
    uint64_t low;
};

// x * y in 128 bits, from 32-bit halves (no compiler extension needed).
WideProduct multiply(uint64_t x, uint64_t y) {
    const uint64_t xl = x & 0xffffffffu, xh = x >> 32, yl = y & 0xffffffffu, yh = y >> 32;
    const uint64_t ll = xl * yl, lh = xl * yh, hl = xh * yl, hh = xh * yh;
    const uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffu)};
}

}  // namespace

int32_t SeededRandom::range(int32_t a, int32_t b) {
    if (b <= a) return a;
    // A 64-bit draw scaled to the span by a 128-bit product, drawing again in the rare case that
    // would favour some values (Lemire's method; the same steps libstdc++ takes, so the boards
    // seeds named before it was the game's own code stay the same).
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    WideProduct p = multiply(gen_(), span);
    if (p.low < span) {
        const uint64_t threshold = (0 - span) % span;
        while (p.low < threshold) p = multiply(gen_(), span);
    }
    return int32_t(int64_t(a) + int64_t(p.high));
}

int32_t LocalCalendar::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return int32_t(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())
                           .time_since_epoch()
                           .count());
    }
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{unsigned(local.tm_mon + 1)},
                                           std::chrono::day{unsigned(local.tm_mday)}};
    return int32_t(std::chrono::sys_days{date}.time_since_epoch().count());
}

}  // namespace cin
