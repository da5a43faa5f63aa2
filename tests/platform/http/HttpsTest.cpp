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

#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace platform {
namespace {

// A self-signed certificate for 127.0.0.1 and its key.
struct Identity {
    Identity() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (const char* ext : {"subjectAltName", "basicConstraints"}) {
            const char* value = std::string(ext) == "subjectAltName" ? "IP:127.0.0.1" : "critical,CA:TRUE";
            X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, ext, value);
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        X509_sign(cert, key, EVP_sha256());
        char path[] = "/tmp/velmora-cert-XXXXXX";
        const int fd = ::mkstemp(path);
        caFile = path;
        FILE* f = ::fdopen(fd, "w");
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    ~Identity() {
        X509_free(cert);
        EVP_PKEY_free(key);
        ::unlink(caFile.c_str());
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    std::string caFile;
};

// Answers every request with 200 "secret" over TLS until destroyed.
class TlsServer {
public:
    explicit TlsServer(const Identity& id) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, id.cert);
        SSL_CTX_use_PrivateKey(ctx_, id.key);
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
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
    ~TlsServer() {
        (void)!::write(wakeWrite_, "x", 1);
        thread_.join();
        ::close(fd_);
        ::close(wakeRead_);
        ::close(wakeWrite_);
        SSL_CTX_free(ctx_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/secure"; }
    int handshakes() const { return handshakes_; }

private:
    void run() {
        for (;;) {
            pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if ((fds[1].revents & POLLIN) != 0) return;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            timeval tv{5, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, c);
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
                std::string in;
                char buf[4096];
                while (in.find("\r\n\r\n") == std::string::npos) {
                    const int n = SSL_read(ssl, buf, sizeof buf);
                    if (n <= 0) break;
                    in.append(buf, static_cast<std::size_t>(n));
                }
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
            EXPECT_TRUE(loader.data().length() == 0);
        }
    }
    EXPECT_EQ(server.handshakes(), 1);
}

}  // namespace
}  // namespace platform
