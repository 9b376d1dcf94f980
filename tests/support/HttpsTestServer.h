// An HTTPS server on 127.0.0.1 for tests, with its own freshly made certificate.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cin::test {

struct RecordedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
};

// Usage: make it, register handlers with Get/Post, start(), point a client at url(...) trusting
// caFile(). Every request is recorded before its handler runs. Stops when destroyed.
class HttpsTestServer {
  public:
    // Makes a key and a self-signed certificate whose subject alternative name is the IP address
    // `certificateIp` (and DNS localhost), and binds an ephemeral port on 127.0.0.1. A different
    // address gives a certificate that a client connecting to 127.0.0.1 must refuse.
    explicit HttpsTestServer(const std::string& certificateIp = "127.0.0.1");
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;
    ~HttpsTestServer();

    // Handlers are registered before start(); cpp-httplib does not guard its routing table.
    void Get(const std::string& pattern, httplib::Server::Handler handler);
    void Post(const std::string& pattern, httplib::Server::Handler handler);
    void start();
    // Wakes stalling handlers and joins the server thread; also done by the destructor.
    void stop();

    int port() const { return port_; }
    std::string url(const std::string& path) const;        // "https://127.0.0.1:<port><path>"
    const std::string& caFile() const { return caFile_; }  // the certificate as PEM

    std::vector<RecordedRequest> requests() const;
    std::optional<RecordedRequest> lastRequest() const;
    // Waits at most `limit` until at least `count` requests have arrived.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit) const;

    // For handlers: blocks until the server stops or `longest` has passed, so a client's
    // time-out expires first while the test never waits long.
    void stall(std::chrono::milliseconds longest);
    // A handler that stall()s, then answers.
    httplib::Server::Handler stallingHandler(std::chrono::milliseconds longest);

  private:
    httplib::Server::Handler recording(httplib::Server::Handler handler);

    std::filesystem::path dir_;
    std::string caFile_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = -1;
    std::thread thread_;
    bool started_ = false;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<RecordedRequest> requests_;  // guarded by mutex_
    bool stopping_ = false;                  // guarded by mutex_
};

// A port on 127.0.0.1 that refuses connections: bound once to learn a free number, then closed.
int refusingPort();

}  // namespace cin::test
