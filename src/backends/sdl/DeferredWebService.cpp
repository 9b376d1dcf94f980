// Web requests of the first frame, kept until the service is made after it.
#include "backends/sdl/DeferredWebService.h"

namespace cin {

// Makes the service on the first call and keeps it; asking for it is what loads it, so callers do
// so only with a request in hand.
WebService& DeferredWebService::service() {
    if (!service_) service_ = make_();
    return *service_;
}

void DeferredWebService::start() {
    started_ = true;
    if (waiting_.empty()) return;
    // started_ is already true here, so a request made while these run goes straight to the
    // service and cannot grow the list being walked.
    std::vector<std::function<void(WebService&)>> waiting;
    waiting.swap(waiting_);
    for (auto& ask : waiting) ask(service());
}

void DeferredWebService::postForm(const std::string& url, const FormFields& fields,
                                  std::function<void(WebReply)> done) {
    // Checked before started_, so an unreachable request is answered now and never queued.
    if (!networkReachable()) {
        offline_.postForm(url, fields, std::move(done));
        return;
    }
    if (started_) {
        service().postForm(url, fields, std::move(done));
        return;
    }
    // Copies url and fields, since the caller's may be gone by start(); done is moved out when
    // run, so each entry works only once.
    waiting_.push_back([url, fields, done = std::move(done)](WebService& s) mutable {
        s.postForm(url, fields, std::move(done));
    });
}

void DeferredWebService::getPicture(const std::string& url,
                                    std::function<void(PictureReply)> done) {
    getPictureToFit(url, {}, std::move(done));
}

void DeferredWebService::getPictureToFit(const std::string& url, PictureFit fit,
                                         std::function<void(PictureReply)> done) {
    if (!networkReachable()) {
        offline_.getPicture(url, std::move(done));
        return;
    }
    if (started_) {
        service().getPictureToFit(url, fit, std::move(done));
        return;
    }
    waiting_.push_back([url, fit, done = std::move(done)](WebService& s) mutable {
        s.getPictureToFit(url, fit, std::move(done));
    });
}

// Does not make the service, so asking costs no loading.
bool DeferredWebService::networkReachable() {
    return service_ ? service_->networkReachable() : reachable_();
}

}  // namespace cin
