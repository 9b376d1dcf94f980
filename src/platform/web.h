// Web requests: a form POST, a picture GET, and network reachability.
#pragma once

#include <functional>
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

// Implemented by services; completion callbacks may run on any thread: the platform hands
// them to the main loop (see web::postForm) before the game sees them.
class WebService {
  public:
    virtual ~WebService() = default;
    virtual void postForm(const std::string& url, const FormFields& fields,
                          std::function<void(WebReply)> done) = 0;
    virtual void getPicture(const std::string& url, std::function<void(PictureReply)> done) = 0;
    virtual bool networkReachable() = 0;
};

namespace web {
// Starts the request; the result is set on the main loop, inside a frame.
Pending<WebReply> postForm(const std::string& url, const FormFields& fields);
Pending<PictureReply> getPicture(const std::string& url);
bool networkReachable();
}  // namespace web

}  // namespace cin
