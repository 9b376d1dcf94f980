// Web requests: a form POST, a picture GET, and network reachability.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture.h"
#include "platform/routine.h"

namespace cin {

struct WebReply {
    bool networkError = false;  // no connection, name, transport or time-out failure
    std::string error;          // the request's error text, when there is one
    long status = 0;            // HTTP status when the request reached the server
    std::string body;
};

struct PictureReply {
    bool ok = false;    // a picture arrived and decoded
    std::string error;  // why not, otherwise (network failure, HTTP status, bad picture)
    long status = 0;
    Picture picture;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The largest picture a request has a use for, in pixels: a larger one is scaled down to fit as
// it is decoded, keeping its shape, so that only what is shown is ever kept. 0: no bound.
struct PictureFit {
    int width = 0;
    int height = 0;
};

// Implemented by services; completion callbacks may run on any thread: the platform hands
// them to the main loop (see web::postForm) before the game sees them.
class WebService {
  public:
    virtual ~WebService() = default;
    virtual void postForm(const std::string& url, const FormFields& fields,
                          std::function<void(WebReply)> done) = 0;
    virtual void getPicture(const std::string& url, std::function<void(PictureReply)> done) = 0;
    // As getPicture, scaled down to `fit` as it is decoded; a service that cannot scale hands
    // on the picture as it came.
    virtual void getPictureToFit(const std::string& url, PictureFit fit,
                                 std::function<void(PictureReply)> done) {
        (void)fit;
        getPicture(url, std::move(done));
    }
    virtual bool networkReachable() = 0;
};

// A form reply with what the caller's reader made of it.
template <class T>
struct ReadReply {
    WebReply reply;
    T read;
};

namespace web {
// Starts the request; the result is set on the main loop, inside a frame.
Pending<WebReply> postForm(const std::string& url, const FormFields& fields);
namespace detail {
// Calls `onReply` where the reply arrives (the service's own thread, for a service that has
// one) and runs what it returns on the main loop, inside a frame.
void postFormThen(const std::string& url, const FormFields& fields,
                  std::function<std::function<void()>(WebReply)> onReply);
}  // namespace detail
// As postForm, with `read` run on the reply before the main loop sees it, so that reading a
// large body costs the game no frame. `read` must not touch the game or the engine.
template <class T>
Pending<ReadReply<T>> postFormAndRead(const std::string& url, const FormFields& fields,
                                      std::function<T(const WebReply&)> read) {
    Pending<ReadReply<T>> p;
    auto st = p.state();
    detail::postFormThen(url, fields, [st, read = std::move(read)](WebReply r) {
        auto done = std::make_shared<ReadReply<T>>();
        done->read = read(r);
        done->reply = std::move(r);
        return std::function<void()>([st, done] { st->value = std::move(*done); });
    });
    return p;
}
Pending<PictureReply> getPicture(const std::string& url, PictureFit fit = {});
bool networkReachable();
}  // namespace web

}  // namespace cin
