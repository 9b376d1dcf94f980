// Web requests of a desktop run: libcurl on one worker thread, pictures decoded by SDL_image.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/web.h"
#include "services/WebReplyChecks.h"

namespace cin {

struct CurlWebOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};  // for the whole transfer, redirects included
    // A PEM file of certificate authorities taking the place of libcurl's default bundle file
    // (its system certificate directory still counts), e.g. the sample feed server's own
    // certificate. Verification always stays on.
    std::string caFile;
};

// Every request runs on the service's own worker thread, and every completion callback is called
// on that thread, never on the caller's; the platform layer hands replies to the main loop. A
// callback must not destroy the service. After the destructor returns no callback runs again:
// transfers still in flight are abandoned without a reply. The destructor waits at most
// kStopWait for the worker: one stuck in a call that does not return (a certificate file that
// never ends, a name server that never answers) is left behind with what it uses, never to call
// back, so that the game's exit does not wait for it. Should libcurl fail to start, the service
// logs why and answers each request at once, on the caller's thread, with a network error.
// Pictures are fetched kMaxPicturesAtOnce at a time, the others waiting in the order asked.
//
// Reachability: the environment variable CINDRALO_NETWORK, read when the service is made, set to
// "on" or "off" overrides what the network interfaces say (for tests, and for trying the sample
// feed server on a machine without a network).
class CurlWebService : public WebService {
  public:
    using Options = CurlWebOptions;

    static constexpr size_t kMaxReplyBytes = web_checks::kMaxReplyBytes;
    static constexpr size_t kMaxPictureBytes = web_checks::kMaxPictureBytes;
    static constexpr int kMaxPictureSide = web_checks::kMaxPictureSide;
    static constexpr std::chrono::milliseconds kStopWait{2000};

    // `log` receives the service's own failures, all found here: libcurl or SDL_image unusable, a
    // CINDRALO_NETWORK value other than "on" or "off". It is not kept.
    explicit CurlWebService(LogSink& log, Options options = {});
    CurlWebService(const CurlWebService&) = delete;
    CurlWebService& operator=(const CurlWebService&) = delete;
    ~CurlWebService() override;

    // A POST of `fields` in order, URL-encoded. Any HTTP status is a reply; only a failure to get
    // one (connection, name, TLS, time-out, a reply over kMaxReplyBytes) is a network error.
    void postForm(const std::string& url, const FormFields& fields,
                  std::function<void(WebReply)> done) override;
    // A GET decoded as a PNG or JPEG picture, named after the address's last path segment.
    void getPicture(const std::string& url, std::function<void(PictureReply)> done) override;
    // The same, scaled down to `fit` on the worker as it is decoded.
    void getPictureToFit(const std::string& url, PictureFit fit,
                         std::function<void(PictureReply)> done) override;
    // An interface that is up, not loopback, with an IPv4 or IPv6 address; see CINDRALO_NETWORK.
    bool networkReachable() override;

    struct Transfer;  // one request on its way; defined beside the worker
    struct Worker;    // what the worker thread uses; it outlives the service if left behind

  private:
    // Queues a transfer for the worker; when libcurl could not start, fails it at once instead.
    void submit(std::unique_ptr<Transfer> transfer);

    std::optional<bool> networkOverride_;
    std::string unavailable_;  // why no request can be made, when libcurl could not start
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace cin
