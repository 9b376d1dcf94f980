// A sample promotion feed over HTTPS (or plain HTTP) on 127.0.0.1, with its own certificate, to
// try the game and its web page against.
#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/Art.h"

namespace {

namespace fs = std::filesystem;

// Answers a POST to the feed path with one fixed JSON reply and serves the icons which that reply
// links to. Control goes from main() through parseOptions() to run(), which prepares the
// certificate, the icons and the reply in memory before it binds the port, so the request handlers
// only look things up. SIGINT and SIGTERM are blocked before a thread starts, and a SignalStopper
// waits for them while the server listens. Setup steps that fail throw through check(), and main()
// turns that into exit code 1.
constexpr const char* kFeedPath = "/APP/global/api.php";

struct SampleGame {
    const char* name;
    int icon;  // art::gameIcon number
};

// The icon number ends up in an /icons/<n>.png link, so it has to lie from 1 to art::kGameIcons or
// the link answers 404.
const SampleGame kGames[] = {
    {"Tile Tumble", 1}, {"Sum Garden", 6},   {"Night Grid", 5},
    {"Digit Dash", 3},  {"Crown Cross", 11}, {"Planet Pairs", 12},
};

std::string usage() {
    return "usage: feed_server [--port N] [--out DIR] [--http] [--allow-origin O | --no-cors] "
           "[--help]\n"
           "  Serves a sample promotion feed at https://127.0.0.1:N" +
           std::string(kFeedPath) +
           " (default port 8443)\n"
           "  and its icons, with a certificate for 127.0.0.1 made in DIR (default "
           "/tmp/cindralo-feed).\n"
           "  --http serves plain HTTP instead (no certificate), for the web page on loopback.\n"
           "  Every reply lets web pages of any origin read it (Access-Control-Allow-Origin: *);\n"
           "  --allow-origin O names the one origin instead, and --no-cors sends no such "
           "header,\n"
           "  so that a browser refuses the replies to the page.\n";
}

struct Options {
    int port = 8443;
    fs::path out = "/tmp/cindralo-feed";
    bool plainHttp = false;
    std::string allowOrigin = "*";  // empty: no CORS headers
};

// Reads the arguments from left to right, a later option overriding an earlier one: "--no-cors
// --allow-origin X" ends up with X. On a bad argument it returns nullopt with the reason in error;
// --help ends the process here with code 0.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << usage();
            std::exit(0);
        }
        // Checked before the branches below step i forward, so that argv[++i] stays inside the
        // arguments. The next argument is taken as the value whatever it looks like: "--out
        // --http" names a directory "--http".
        if ((a == "--port" || a == "--out" || a == "--allow-origin") && i + 1 >= argc) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        if (a == "--port") {
            const std::string v = argv[++i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.port);
            // All of the text must be used up: "80x" stops at the x and is refused. "70000" parses
            // but fails the range, and a number too large for an int sets ec.
            if (ec != std::errc() || end != v.data() + v.size() || o.port < 1 || o.port > 65535) {
                error = "--port needs a number from 1 to 65535, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--out") {
            o.out = argv[++i];
        } else if (a == "--http") {
            o.plainHttp = true;
        } else if (a == "--allow-origin") {
            o.allowOrigin = argv[++i];
            // An empty origin is how Options says "no CORS headers", so it can only be asked for
            // with --no-cors.
            if (o.allowOrigin.empty()) {
                error = "--allow-origin needs an origin (e.g. http://127.0.0.1:8080) or *";
                return std::nullopt;
            }
        } else if (a == "--no-cors") {
            o.allowOrigin.clear();
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

// Throws instead of returning, so the owners on the stack release what they hold on the way to
// main().
void check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what + " failed");
}

void addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate stands as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "making a certificate extension");
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is freed whether or not the adding worked, and
    // before the check that may throw.
    X509_EXTENSION_free(ext);
    check(added == 1, "adding a certificate extension");
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// A new P-256 key and a 30-day self-signed certificate for 127.0.0.1 and localhost, which is also
// the authority a client trusts. The key stays in memory: only the server needs it.
std::pair<Key, Certificate> makeCertificate() {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    check(key != nullptr, "making a key");
    Certificate cert(X509_new(), &X509_free);
    check(cert != nullptr, "making a certificate");
    X509* c = cert.get();
    uint64_t serial = 0;
    check(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1, "RAND_bytes");
    // Version value 2 means X.509 v3, which extensions require. The shift clears the serial's top
    // bit, leaving 63 random bits. Validity starts 60 seconds in the past, so a clock slightly
    // behind still accepts the certificate.
    check(X509_set_version(c, 2) == 1 &&
              ASN1_INTEGER_set_uint64(X509_get_serialNumber(c), serial >> 1) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(c), -60) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(c), 30L * 24 * 3600) != nullptr &&
              X509_set_pubkey(c, key.get()) == 1,
          "filling the certificate");
    // The name belongs to the certificate and is edited in place. X509_set_issuer_name copies it,
    // so the CN entry has to be added first or the issuer would be left empty.
    X509_NAME* name = X509_get_subject_name(c);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                     0) == 1 &&
              X509_set_issuer_name(c, name) == 1,
          "naming the certificate");
    // CA:TRUE lets a client name this same certificate as its authority file.
    addExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers the fields and extensions set above.
    // X509_sign returns the signature's size, hence the test for more than 0.
    check(X509_sign(c, key.get(), EVP_sha256()) > 0, "signing the certificate");
    return {std::move(key), std::move(cert)};
}

