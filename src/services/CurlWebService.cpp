// Runs form POSTs and picture GETs through a curl multi handle on one worker thread.
#include "services/CurlWebService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "services/NetworkReachability.h"
#include "services/WebReplyChecks.h"

namespace cin {

struct CurlWebService::Transfer {
    bool picture = false;
    std::string url;
    std::string form;  // the POST body, built on the worker
    FormFields fields;
    std::function<void(WebReply)> formDone;
    std::function<void(PictureReply)> pictureDone;

    CURL* easy = nullptr;
    size_t cap = 0;
    bool overCap = false;
    std::string received;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

size_t receive(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<CurlWebService::Transfer*>(user);
    const size_t n = size * count;
    if (t.received.size() + n > t.cap) {
        t.overCap = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t.received.append(data, n);
    return n;
}

std::string failureText(const CurlWebService::Transfer& t, CURLcode code) {
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && t.overCap))
        return web_checks::tooLargeText(t.cap);
    if (t.errorText[0] != '\0') return t.errorText.data();
    return curl_easy_strerror(code);
}

void reply(CurlWebService::Transfer& t, CURLcode code) {
    long status = 0;
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (!t.picture) {
        WebReply r;
        r.status = status;
        if (code != CURLE_OK) {
            r.networkError = true;
            r.error = failureText(t, code);
        } else {
            r.body = std::move(t.received);
        }
        t.formDone(std::move(r));
        return;
    }
    if (code != CURLE_OK) {
        PictureReply r;
        r.status = status;
        r.error = failureText(t, code);
        t.pictureDone(std::move(r));
        return;
    }
    t.pictureDone(web_checks::pictureReply(status, t.received, t.url));
}

bool isHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

CURLcode configure(CurlWebService::Transfer& t, const CurlWebService::Options& options) {
    CURL* e = t.easy;
    CURLcode rc = CURLE_OK;
    auto set = [&rc, e](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_ERRORBUFFER, t.errorText.data());
    set(CURLOPT_PRIVATE, &t);
    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address stays secure: its redirects may not lead to plain http.
    set(CURLOPT_REDIR_PROTOCOLS_STR, isHttps(t.url) ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 3L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);  // signals would reach whichever thread; time-outs need none
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) set(CURLOPT_CAINFO, options.caFile.c_str());
    // Refuses a too large reply from its Content-Length; receive() catches the rest.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &t);
    if (!t.picture) {
        t.form = web_checks::encodeForm(t.fields);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.form.size()));
        set(CURLOPT_POSTFIELDS, t.form.c_str());
    }
    return rc;
}

}  // namespace

CurlWebService::CurlWebService(LogSink& log, Options options)
    : options_(std::move(options)), networkOverride_(networkOverride(log)) {
    static std::once_flag imageInit;
    std::call_once(imageInit, [&log] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            log.write(std::string("SDL_image cannot decode PNG and JPEG: ") + IMG_GetError());
    });

    if (const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        unavailable_ = std::string("curl_global_init failed: ") + curl_easy_strerror(rc);
    } else {
        curlReady_ = true;
        multi_ = curl_multi_init();
        if (!multi_) unavailable_ = "curl_multi_init failed";
    }
    if (!unavailable_.empty()) {
        log.write("Web requests are unavailable: " + unavailable_);
        return;
    }
    worker_ = std::thread([this] { run(); });
}

CurlWebService::~CurlWebService() {
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
    }
    queued_.clear();
    if (multi_) curl_multi_cleanup(multi_);
    if (curlReady_) curl_global_cleanup();
}

void CurlWebService::postForm(const std::string& url, const FormFields& fields,
                              std::function<void(WebReply)> done) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->fields = fields;
    t->cap = kMaxReplyBytes;
    t->formDone = std::move(done);
    submit(std::move(t));
}

void CurlWebService::getPicture(const std::string& url, std::function<void(PictureReply)> done) {
    auto t = std::make_unique<Transfer>();
    t->picture = true;
    t->url = url;
    t->cap = kMaxPictureBytes;
    t->pictureDone = std::move(done);
    submit(std::move(t));
}

bool CurlWebService::networkReachable() {
    return networkOverride_ ? *networkOverride_ : interfacesUp();
}

void CurlWebService::submit(std::unique_ptr<Transfer> transfer) {
    if (!unavailable_.empty()) {
        std::snprintf(transfer->errorText.data(), transfer->errorText.size(), "%s",
                      unavailable_.c_str());
        reply(*transfer, CURLE_FAILED_INIT);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
}

void CurlWebService::begin(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    t.easy = curl_easy_init();
    CURLcode rc = t.easy ? configure(t, options_) : CURLE_FAILED_INIT;
    if (rc == CURLE_OK) {
        const CURLMcode added = curl_multi_add_handle(multi_, t.easy);
        if (added == CURLM_OK) {
            active_.push_back(std::move(transfer));
            return;
        }
        std::snprintf(t.errorText.data(), t.errorText.size(), "%s", curl_multi_strerror(added));
        rc = CURLE_FAILED_INIT;
    }
    reply(t, rc);
}

void CurlWebService::run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            incoming.swap(queued_);
        }
        for (auto& t : incoming) begin(std::move(t));

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (const CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;  // msg is gone once the handle is removed
            curl_multi_remove_handle(multi_, easy);
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            std::unique_ptr<Transfer> done = std::move(*it);
            active_.erase(it);
            reply(*done, code);
        }
        // Sleeps until a socket is ready, a transfer's timer is due or submit() wakes it.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (const auto& t : active_) curl_multi_remove_handle(multi_, t->easy);
    active_.clear();
    SDL_TLSCleanup();  // SDL frees the error texts only of threads it started itself
}

}  // namespace cin
