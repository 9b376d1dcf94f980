// Web replies that wake the loop.
#include "backends/sdl/WakingWebService.h"

namespace cin {

void WakingWebService::wake() const {
    // SDL copies the event into its queue, so this local may go out of scope right after the push.
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);  // safe from any thread
}

void WakingWebService::postForm(const std::string& url, const FormFields& fields,
                                std::function<void(WebReply)> done) {
    // The callback holds a bare `this`, so this object must still exist when the reply arrives.
    inner_->postForm(url, fields, [this, done = std::move(done)](WebReply r) {
        done(std::move(r));
        // Must follow done(): woken earlier, the loop could find no posted work and sleep again
        // until its timeout.
        wake();
    });
}

void WakingWebService::getPicture(const std::string& url, std::function<void(PictureReply)> done) {
    inner_->getPicture(url, [this, done = std::move(done)](PictureReply r) {
        done(std::move(r));
        wake();
    });
}

void WakingWebService::getPictureToFit(const std::string& url, PictureFit fit,
                                       std::function<void(PictureReply)> done) {
    inner_->getPictureToFit(url, fit, [this, done = std::move(done)](PictureReply r) {
        done(std::move(r));
        wake();
    });
}

}  // namespace cin
