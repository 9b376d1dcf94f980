// Web requests of the page: the browser's fetch, with the desktop's caps, picture checks and
// time-outs.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/web.h"

namespace cin {

// The page has one thread: a request is started at once and its completion callback is called
// from the browser's event loop between two frames (the platform layer hands it on to the next
// frame). A reply the browser withholds (no connection, a refused CORS check, a time-out: all
// status 0 to the page) is a network error, as is a reply over its cap. After the destructor no
// callback runs again: requests in flight are aborted without a reply.
//
// Time-outs: 30 s for the whole request. The browser shows the page no connection phase, so the
// desktop's 10 s bound on connecting becomes a bound on the reply's first sign of life: a request
// whose reply headers have not arrived after 10 s is abandoned as a connection failure.
// Redirects are the browser's (it follows them itself); a secure address whose redirects ended
// on a plain http one is refused, as on the desktop.
class BrowserWebService final : public WebService {
  public:
    static constexpr double kTotalTimeoutMs = 30000;
    static constexpr double kAnswerTimeoutMs = 10000;

    // `log` receives the service's own failures (SDL_image unusable); it must outlive the service.
    explicit BrowserWebService(LogSink& log);
    BrowserWebService(const BrowserWebService&) = delete;
    BrowserWebService& operator=(const BrowserWebService&) = delete;
    ~BrowserWebService() override;

    // A POST of `fields` in order, URL-encoded (a CORS "simple" request: no preflight). Any HTTP
    // status is a reply.
    void postForm(const std::string& url, const FormFields& fields,
                  std::function<void(WebReply)> done) override;
    // A GET decoded as a PNG or JPEG picture, named after the address's last path segment.
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override;
    // The same, scaled down to `fit` in the reply's callback as it is decoded. Pictures are asked
    // for web_checks::kMaxPicturesAtOnce at a time, so that the page's memory (which never
    // shrinks) holds at most that many replies and one decoded picture at full size.
    void getPictureToFit(const std::string& url, PictureFit fit,
                         std::function<void(PictureReply)> done) override;
    // What the browser says (navigator.onLine).
    bool networkReachable() override;

    struct Transfer;  // one request on its way
    // How a request ended, before it becomes a form or picture reply.
    struct Outcome {
        bool failed = false;  // no reply to hand on: `error` says why
        std::string error;
        long status = 0;
        std::string body;
    };
    // Hands `outcome` to the request's caller and forgets the request (called by its callbacks).
    void finish(Transfer* transfer, Outcome outcome);

  private:
    void start(std::unique_ptr<Transfer> transfer, const char* method);

    // Starts the pictures that wait, while fewer than kMaxPicturesAtOnce are on their way.
    void startWaitingPictures();

    std::map<Transfer*, std::unique_ptr<Transfer>> active_;
    std::deque<std::unique_ptr<Transfer>> waitingPictures_;
    size_t picturesActive_ = 0;
};

}  // namespace cin