void writeCertificate(X509* cert, const fs::path& file) {
    FILE* out = std::fopen(file.c_str(), "w");
    check(out != nullptr, "creating " + file.string());
    const bool written = PEM_write_X509(out, cert) == 1;
    // fclose stands first in the condition, so the file is closed even when the PEM write failed,
    // and an error in flushing the buffer counts as a failure too.
    check(std::fclose(out) == 0 && written, "writing " + file.string());
}

std::string encodePng(const cin::PictureData& picture) {
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. Rows are packed at 4 bytes a pixel, and RGBA32 means the byte order R, G, B, A on any
    // machine.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    check(surface != nullptr, std::string("wrapping icon pixels: ") + SDL_GetError());
    // The memory stream cannot grow, so this size is the limit: a 256x256 picture gets 262144 +
    // 65536 = 327680 bytes. An image that does not fit makes the save fail.
    std::string png(picture.rgba.size() + 65536, '\0');  // a PNG is never much larger than raw
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = rw && IMG_SavePNG_RW(surface, rw, 0) == 0;
    // The stream's position after saving is the PNG's length; the unused rest of the buffer is cut
    // off while the stream is still open to ask.
    if (saved) png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    // Checked only after the stream and the surface are released, since neither has an owner that
    // would free it on a throw.
    check(saved, std::string("encoding an icon: ") + IMG_GetError());
    return png;
}

// Builds the reply once for the whole run. The icon links are absolute, so origin must carry the
// scheme and port that the server really uses.
std::string feedReply(const std::string& origin) {
    nlohmann::json data = nlohmann::json::array();
    int number = 1;
    for (const SampleGame& game : kGames) {
        // The JSON library turns a list of pairs that begin with a string into an object. For the
        // first game, number 1 gives "games.cindralo.sample1" and the ios_app text "6400000001".
        data.push_back({
            {"name", game.name},
            {"package_name", "games.cindralo.sample" + std::to_string(number)},
            {"file", origin + "/icons/" + std::to_string(game.icon) + ".png"},
            {"ios_app", std::to_string(6400000000 + number)},
        });
        ++number;
    }
    return nlohmann::json{{"message", "Data fetched successfully"}, {"data", data}}.dump();
}

// Stops the server on Ctrl-C or a termination signal. The signals are blocked in every thread and
// taken here, so no signal handler runs inside cpp-httplib.
class SignalStopper {
  public:
    // Starts waiting at once. The thread uses the server by reference, so the server must outlive
    // this object, but it keeps its own copy of the signal set.
    SignalStopper(httplib::Server& server, const sigset_t& signals)
        : thread_([this, &server, signals] {
              const timespec tick{0, 100'000'000};  // also notices a server that ended by itself
              while (!done_)
                  if (sigtimedwait(&signals, nullptr, &tick) > 0) {
                      server.stop();
                      return;
                  }
          }) {}
    // Waits for the thread, normally for no more than one tick of 100 ms. Without the join,
    // destroying a running std::thread would end the program.
    ~SignalStopper() {
        done_ = true;
        thread_.join();
    }
    // The thread holds a pointer to this object to read done_, so a copy could not take it over.
    SignalStopper(const SignalStopper&) = delete;
    SignalStopper& operator=(const SignalStopper&) = delete;

  private:
    // Declared before thread_, because members are initialised in this order and the thread reads
    // the flag as soon as it starts.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// What lets a web page of another origin (the game's page) read the feed and its icons. The
// form POST and the icon GETs are CORS "simple" requests, which a browser sends without asking
// first; the preflight answer is there for a page or browser that asks all the same.
void allowWebPages(httplib::Server& server, const std::string& origin) {
    if (origin.empty()) return;
    httplib::Headers headers{{"Access-Control-Allow-Origin", origin}};
    // The answer is tied to one named origin, and Vary tells caches not to reuse it for another.
    if (origin != "*") headers.emplace("Vary", "Origin");
    // Set as defaults, so the feed and icon handlers need not add the headers themselves.
    server.set_default_headers(headers);
    // Answers a preflight for any path with 204, which has no body. The browser may keep the
    // answer for 600 seconds, that is ten minutes.
    server.Options(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
        res.set_header("Access-Control-Max-Age", "600");
    });
}

