// Runs form POSTs and picture GETs through a curl multi handle on one worker thread.
#include "services/CurlWebService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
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
    PictureFit fit;

    CURL* easy = nullptr;
    size_t cap = 0;
    // Tells an abort made by receive() from other write errors, which share one curl code.
    bool overCap = false;
    std::string received;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    Transfer() = default;
    // curl holds pointers to this object, its error buffer and its form body, so it must stay at
    // one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must already be out of the multi handle; run() removes it before a Transfer
        // is destroyed.
        if (easy) curl_easy_cleanup(easy);
    }
};

struct CurlWebService::Worker {
    Options options;
    bool curlReady = false;  // curl_global_init succeeded
    void* multi = nullptr;   // the CURLM handle (CURLM is void), kept out of the header

    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::unique_ptr<Transfer>> queued;  // guarded by mutex
    bool stopping = false;                          // guarded by mutex
    bool finished = false;                          // guarded by mutex: run() has returned

    // Held while a callback runs: once `silenced` is set under it, no callback runs again.
    std::mutex replyMutex;
    bool silenced = false;  // guarded by replyMutex

    std::vector<std::unique_ptr<Transfer>> active;          // worker thread only
    std::deque<std::unique_ptr<Transfer>> waitingPictures;  // worker thread only
    size_t picturesActive = 0;                              // worker thread only

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        queued.clear();
        waitingPictures.clear();
        if (multi) curl_multi_cleanup(multi);
        if (curlReady) curl_global_cleanup();
    }

    void run();
    // Starts a transfer on the worker (a picture waits while kMaxPicturesAtOnce are on their
    // way), or replies with the reason it cannot start.
    void begin(std::unique_ptr<Transfer> transfer);
    // Answers the transfer's caller, unless the service has gone.
    void answer(Transfer& t, CURLcode code);
};

namespace {

// curl calls this for each piece of the body as it arrives. Returning fewer bytes than were
// offered makes curl stop the transfer. A body of exactly cap bytes still passes.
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

// The reply the transfer ended with, decoded (and scaled to fit) when it is a picture; `call`
// is handed what calls the transfer's callback with it.
template <class Call>
void reply(CurlWebService::Transfer& t, CURLcode code, Call call) {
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
        call([&t, &r] { t.formDone(std::move(r)); });
        return;
    }
    PictureReply r;
    if (code != CURLE_OK) {
        r.status = status;
        r.error = failureText(t, code);
    } else {
        r = web_checks::pictureReply(status, t.received, t.url, t.fit);
        std::string().swap(t.received);  // the bytes go before the next picture is decoded
    }
    call([&t, &r] { t.pictureDone(std::move(r)); });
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

void CurlWebService::Worker::answer(Transfer& t, CURLcode code) {
    reply(t, code, [this](auto callback) {
        std::lock_guard<std::mutex> lock(replyMutex);
        if (!silenced) callback();
    });
}

CurlWebService::CurlWebService(LogSink& log, Options options)
    : networkOverride_(networkOverride(log)), worker_(std::make_shared<Worker>()) {
    worker_->options = std::move(options);
    static std::once_flag imageInit;
    std::call_once(imageInit, [&log] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            log.write(std::string("SDL_image cannot decode PNG and JPEG: ") + IMG_GetError());
    });

    if (const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        unavailable_ = std::string("curl_global_init failed: ") + curl_easy_strerror(rc);
    } else {
        worker_->curlReady = true;
        worker_->multi = curl_multi_init();
        if (!worker_->multi) unavailable_ = "curl_multi_init failed";
    }
    if (!unavailable_.empty()) {
        log.write("Web requests are unavailable: " + unavailable_);
        return;
    }
    thread_ = std::thread([worker = worker_] { worker->run(); });
}

CurlWebService::~CurlWebService() {
    if (!thread_.joinable()) return;
    Worker& w = *worker_;
    {
        std::lock_guard<std::mutex> lock(w.replyMutex);  // waits for a callback running now
        w.silenced = true;
    }
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.stopping = true;
        curl_multi_wakeup(w.multi);
        ended = w.ended.wait_for(lock, kStopWait, [&w] { return w.finished; });
    }
    if (ended) {
        thread_.join();
    } else {
        // Stuck in libcurl: the thread keeps the worker alive and will never call back.
        thread_.detach();
    }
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
    getPictureToFit(url, {}, std::move(done));
}

void CurlWebService::getPictureToFit(const std::string& url, PictureFit fit,
                                     std::function<void(PictureReply)> done) {
    auto t = std::make_unique<Transfer>();
    t->picture = true;
    t->url = url;
    t->fit = fit;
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
        reply(*transfer, CURLE_FAILED_INIT, [](auto callback) { callback(); });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->queued.push_back(std::move(transfer));
    }
    curl_multi_wakeup(worker_->multi);
}

void CurlWebService::Worker::begin(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    if (t.picture && picturesActive >= web_checks::kMaxPicturesAtOnce) {
        waitingPictures.push_back(std::move(transfer));
        return;
    }
    t.easy = curl_easy_init();
    CURLcode rc = t.easy ? configure(t, options) : CURLE_FAILED_INIT;
    if (rc == CURLE_OK) {
        const CURLMcode added = curl_multi_add_handle(multi, t.easy);
        if (added == CURLM_OK) {
            if (t.picture) ++picturesActive;
            active.push_back(std::move(transfer));
            return;
        }
        std::snprintf(t.errorText.data(), t.errorText.size(), "%s", curl_multi_strerror(added));
        rc = CURLE_FAILED_INIT;
    }
    answer(t, rc);
}

void CurlWebService::Worker::run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) break;
            incoming.swap(queued);
        }
        for (auto& t : incoming) begin(std::move(t));

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (const CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;  // msg is gone once the handle is removed
            curl_multi_remove_handle(multi, easy);
            auto it = std::find_if(active.begin(), active.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            std::unique_ptr<Transfer> done = std::move(*it);
            active.erase(it);
            if (done->picture) --picturesActive;
            answer(*done, code);
            done.reset();
            while (picturesActive < web_checks::kMaxPicturesAtOnce && !waitingPictures.empty()) {
                std::unique_ptr<Transfer> next = std::move(waitingPictures.front());
                waitingPictures.pop_front();
                begin(std::move(next));
            }
        }
        // Sleeps until a socket is ready, a transfer's timer is due or submit() wakes it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (const auto& t : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
    SDL_TLSCleanup();  // SDL frees the error texts only of threads it started itself
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    ended.notify_all();
}

}  // namespace cin
