// Runs form POSTs and picture GETs through a curl multi handle on one worker thread.
#include "services/CurlWebService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "services/NetworkReachability.h"

namespace cin {

// Runs web requests away from the caller's thread. postForm() and getPicture() pack a request into
// a Transfer, and submit() queues it under the mutex and wakes the worker. run() takes the queue
// over, lets begin() set up a curl handle for each, drives them together and passes finished ones
// to reply(), which calls back. Ownership moves from the queue to active_ and then to the loop for
// the length of the callback. Callbacks run on the worker, or inside submit() if curl could not
// start; requests still pending at destruction get none.
struct CurlWebService::Transfer {
    bool picture = false;
    std::string url;
    std::string form;  // the POST body, built on the worker (it needs a curl handle to escape)
    FormFields fields;
    // One of these two is set, and the picture flag says which; reply() calls it without a test.
    std::function<void(WebReply)> formDone;
    std::function<void(PictureReply)> pictureDone;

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

std::string escape(CURL* easy, const std::string& text) {
    // For an empty text the length is 0, which makes curl measure the string itself, so the result
    // is empty too.
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

// "name=value&name=value", each part percent-encoded, in the given order.
std::string encodeForm(CURL* easy, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += escape(easy, name);
        body += '=';
        body += escape(easy, value);
    }
    return body;
}

// Picks the most telling message: the size limit first, then the text in errorText, which curl or
// this service may have filled, and last curl's general wording for the code.
std::string failureText(const CurlWebService::Transfer& t, CURLcode code) {
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && t.overCap))
        return "reply larger than " + std::to_string(t.cap) + " bytes";
    if (t.errorText[0] != '\0') return t.errorText.data();
    return curl_easy_strerror(code);
}

// Names a picture after its address: "a/cat.png?s=2" gives "cat.png". A path ending in '/' has an
// empty last segment, and the whole address is used instead.
std::string lastPathSegment(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    return segment.empty() ? url : segment;
}

// The caller must have checked that at + width lies within bytes. The cast to uint8_t matters
// where char is signed: a byte of 0xFF would otherwise widen to all ones and spoil the value.
// Bytes 0x01 0x2C give 300.
uint32_t bigEndian(const std::string& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The PNG header chunk must come first, so the size is at a fixed place.
std::optional<PictureSize> pngSize(const std::string& bytes) {
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), then width and height
    // (4 each).
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// Walks the JPEG segments up to the first start-of-frame, which holds the size.
std::optional<PictureSize> jpegSize(const std::string& bytes) {
    // Starts after the two-byte start-of-image marker; from here on, at points to where the next
    // marker should begin.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // segments without length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before a frame
        const size_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC fall within the frame range but are not frame headers: they mark Huffman
        // tables, a reserved code and arithmetic-coding settings.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come length (2), precision (1), height (2) and width (2), so the
            // length must be at least 7 and the width ends at at + 9.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment of length 16 moves
        // on by 18. The check above ensures it is never below 2.
        at += 2 + length;
    }
    return std::nullopt;
}

// Only PNG and JPEG are taken: for these the size can be read before decoding, so a small file
// that would expand to a huge picture is refused without allocating it.
void decodePicture(const std::string& bytes, PictureReply& reply, std::string name) {
    static const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
    const bool png = bytes.compare(0, kPngSignature.size(), kPngSignature) == 0;
    const bool jpeg = bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
    if (!png && !jpeg) {
        reply.error = "not a picture: neither PNG nor JPEG";
        return;
    }
    const std::optional<PictureSize> size = png ? pngSize(bytes) : jpegSize(bytes);
    if (!size) {
        reply.error = "not a picture: no readable size in its header";
        return;
    }
    const auto side = static_cast<uint32_t>(CurlWebService::kMaxPictureSide);
    // Zero sides are refused here as well, with the same message.
    if (size->width == 0 || size->height == 0 || size->width > side || size->height > side) {
        reply.error = "picture of " + std::to_string(size->width) + " x " +
                      std::to_string(size->height) + " pixels is larger than " +
                      std::to_string(side) + " x " + std::to_string(side);
        return;
    }

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The memory stream reads straight from bytes without a copy, and the argument 1 has SDL_image
    // close it even when decoding fails.
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG") : nullptr;
    if (!loaded) {
        reply.error = std::string("not a picture: ") + IMG_GetError();
        return;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A in memory on any machine, which is the
    // layout the copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        reply.error = std::string("not a picture: ") + SDL_GetError();
        return;
    }
    auto data = std::make_shared<PictureData>();
    data->name = std::move(name);
    data->width = rgba->w;
    data->height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    data->rgba.resize(row * static_cast<size_t>(rgba->h));
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the result
    // is packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(data->rgba.data() + row * static_cast<size_t>(y),
                    pixels + static_cast<ptrdiff_t>(y) * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    reply.picture = std::move(data);
    reply.ok = true;
}

