// libcurl opened when the web service first starts: the curl functions the game calls, each
// passed on to the library's own (so nothing of curl loads on a run that makes no request).
#include <curl/curl.h>

#include <cstdarg>

#include "services/SharedLibrary.h"

namespace {

const cin::SharedLibrary& library() {
    static const cin::SharedLibrary lib("libcurl.so.4");
    return lib;
}

template <class Fn>
Fn* real(const char* name) {
    return library().find<Fn>(name);
}

// Without the library every call fails with this text, which the web service logs.
const char* missing() {
    return library().error().c_str();
}

}  // namespace

// The last named parameters of setopt and getinfo are enumerations, as libcurl declares them
// (and reads them itself); clang warns about va_start after one.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" {

CURLcode curl_global_init(long flags) {
    static const auto fn = real<decltype(curl_global_init)>("curl_global_init");
    return fn ? fn(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup() {
    static const auto fn = real<decltype(curl_global_cleanup)>("curl_global_cleanup");
    if (fn) fn();
}

const char* curl_easy_strerror(CURLcode code) {
    static const auto fn = real<decltype(curl_easy_strerror)>("curl_easy_strerror");
    return fn ? fn(code) : missing();
}

const char* curl_multi_strerror(CURLMcode code) {
    static const auto fn = real<decltype(curl_multi_strerror)>("curl_multi_strerror");
    return fn ? fn(code) : missing();
}

CURL* curl_easy_init() {
    static const auto fn = real<decltype(curl_easy_init)>("curl_easy_init");
    return fn ? fn() : nullptr;
}

void curl_easy_cleanup(CURL* easy) {
    static const auto fn = real<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    if (fn) fn(easy);
}

CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    static const auto fn = real<decltype(curl_easy_setopt)>("curl_easy_setopt");
    if (!fn) return CURLE_FAILED_INIT;
    // The option's number tells the type of its one value, as libcurl itself reads it.
    va_list args;
    va_start(args, option);
    CURLcode rc = CURLE_OK;
    // curl_off_t is long on 64-bit Linux but not everywhere, so its branch stays apart.
    // NOLINTBEGIN(bugprone-branch-clone)
    if (option < CURLOPTTYPE_OBJECTPOINT)
        rc = fn(easy, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        rc = fn(easy, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        rc = fn(easy, option, va_arg(args, curl_write_callback));  // any callback: one size
    else if (option < CURLOPTTYPE_BLOB)
        rc = fn(easy, option, va_arg(args, curl_off_t));
    else
        rc = fn(easy, option, va_arg(args, curl_blob*));
    // NOLINTEND(bugprone-branch-clone)
    va_end(args);
    return rc;
}

CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    static const auto fn = real<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    if (!fn) return CURLE_FAILED_INIT;
    // Every kind of information is written through one pointer.
    va_list args;
    va_start(args, info);
    const CURLcode rc = fn(easy, info, va_arg(args, void*));
    va_end(args);
    return rc;
}

char* curl_easy_escape(CURL* easy, const char* text, int length) {
    static const auto fn = real<decltype(curl_easy_escape)>("curl_easy_escape");
    return fn ? fn(easy, text, length) : nullptr;
}

void curl_free(void* p) {
    static const auto fn = real<decltype(curl_free)>("curl_free");
    if (fn) fn(p);
}

CURLM* curl_multi_init() {
    static const auto fn = real<decltype(curl_multi_init)>("curl_multi_init");
    return fn ? fn() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    static const auto fn = real<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    return fn ? fn(multi) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    static const auto fn = real<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    return fn ? fn(multi, easy) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    static const auto fn = real<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    return fn ? fn(multi, easy) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    static const auto fn = real<decltype(curl_multi_perform)>("curl_multi_perform");
    return fn ? fn(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    static const auto fn = real<decltype(curl_multi_info_read)>("curl_multi_info_read");
    return fn ? fn(multi, left) : nullptr;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int timeoutMs,
                          int* ready) {
    static const auto fn = real<decltype(curl_multi_poll)>("curl_multi_poll");
    return fn ? fn(multi, extra, extraCount, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    static const auto fn = real<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    return fn ? fn(multi) : CURLM_INTERNAL_ERROR;
}

}  // extern "C"
