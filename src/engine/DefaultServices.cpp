// The quiet default services.
#include "engine/DefaultServices.h"

#include <chrono>
#include <ctime>

#include "model/GameRandom.h"

namespace cin {

void OfflineWeb::postForm(const std::string&, const FormFields&,
                          std::function<void(WebReply)> done) {
    // The reply is delivered before this call returns. web::postForm still queues it with
    // World::post, so the game sees the failure when the main loop next runs its posted functions.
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

int32_t SeededRandom::range(int32_t a, int32_t b) {
    return model::drawInRange(gen_, a, b);
}

int32_t LocalCalendar::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // If the clock cannot be turned into local time, the day is counted in UTC instead.
        return int32_t(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())
                           .time_since_epoch()
                           .count());
    }
    // tm_year counts from 1900 and tm_mon from 0: 70, 0 and 2 give 2 January 1970, which is
    // returned as day 1.
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{unsigned(local.tm_mon + 1)},
                                           std::chrono::day{unsigned(local.tm_mday)}};
    return int32_t(std::chrono::sys_days{date}.time_since_epoch().count());
}

}  // namespace cin
