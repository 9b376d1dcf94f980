// Runs the test HTTPS server: certificate making, request recording and stalling handlers.
#include "support/HttpsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace cin::test {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Turns a failed step into an exception naming that step, so set-up stops at the first call that
// did not work.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("HttpsTestServer: ") + what + " failed");
}

// Builds one extension from OpenSSL's configuration text and adds it to the certificate. The
// certificate is passed as both issuer and subject because it signs itself.
void addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "X509V3_EXT_conf_nid");
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is freed here in either case, and before the check,
    // whose exception would otherwise leak it.
    X509_EXTENSION_free(ext);
    check(added == 1, "X509_add_ext");
}

// A P-256 key and a day-long self-signed certificate that is its own certificate authority.
std::pair<Key, Certificate> makeCertificate(const std::string& ip) {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    check(key != nullptr, "EVP_EC_gen");
    Certificate cert(X509_new(), &X509_free);
    check(cert != nullptr, "X509_new");
    X509* c = cert.get();
    uint64_t serial = 0;
    // A random serial keeps certificates from separate runs apart, although they can share the
    // same issuer name.
    check(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1, "RAND_bytes");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    check(X509_set_version(c, 2) == 1, "X509_set_version");
    check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(c), serial >> 1) == 1, "serial");
    // Validity starts a minute in the past, so a clock that runs slightly behind does not find the
    // certificate not yet valid.
    check(X509_gmtime_adj(X509_getm_notBefore(c), -60) != nullptr, "notBefore");
    check(X509_gmtime_adj(X509_getm_notAfter(c), 24L * 3600) != nullptr, "notAfter");
    check(X509_set_pubkey(c, key.get()) == 1, "X509_set_pubkey");
    // The name still belongs to the certificate: the entry added below changes it in place, and it
    // must not be freed.
    X509_NAME* name = X509_get_subject_name(c);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(ip.c_str()), -1, -1,
                                     0) == 1,
          "subject name");
    // Subject and issuer must be equal for a client to accept this certificate as its own root.
    check(X509_set_issuer_name(c, name) == 1, "X509_set_issuer_name");
    addExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, NID_subject_alt_name, "IP:" + ip + ",DNS:localhost");
    // Signing comes last because the signature covers all the fields set above. On success the
    // call returns the signature's length, not 1.
    check(X509_sign(c, key.get(), EVP_sha256()) > 0, "X509_sign");
    return {std::move(key), std::move(cert)};
}

void writeCertificate(X509* cert, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    check(out != nullptr, "opening the certificate file");
    const bool written = PEM_write_X509(out, cert) == 1;
    // fclose stands first so that the file is closed even after a failed write. It also reports
    // errors that appear only when buffered bytes are flushed.
    check(std::fclose(out) == 0 && written, "PEM_write_X509");
}

}  // namespace

HttpsTestServer::HttpsTestServer(const std::string& certificateIp) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cindralo-https-XXXXXX");
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and
    // `pattern` names the new directory only afterwards.
    check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    dir_ = pattern;
    auto [key, cert] = makeCertificate(certificateIp);
    caFile_ = (dir_ / "ca.pem").string();
    writeCertificate(cert.get(), caFile_);
    // The server keeps its own references to the certificate and key.
    server_ = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    check(server_->is_valid(), "httplib::SSLServer");
    // An idle kept-alive connection is given up after one second, so it does not occupy a server
    // thread for long.
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);  // else delayed acknowledgements add 40 ms a request
    // Binding here rather than in start() means that port() and url() already work while handlers
    // are being registered.
    port_ = server_->bind_to_any_port("127.0.0.1");
    check(port_ > 0, "binding 127.0.0.1");
}

// The server must be stopped first, because its thread and the handlers use this object's members.
// The error_code overload keeps a failed clean-up from throwing out of the destructor.
HttpsTestServer::~HttpsTestServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

// Wraps a handler so that the request is stored and waiting tests are woken before the handler
// runs. The wrapper keeps `this`, so the server loop must end before this object does.
httplib::Server::Handler HttpsTestServer::recording(httplib::Server::Handler handler) {
    if (started_) throw std::logic_error("HttpsTestServer: register handlers before start()");
    return
        [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock covers only the push. The handler may call stall() or requests(), which
                // take the same non-recursive mutex and would deadlock if it were still held.
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back({req.method, req.path, req.headers, req.body});
            }
            changed_.notify_all();
            handler(req, res);
        };
}

void HttpsTestServer::Get(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Get(pattern, recording(std::move(handler)));
}

void HttpsTestServer::Post(const std::string& pattern, httplib::Server::Handler handler) {
    server_->Post(pattern, recording(std::move(handler)));
}

// A second call does nothing. As started_ is never reset, a server that was stopped cannot be
// started again.
void HttpsTestServer::start() {
    if (started_) return;
    started_ = true;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until the loop runs, stop() would find nothing to stop and the join would hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    check(server_->is_running(), "starting the server loop");
}

// The order matters: stalling handlers are woken before the join, which would otherwise wait until
// their time runs out. A repeated call finds no joinable thread and just returns.
void HttpsTestServer::stop() {
    {
        // Setting the flag under the mutex ensures that a handler between testing it and going to
        // sleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy made under the lock, since server threads may append while the caller reads.
std::vector<RecordedRequest> HttpsTestServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::optional<RecordedRequest> HttpsTestServer::lastRequest() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    return requests_.back();
}

// Counts from the server's construction, not from the previous call, and returns false if the
// limit passes first. Requests count on arrival, so this can return true while a handler is still
// stalling.
bool HttpsTestServer::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

// Each recorded request also notifies changed_, so the wait tests stopping_ again and goes back to
// sleep. Once the server is stopping, it returns at once.
void HttpsTestServer::stall(std::chrono::milliseconds longest) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, longest, [this] { return stopping_; });
}

httplib::Server::Handler HttpsTestServer::stallingHandler(std::chrono::milliseconds longest) {
    return [this, longest](const httplib::Request&, httplib::Response& res) {
        stall(longest);
        res.set_content("late", "text/plain");
    };
}

int refusingPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    check(fd >= 0, "socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    // The port in addr is zero, which asks the system for a free one, and getsockname then writes
    // the chosen number into addr. The socket never listens.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0;
    ::close(fd);
    check(bound, "binding a probe socket");
    return ntohs(addr.sin_port);
}

}  // namespace cin::test
