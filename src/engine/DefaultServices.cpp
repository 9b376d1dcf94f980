// The quiet default services.
#include "engine/DefaultServices.h"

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

int32_t SeededRandom::range(int32_t a, int32_t b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int32_t> dist(a, b - 1);
    return dist(gen_);
}

}  // namespace cin
