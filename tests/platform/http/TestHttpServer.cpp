/*
 * Runs a loopback HTTP/1.1 server on a background thread that the constructor starts and the
 * destructor joins. run() polls the listening socket together with a wake pipe, accepts one
 * connection, does the TLS handshake if a context exists, and passes the descriptor to serve(),
 * which parses one request, calls the handler, records the request and sends the response. The
 * recorded requests, the release flag and the stop flag are shared with the test's thread under
 * mutex_. Shutdown has to end two kinds of wait, so the destructor both notifies the condition
 * variable and writes to the pipe before it joins.
 */
#include "TestHttpServer.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "TestTlsIdentity.h"

namespace testing_http {
namespace {

const char* reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Loops because one call may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an
// error return on the plain path; any result of zero or less gives up with false.
bool sendAll(int fd, SSL* ssl, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ssl != nullptr ? SSL_write(ssl, bytes.data() + done, static_cast<int>(bytes.size() - done))
                                         : ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler) : TestHttpServer(std::move(handler), nullptr) {}

TestHttpServer::TestHttpServer(Handler handler, const Identity& tls) : TestHttpServer(std::move(handler), &tls) {}

TestHttpServer::TestHttpServer(Handler handler, const Identity* tls) : handler_(std::move(handler)) {
    if (tls != nullptr) {
        tls_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(tls_, tls->cert);
        SSL_CTX_use_PrivateKey(tls_, tls->key);
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the kernel picks a free one; getsockname reads it back below for
    // port() and url().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 16) != 0) {
        throw std::runtime_error("test server cannot listen");
    }
    socklen_t len = sizeof a;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("test server cannot make its wake pipe");
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    // Started last, because run() uses the sockets, the pipe and the TLS context as soon as it
    // begins.
    thread_ = std::thread([this] { run(); });
}

TestHttpServer::~TestHttpServer() {
    {
        // The flag changes under the mutex so that a serve() about to sleep on released_ cannot
        // check it too early and then miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    // Nothing reads this byte back, so the pipe stays readable and ends the poll in run() as well
    // as the one in serve().
    const char c = 'x';
    (void)!::write(wakeWrite_, &c, 1);
    // The thread still uses the descriptors and the TLS context, so it must be gone before they
    // are closed and freed.
    thread_.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    if (tls_ != nullptr) SSL_CTX_free(tls_);
}

std::string TestHttpServer::url(const std::string& path) const {
    return std::string(tls_ != nullptr ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy made under the lock, since the server thread may append while the test looks at
// the result.
std::vector<Request> TestHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t TestHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void TestHttpServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is not cleared again, so a response held after this call passes the wait at
        // once.
        releasedFlag_ = true;
    }
    released_.notify_all();
}

void TestHttpServer::run() {
    // A client that hangs up makes TLS writes fail with EPIPE instead of
    // killing the test with SIGPIPE (the signal is raised in this thread).
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        // A failed poll, for example one interrupted by a signal, is simply tried again.
        if (::poll(fds, 2, -1) < 0) continue;
        // The pipe is checked before the listener, so a stop wins over a client that is waiting to
        // be accepted.
        if ((fds[1].revents & POLLIN) != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        SSL* ssl = nullptr;
        if (tls_ != nullptr) {
            // A client that connects and then stays silent would block the only thread in the
            // handshake; with this timeout a read gives up after five seconds.
            timeval tv{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ssl = SSL_new(tls_);
            SSL_set_fd(ssl, fd);
            // A failed handshake, such as a client that refuses the certificate, drops the
            // connection without recording a request.
            if (SSL_accept(ssl) != 1) {
                SSL_free(ssl);
                ::close(fd);
                continue;
            }
        }
        serve(fd, ssl);
        if (ssl != nullptr) {
            // Sends the TLS close notice, which lets a client tell the end of a body without a
            // length from a cut connection.
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(fd);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
    }
}

// Reads one request (headers, then a Content-Length body), answers it, returns.
void TestHttpServer::serve(int fd, SSL* ssl) {
    std::string in;
    char buf[65536];
    std::size_t headerEnd = std::string::npos;
    // Appends one chunk to `in`. Gives false on five seconds of silence, a closed or failed
    // connection, or a byte in the wake pipe; serve() then returns without an answer.
    auto readMore = [&]() {
        // Bytes already decrypted sit inside the SSL object and do not make the socket readable,
        // so polling first could wait for data that is already here.
        if (ssl == nullptr || SSL_pending(ssl) == 0) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            if (::poll(fds, 2, 5000) <= 0 || (fds[1].revents & POLLIN) != 0) return false;
        }
        const ssize_t n =
            ssl != nullptr ? SSL_read(ssl, buf, static_cast<int>(sizeof buf)) : ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        in.append(buf, static_cast<std::size_t>(n));
        return true;
    };
    while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos) {
        if (!readMore()) return;
    }
    Request request;
    std::size_t lineEnd = in.find("\r\n");
    const std::string first = in.substr(0, lineEnd);
    const std::size_t sp1 = first.find(' ');
    const std::size_t sp2 = first.find(' ', sp1 + 1);
    request.method = first.substr(0, sp1);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // index 4.
    request.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t pos = lineEnd + 2;
    while (pos < headerEnd) {
        // The last header's line end is the first half of the blank line, so this search finds one
        // for every header. A request without headers skips the loop, as pos starts beyond
        // headerEnd.
        const std::size_t end = in.find("\r\n", pos);
        const std::string line = in.substr(pos, end - pos);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // A header name that is sent twice keeps the later value.
            request.headers[lower(line.substr(0, colon))] = value;
        }
        pos = end + 2;
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
        length = std::stoul(it->second);
    }
    // The 4 is the blank line's "\r\n\r\n". Part of the body may have arrived with the headers, so
    // the total size is compared.
    while (in.size() < headerEnd + 4 + length) {
        if (!readMore()) return;
    }
    request.body = in.substr(headerEnd + 4, length);

    // Called without the lock, so a handler may itself use requests() or release().
    const Response response = handler_(request);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Recorded before any hold, so a test can watch requestCount() to learn that a request has
        // arrived while its response is still held.
        requests_.push_back(request);
        if (response.hold) released_.wait(lock, [this] { return releasedFlag_ || stopping_; });
        // When the server is being destroyed, a held client gets a closed connection instead of a
        // response.
        if (stopping_) return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonOf(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
    if (!response.noLength) out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.body;
    sendAll(fd, ssl, out);
}

}  // namespace testing_http
