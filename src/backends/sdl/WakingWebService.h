// Passes web requests on and wakes the sleeping desktop loop when a reply comes back.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/web.h"

namespace cin {

// The platform hands a reply to the main loop as posted work; a loop asleep in
// SDL_WaitEventTimeout would only see it at its next wake-up. This pushes an event of
// `wakeEvent` type once the reply has been posted, so it is handled at once.
class WakingWebService : public WebService {
  public:
    WakingWebService(std::unique_ptr<WebService> inner, Uint32 wakeEvent)
        : inner_(std::move(inner)), wakeEvent_(wakeEvent) {}

    void postForm(const std::string& url, const FormFields& fields,
                  std::function<void(WebReply)> done) override;
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override;
    void getPictureToFit(const std::string& url, PictureFit fit,
                         std::function<void(PictureReply)> done) override;
    bool networkReachable() override { return inner_->networkReachable(); }

  private:
    void wake() const;

    std::unique_ptr<WebService> inner_;
    Uint32 wakeEvent_;
};

}  // namespace cin
