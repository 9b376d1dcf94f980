// A web service made after the first frame: requests asked for before then wait for it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DefaultServices.h"
#include "platform/web.h"

namespace cin {

// The libcurl service loads libcurl, its TLS libraries and SDL_image when it is made: tens of
// milliseconds and megabytes the first frame need not wait for. It is made for the first
// request once the first frame is shown. Reachability is answered by `reachable` until then,
// and a request while the network is unreachable gets a network error at once, as the
// headless game's does, so a run without a network never loads libcurl.
class DeferredWebService : public WebService {
  public:
    using Make = std::function<std::unique_ptr<WebService>()>;
    DeferredWebService(Make make, std::function<bool()> reachable)
        : make_(std::move(make)), reachable_(std::move(reachable)) {}

    // Makes the service once a request waits for it (or one comes later); passes on the
    // requests that waited, in the order they were asked.
    void start();

    void postForm(const std::string& url, const FormFields& fields,
                  std::function<void(WebReply)> done) override;
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override;
    void getPictureToFit(const std::string& url, PictureFit fit,
                         std::function<void(PictureReply)> done) override;
    bool networkReachable() override;

  private:
    WebService& service();

    Make make_;
    std::function<bool()> reachable_;
    bool started_ = false;
    std::unique_ptr<WebService> service_;
    OfflineWeb offline_;
    std::vector<std::function<void(WebService&)>> waiting_;
};

}  // namespace cin
