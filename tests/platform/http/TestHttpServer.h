#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at
// a time, "Connection: close" after every response; plain, or over TLS with a
// test identity. A handler turns each
// request into a response; every request is recorded for the test to inspect.
// A response may be held back until release(), so tests can cancel or time out
// a transfer without sleeping.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace testing_http {

struct Identity;

struct Request {
    std::string method;
    std::string target;                          // path and query as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hold = false;      // wait for release() before answering
    bool noLength = false;  // no Content-Length: the body ends with the connection
};

class TestHttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit TestHttpServer(Handler handler);
    // Speaks TLS with the identity's certificate (the identity must outlive it).
    TestHttpServer(Handler handler, const Identity& tls);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https for TLS) followed by `path`.
    std::string url(const std::string& path) const;

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // Lets every held response (present and future) go out.
    void release();

private:
    TestHttpServer(Handler handler, const Identity* tls);
    void run();
    void serve(int fd, SSL* ssl);

    Handler handler_;
    SSL_CTX* tls_ = nullptr;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    bool stopping_ = false;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace testing_http