void reply(CurlWebService::Transfer& t, CURLcode code) {
    long status = 0;
    // The handle is null when the service could not start or curl_easy_init failed; the status
    // then stays 0.
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (!t.picture) {
        WebReply r;
        r.status = status;
        // An HTTP error such as 404 is not a network error here: the form's caller gets its status
        // and body. For pictures a status of 400 or more is a failure.
        if (code != CURLE_OK) {
            r.networkError = true;
            r.error = failureText(t, code);
        } else {
            r.body = std::move(t.received);
        }
        t.formDone(std::move(r));
        return;
    }
    PictureReply r;
    r.status = status;
    if (code != CURLE_OK)
        r.error = failureText(t, code);
    else if (status >= 400)
        r.error = "HTTP " + std::to_string(status);
    else
        decodePicture(t.received, r, lastPathSegment(t.url));
    t.pictureDone(std::move(r));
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
    // The first option that fails stops the rest and its code is returned. curl_easy_setopt is
    // variadic, so each value must already have the exact type curl reads, hence the 1L and the
    // casts.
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
        // The body is kept in the Transfer because curl does not copy CURLOPT_POSTFIELDS; a local
        // string would be gone before it is sent.
        t.form = encodeForm(e, t.fields);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.form.size()));
        set(CURLOPT_POSTFIELDS, t.form.c_str());
    }
    return rc;
}

}  // namespace

CurlWebService::CurlWebService(LogSink& log, Options options)
    : options_(std::move(options)), networkOverride_(networkOverride(log)) {
    static std::once_flag imageInit;
    // Done once per process, however many services are made. A failure is only logged, since forms
    // work without it.
    std::call_once(imageInit, [&log] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            log.write(std::string("SDL_image cannot decode PNG and JPEG: ") + IMG_GetError());
    });

    if (const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        unavailable_ = std::string("curl_global_init failed: ") + curl_easy_strerror(rc);
    } else {
        // Set before the multi handle is tried, so the destructor undoes the global start even if
        // that step fails.
        curlReady_ = true;
        multi_ = curl_multi_init();
        if (!multi_) unavailable_ = "curl_multi_init failed";
    }
    if (!unavailable_.empty()) {
        log.write("Web requests are unavailable: " + unavailable_);
        return;
    }
    // Started last because run() uses multi_ at once. With no worker, submit() answers each
    // request with the stored reason.
    worker_ = std::thread([this] { run(); });
}

CurlWebService::~CurlWebService() {
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        // Ends the worker's sleep, which could otherwise hold up the join for as long as a second.
        curl_multi_wakeup(multi_);
        worker_.join();
    }
    // From here on no other thread is running, so no lock is needed; the multi handle goes before
    // curl's global state.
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
    // Written only in the constructor, so it can be read without the lock.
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
    // curl remembers a wake-up sent while the worker is not asleep, so a request queued just
    // before the poll is still picked up at once.
    curl_multi_wakeup(multi_);
}

// Takes ownership: the Transfer ends up in active_, or is answered with its error and destroyed on
// return.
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
            // Swapping keeps the lock short. Setting up and calling back happen without it, so a
            // callback may itself submit a request without a deadlock.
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
            // Taken out of active_ before the callback and destroyed after it, at the end of this
            // pass.
            std::unique_ptr<Transfer> done = std::move(*it);
            active_.erase(it);
            reply(*done, code);
        }
        // Sleeps until a socket is ready, a transfer's timer is due or submit() wakes it.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Detaches the handles first, because clearing active_ cleans them up while the multi handle
    // still exists.
    for (const auto& t : active_) curl_multi_remove_handle(multi_, t->easy);
    active_.clear();
    SDL_TLSCleanup();  // SDL frees the error texts only of threads it started itself
}

}  // namespace cin