// Returns the process's exit code: 1 if the port cannot be bound or listening fails, 0 after an
// orderly stop. The signals must already be blocked by the caller.
int run(const Options& options, const sigset_t& signals) {
    const auto [key, cert] = makeCertificate();

    // The handlers below refer to icons and reply without copying them. Both are declared before
    // the server, so they are destroyed after it.
    std::map<std::string, std::string> icons;  // "<n>.png" -> PNG bytes
    for (int n = 1; n <= cin::art::kGameIcons; ++n)
        icons[std::to_string(n) + ".png"] = encodePng(*cin::art::gameIcon(n));
    const std::string origin = std::string(options.plainHttp ? "http" : "https") +
                               "://127.0.0.1:" + std::to_string(options.port);
    const std::string reply = feedReply(origin);

    std::unique_ptr<httplib::Server> served;
    if (options.plainHttp) {
        served = std::make_unique<httplib::Server>();
    } else {
        served = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
        check(served->is_valid(), "loading the certificate into the server");
    }
    httplib::Server& server = *served;
    allowWebPages(server, options.allowOrigin);
    server.Post(kFeedPath, [&reply](const httplib::Request&, httplib::Response& res) {
        res.set_content(reply, "application/json");
    });
    // The bracketed part of the path is the map key: "/icons/6.png" looks up "6.png".
    // "/icons/06.png" fits the pattern too, but has no entry and gets 404.
    server.Get(R"(/icons/(\d+\.png))",
               [&icons](const httplib::Request& req, httplib::Response& res) {
                   const auto found = icons.find(req.matches[1]);
                   if (found == icons.end()) {
                       res.status = 404;
                       return;
                   }
                   res.set_content(found->second, "image/png");
               });
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::cout << req.remote_addr << " " << req.method << " " << req.path << " -> "
                  << res.status;
        if (!req.body.empty()) std::cout << "  body: " << req.body;
        // endl flushes, so a request shows up at once even when the output goes to a pipe or a
        // file.
        std::cout << std::endl;
    });
    // cpp-httplib also sets SO_REUSEPORT, which would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        // Lets a restarted server bind again while connections of the previous one still linger in
        // TIME_WAIT.
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Binding is separate from listening so that a port in use is reported before the certificate
    // file or the instructions are written.
    if (!server.bind_to_port("127.0.0.1", options.port)) {
        std::cerr << "feed_server: cannot listen on 127.0.0.1:" << options.port
                  << " (in use, or not allowed)\n";
        return 1;
    }
    const std::string endpoint = origin + kFeedPath;
    std::cout << "Promotion feed at " << endpoint << "\n";
    if (options.plainHttp) {
        std::cout << "\nPoint the web page at it (tools/serve-web.sh serves it on 8080):\n"
                  << "  http://127.0.0.1:8080/?feed=" << endpoint << "\n"
                  << "Or ask it by hand:\n"
                  << "  curl -d platform=android -d type=game " << endpoint << "\n\n";
    } else {
        // Written only once the port is ours, so a second start cannot replace a running
        // server's.
        fs::create_directories(options.out);
        const fs::path certFile = options.out / "cert.pem";
        writeCertificate(cert.get(), certFile);
        std::cout << "Certificate authority: " << certFile.string() << "\n\n"
                  << "Point the game at it:\n"
                  << "  CINDRALO_NETWORK=on build/default/cindralo --feed-endpoint " << endpoint
                  << " --ca-file " << certFile.string() << "\n"
                  << "Or ask it by hand:\n"
                  << "  curl --cacert " << certFile.string() << " -d platform=android -d type=game "
                  << endpoint << "\n\n";
    }
    std::cout << (options.allowOrigin.empty()
                      ? std::string("No CORS headers: a browser keeps the replies from web pages.")
                      : "Web pages of origin " + options.allowOrigin + " may read the replies.")
              << "\n\nCtrl-C stops it." << std::endl;
    // Declared after the server, so it is destroyed first and its thread is joined while the
    // server still exists.
    const SignalStopper stopper(server, signals);
    // Blocks here, serving requests, until the stopper calls stop() or the server ends by itself.
    const bool listened = server.listen_after_bind();
    std::cout << "stopped" << std::endl;
    return listened ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "feed_server: " << error << "\n" << usage();
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this has to come before run()
    // starts any. Otherwise a signal could reach an unblocked thread and kill the process instead
    // of waiting for sigtimedwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        return run(*options, signals);
    } catch (const std::exception& e) {
        std::cerr << "feed_server: " << e.what() << "\n";
        return 1;
    }
}
