// HTTPS: certificates are verified. A loopback TLS server with a freshly made
// self-signed certificate is refused by default and accepted once the client
// is told to trust exactly that certificate.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "TestHttpServer.h"
#include "TestTlsIdentity.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace platform {
namespace {

using testing_http::Identity;

// Answers every request with 200 "secret" over TLS until destroyed.
class TlsServer {
public:
    // The thread is started last, after the context, the sockets and the port are in place, so
    // run() can read those members without a lock.
    explicit TlsServer(const Identity& id) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, id.cert);
        SSL_CTX_use_PrivateKey(ctx_, id.key);
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // The port stays zero, which lets the system choose a free one. getsockname() below reads
        // the choice back, since the address still says zero after bind().
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        int p[2];
        (void)!::pipe(p);
        wakeRead_ = p[0];
        wakeWrite_ = p[1];
        thread_ = std::thread([this] { run(); });
    }
    // The byte wakes poll() and makes run() return. The descriptors and the context are released
    // only after the join, because the thread uses them until then.
    ~TlsServer() {
        (void)!::write(wakeWrite_, "x", 1);
        thread_.join();
        ::close(fd_);
        ::close(wakeRead_);
        ::close(wakeWrite_);
        SSL_CTX_free(ctx_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/secure"; }
    // Counts completed handshakes, not connections. The counter is atomic because the server
    // thread raises it while the test thread may read it.
    int handshakes() const { return handshakes_; }

private:
    // Serves one connection at a time. poll() has no time limit, so an idle server sleeps until a
    // client connects or the destructor writes to the pipe.
    void run() {
        for (;;) {
            pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            // Checked before accept, so shutting down takes precedence over a client that is
            // waiting at the same moment.
            if ((fds[1].revents & POLLIN) != 0) return;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            // Limits a read from a silent client to five seconds, after which the thread can get
            // back to poll() and notice the wake byte.
            timeval tv{5, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, c);
            // A client that rejects the certificate breaks off the handshake, so the result is not
            // 1 and the counter stays as it is.
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
                std::string in;
                char buf[4096];
                // Reads up to the blank line that ends the headers, which may take several reads.
                // That is enough for a GET without a body.
                while (in.find("\r\n\r\n") == std::string::npos) {
                    const int n = SSL_read(ssl, buf, sizeof buf);
                    if (n <= 0) break;
                    in.append(buf, static_cast<std::size_t>(n));
                }
                // The announced length of 6 is that of "secret", so the two have to be changed
                // together.
                const std::string out = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret";
                SSL_write(ssl, out.data(), static_cast<int>(out.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(c);
        }
    }

    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<int> handshakes_{0};
    std::thread thread_;
};

// Both cases use the same server and the same request, so a different outcome can only come from
// the client's trust setting.
TEST(HttpsTest, CertificatesAreVerified) {
    SteadyClock clock;
    EventLoop loop(clock);
    Identity identity;
    TlsServer server(identity);

    struct Case {
        const char* name;
        std::string caFile;
        const char* end;
    };
    const std::vector<Case> cases = {
        {"system trust: the self-signed certificate is refused", "", "ioError"},
        {"trusting exactly that certificate", identity.caFile, "complete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient::Options options;
        options.caFile = c.caFile;
        // The trusted file is given at construction, so each case needs a client of its own.
        HttpClient client(loop, options);
        HttpLoader loader(client);
        std::string end;
        for (auto type : {HttpLoader::COMPLETE, HttpLoader::IO_ERROR}) {
            loader.addEventListener(type, [&](Event& e) { end = e.type(); });
        }
        HttpRequest request;
        request.url = server.url();
        loader.load(request);
        ASSERT_TRUE(loop.runUntil([&] { return !end.empty(); }, 10000));
        EXPECT_EQ(end, c.end);
        if (end == "complete") {
            EXPECT_EQ(loader.text(), "secret");
        } else {
            // A refused certificate must stop the load before any of the body is delivered.
            EXPECT_TRUE(loader.data().length() == 0);
        }
    }
    // Two connections but one handshake, because the refused one ends early. The server counts
    // before it answers, so the number is settled once complete has arrived.
    EXPECT_EQ(server.handshakes(), 1);
}

// A trusted https server that redirects must not lead the client into clear
// text, nor carry a posted body (a password) to another server.
TEST(HttpsTest, RedirectsStayOnHttpsAndBodiesStayWithTheirOrigin) {
    SteadyClock clock;
    EventLoop loop(clock);
    Identity identity;
    using testing_http::Request;
    using testing_http::Response;
    using testing_http::TestHttpServer;
    auto landing = [](const Request&) {
        Response out;
        out.body = "landed";
        return out;
    };
    TestHttpServer plain(landing);
    // Given an identity, the test server speaks https; without one it speaks plain http. Each
    // server has its own port and so its own origin.
    TestHttpServer other(landing, identity);
    TestHttpServer plainOther(landing);
    // Redirects by path: /<status>/<where>.
    auto redirecting = [&](const Request& r) {
        Response out;
        const std::string target = r.target;
        // Answered before the parsing below, because "/landing" has no status digits and std::stoi
        // would throw on it.
        if (target == "/landing") return landing(r);
        // For "/307/plain" the three characters after the slash give 307, and the text from
        // position 5 on gives "plain".
        out.status = std::stoi(target.substr(1, 3));
        const std::string where = target.substr(5);
        // A word that names none of the servers, such as "same", falls through to the relative
        // "/landing" and stays on the server that was asked.
        const std::string location = where == "plain"        ? plain.url("/landing")
                                     : where == "other"      ? other.url("/landing")
                                     : where == "plainOther" ? plainOther.url("/landing")
                                                             : std::string("/landing");
        out.headers = {{"Location", location}};
        return out;
    };
    // Declared after the lambda and the servers it refers to, so the redirecting servers are
    // destroyed first.
    TestHttpServer secure(redirecting, identity);
    TestHttpServer clear(redirecting);

    struct Case {
        const char* name;
        std::string url;
        bool post;
        const char* end;
        TestHttpServer* landedOn;  // where the request lands, or the server that must see nothing
        const char* landedMethod;
    };
    // 307 and 308 keep the method and the body, so they are refused when they lead to another
    // origin. A 302 turns a POST into a GET without a body, and so it may be followed to the other
    // https server. Moving from http up to https is accepted.
    const std::vector<Case> cases = {
        {"https to http", secure.url("/302/plain"), false, "ioError", &plain, nullptr},
        {"https to http keeping the body", secure.url("/307/plain"), true, "ioError", &plain, nullptr},
        {"a body to another https origin", secure.url("/307/other"), true, "ioError", &other, nullptr},
        {"a body to another http origin", clear.url("/308/plainOther"), true, "ioError", &plainOther, nullptr},
        {"a body to the same origin", secure.url("/307/same"), true, "complete", &secure, "POST"},
        {"a post turned into a get elsewhere", secure.url("/302/other"), true, "complete", &other, "GET"},
        {"a get to another https origin", secure.url("/301/other"), false, "complete", &other, "GET"},
        {"http to https", clear.url("/302/other"), false, "complete", &other, "GET"},
    };
    HttpClient::Options options;
    // The https servers share this one certificate, so an ioError below comes from the redirect
    // rules and not from a failed certificate check.
    options.caFile = identity.caFile;
    HttpClient client(loop, options);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The servers are shared by the cases, so only requests after this count belong to the
        // current one.
        const std::size_t before = c.landedOn->requestCount();
        HttpLoader loader(client);
        std::string end;
        for (auto type : {HttpLoader::COMPLETE, HttpLoader::IO_ERROR}) {
            loader.addEventListener(type, [&](Event& e) { end = e.type(); });
        }
        HttpRequest request;
        request.url = c.url;
        if (c.post) {
            request.method = HttpMethod::Post;
            request.form = {{"password", "hunter2"}};
        }
        loader.load(request);
        ASSERT_TRUE(loop.runUntil([&] { return !end.empty(); }, 10000));
        EXPECT_EQ(end, c.end);
        const auto seen = c.landedOn->requests();
        std::vector<Request> landed(seen.begin() + static_cast<std::ptrdiff_t>(before), seen.end());
        // A null method marks a refused redirect, where the target must not have been contacted at
        // all.
        if (c.landedMethod == nullptr) {
            EXPECT_TRUE(landed.empty());
            continue;
        }
        ASSERT_FALSE(landed.empty());
        // In the same-origin case the list also holds the request that was redirected, so the last
        // entry is the one that landed.
        EXPECT_EQ(landed.back().target, "/landing");
        EXPECT_EQ(landed.back().method, c.landedMethod);
        // Checks both directions at once: a POST must still carry the password field, and a GET
        // must arrive without it.
        EXPECT_EQ(landed.back().body.find("hunter2") != std::string::npos, std::string(c.landedMethod) == "POST");
        EXPECT_EQ(loader.text(), "landed");
    }
}

}  // namespace
}  // namespace platform
