// The page's web requests through emscripten_fetch, checked as the desktop's libcurl service
// checks its own.
#include "backends/web/BrowserWebService.h"

#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "services/WebReplyChecks.h"

namespace cin {

struct BrowserWebService::Transfer {
    BrowserWebService* service = nullptr;
    bool picture = false;
    std::string url;
    std::string form;
    size_t cap = 0;
    std::function<void(WebReply)> formDone;
    std::function<void(PictureReply)> pictureDone;
    PictureFit fit;
    emscripten_fetch_t* fetch = nullptr;
    long answerTimer = 0;
    double startedMs = 0;
};

namespace {

constexpr unsigned short kHeadersReceived = 2;

// clang-format off
EM_JS(int, browserOnline, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});
// emscripten_fetch_close leaves the browser's request and its handlers in place, writing into the
// freed request when a later event comes (the browser may send the last progress event once the
// request counts as done, and its load event after that), so every request is silenced and
// stopped here before it is closed.
EM_JS(void, abortRequest, (unsigned id), {
    const xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
});
// Where the request ended up after the browser's redirects ("" when unknown).
EM_JS(char*, finalAddress, (unsigned id), {
    const xhr = Fetch.xhrs[id - 1];
    const text = xhr && xhr.responseURL ? xhr.responseURL : "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

std::string lowered(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string schemeOf(const std::string& url) {
    const size_t colon = url.find("://");
    return colon == std::string::npos ? std::string() : lowered(url.substr(0, colon));
}

// Why the address cannot be asked for at all; "" when it can. The same addresses as libcurl
// takes on the desktop: http and https only.
std::string refusedAddress(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return "URL using bad/illegal format or missing URL";
    if (scheme != "http" && scheme != "https")
        return "Protocol \"" + scheme + "\" not supported or disabled";
    return {};
}

BrowserWebService::Transfer* transferOf(emscripten_fetch_t* fetch) {
    return static_cast<BrowserWebService::Transfer*>(fetch->userData);
}

void fail(BrowserWebService::Transfer* t, std::string error) {
    BrowserWebService::Outcome o;
    o.failed = true;
    o.error = std::move(error);
    o.status = t->fetch ? t->fetch->status : 0;
    t->service->finish(t, std::move(o));
}

// The request has ended with a status (HTTP, or 0 when the browser withheld the reply).
void ended(emscripten_fetch_t* fetch) {
    BrowserWebService::Transfer* t = transferOf(fetch);
    if (!t) return;
    const double elapsed = emscripten_get_now() - t->startedMs;
    if (fetch->status == 0) {
        if (elapsed >= BrowserWebService::kTotalTimeoutMs - 50) {
            fail(t, "Operation timed out after " +
                        std::to_string(int(BrowserWebService::kTotalTimeoutMs)) + " milliseconds");
            return;
        }
        fail(t, "the browser got no reply from " + t->url.substr(0, 200) +
                    " (no connection, or a reply refused by its CORS check)");
        return;
    }
    if (fetch->numBytes > t->cap) {
        fail(t, web_checks::tooLargeText(t->cap));
        return;
    }
    if (schemeOf(t->url) == "https") {
        char* last = finalAddress(fetch->id);
        const std::string where = last;
        std::free(last);
        if (!where.empty() && schemeOf(where) != "https") {
            fail(t, "a redirect led from a secure address to " + where.substr(0, 200));
            return;
        }
    }
    BrowserWebService::Outcome o;
    o.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) o.body.assign(fetch->data, size_t(fetch->numBytes));
    t->service->finish(t, std::move(o));
}

// A reply over its cap is given up as soon as its announced or received size says so.
void progressed(emscripten_fetch_t* fetch) {
    BrowserWebService::Transfer* t = transferOf(fetch);
    if (!t) return;
    const uint64_t received = fetch->dataOffset + fetch->numBytes;
    if (fetch->totalBytes > t->cap || received > t->cap) fail(t, web_checks::tooLargeText(t->cap));
}

void answerDue(void* user) {
    auto* t = static_cast<BrowserWebService::Transfer*>(user);
    t->answerTimer = 0;
    if (t->fetch->readyState >= kHeadersReceived) return;
    fail(t, "Connection timed out after " +
                std::to_string(int(BrowserWebService::kAnswerTimeoutMs)) + " milliseconds");
}

}  // namespace

BrowserWebService::BrowserWebService(LogSink& log) {
    static bool imageStarted = false;
    if (!imageStarted) {
        imageStarted = true;
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            log.write(std::string("SDL_image cannot decode PNG and JPEG: ") + IMG_GetError());
    }
}

BrowserWebService::~BrowserWebService() {
    for (auto& [raw, t] : active_) {
        if (t->answerTimer) emscripten_clear_timeout(t->answerTimer);
        t->fetch->userData = nullptr;
        abortRequest(t->fetch->id);
        emscripten_fetch_close(t->fetch);
    }
    active_.clear();
}

void BrowserWebService::postForm(const std::string& url, const FormFields& fields,
                                 std::function<void(WebReply)> done) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->form = web_checks::encodeForm(fields);
    t->cap = web_checks::kMaxReplyBytes;
    t->formDone = std::move(done);
    start(std::move(t), "POST");
}

void BrowserWebService::getPicture(const std::string& url, std::function<void(PictureReply)> done) {
    getPictureToFit(url, {}, std::move(done));
}

void BrowserWebService::getPictureToFit(const std::string& url, PictureFit fit,
                                        std::function<void(PictureReply)> done) {
    auto t = std::make_unique<Transfer>();
    t->picture = true;
    t->url = url;
    t->fit = fit;
    t->cap = web_checks::kMaxPictureBytes;
    t->pictureDone = std::move(done);
    waitingPictures_.push_back(std::move(t));
    startWaitingPictures();
}

void BrowserWebService::startWaitingPictures() {
    while (picturesActive_ < web_checks::kMaxPicturesAtOnce && !waitingPictures_.empty()) {
        std::unique_ptr<Transfer> t = std::move(waitingPictures_.front());
        waitingPictures_.pop_front();
        ++picturesActive_;
        start(std::move(t), "GET");
    }
}

bool BrowserWebService::networkReachable() {
    return browserOnline() != 0;
}

void BrowserWebService::start(std::unique_ptr<Transfer> transfer, const char* method) {
    Transfer* t = transfer.get();
    t->service = this;
    active_.emplace(t, std::move(transfer));
    // As on the desktop, a request made while the device is offline fails at once.
    if (!networkReachable()) {
        fail(t, "no network");
        return;
    }
    if (std::string why = refusedAddress(t->url); !why.empty()) {
        fail(t, std::move(why));
        return;
    }
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                               nullptr};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method, sizeof attr.requestMethod - 1);
    // Into memory, never from or into the fetch's own IndexedDB cache.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(kTotalTimeoutMs);
    attr.userData = t;
    attr.onsuccess = ended;
    attr.onerror = ended;
    attr.onprogress = progressed;
    if (!t->picture) {
        attr.requestHeaders = kFormHeaders;
        attr.requestData = t->form.data();
        attr.requestDataSize = t->form.size();
    }
    t->startedMs = emscripten_get_now();
    t->fetch = emscripten_fetch(&attr, t->url.c_str());
    if (!t->fetch) {
        fail(t, "the browser could not start the request");
        return;
    }
    t->answerTimer = emscripten_set_timeout(answerDue, kAnswerTimeoutMs, t);
}

void BrowserWebService::finish(Transfer* transfer, Outcome outcome) {
    auto found = active_.find(transfer);
    if (found == active_.end()) return;
    std::unique_ptr<Transfer> t = std::move(found->second);
    active_.erase(found);
    if (t->answerTimer) emscripten_clear_timeout(t->answerTimer);
    if (t->fetch) {
        t->fetch->userData = nullptr;  // closing an unfinished request calls its error handler
        abortRequest(t->fetch->id);
        emscripten_fetch_close(t->fetch);
        t->fetch = nullptr;
    }
    if (!t->picture) {
        WebReply r;
        r.status = outcome.status;
        r.networkError = outcome.failed;
        r.error = std::move(outcome.error);
        r.body = std::move(outcome.body);
        t->formDone(std::move(r));
        return;
    }
    --picturesActive_;
    PictureReply r;
    if (outcome.failed) {
        r.status = outcome.status;
        r.error = std::move(outcome.error);
    } else {
        r = web_checks::pictureReply(outcome.status, outcome.body, t->url, t->fit);
        std::string().swap(outcome.body);
    }
    t->pictureDone(std::move(r));
    startWaitingPictures();
}

}  // namespace cin
