#pragma once
// Test helper: the far end of a loopback TCP connection, driven with plain
// blocking POSIX calls while the client side runs on the event loop.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace nettest {

class LoopbackPeer {
public:
    // Listens on 127.0.0.1 at a free port. With `fillBacklog`, one connection
    // is parked in a zero-length backlog so further connects get no answer.
    explicit LoopbackPeer(bool fillBacklog = false) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind");
        if (::listen(listen_, fillBacklog ? 0 : 8) != 0) throw std::runtime_error("listen");
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        if (fillBacklog) {
            parked_ = ::socket(AF_INET, SOCK_STREAM, 0);
            ::connect(parked_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
    }
    ~LoopbackPeer() {
        if (conn_ >= 0) ::close(conn_);
        if (parked_ >= 0) ::close(parked_);
        ::close(listen_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return port_; }

    // Accepts the next connection (waits up to 2 s of real time).
    bool accept() {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return false;
        if (conn_ >= 0) ::close(conn_);
        conn_ = ::accept(listen_, nullptr, nullptr);
        return conn_ >= 0;
    }
    void send(const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(conn_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) throw std::runtime_error("write");
            done += static_cast<std::size_t>(n);
        }
    }
    // Reads what arrived so far (waits up to `ms` for the first byte).
    std::vector<std::uint8_t> receive(int ms = 1000) {
        std::vector<std::uint8_t> out;
        pollfd p{conn_, POLLIN, 0};
        while (::poll(&p, 1, out.empty() ? ms : 20) > 0) {
            std::uint8_t buf[4096];
            ssize_t n = ::read(conn_, buf, sizeof buf);
            if (n <= 0) break;
            out.insert(out.end(), buf, buf + n);
        }
        return out;
    }
    // Closes the accepted connection (the client sees the server's close).
    void closeConnection() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }

private:
    int listen_ = -1;
    int conn_ = -1;
    int parked_ = -1;
    int port_ = 0;
};

// Turns the loop (real waits for descriptors, manual clock untouched) until
// pred holds or about 2 s of real time passed.
inline bool pump(platform::EventLoop& loop, const std::function<bool()>& pred) {
    for (int i = 0; i < 400; ++i) {
        if (pred()) return true;
        loop.runOnce(5);
    }
    return pred();
}

// Frame builders for the inbound direction (header of 5 bytes).
inline std::vector<std::uint8_t> inFrame(int cmd, const std::vector<std::uint8_t>& body, int flag = 0) {
    const int total = static_cast<int>(body.size()) + 5;
    std::vector<std::uint8_t> f = {static_cast<std::uint8_t>(cmd & 0xff), static_cast<std::uint8_t>((cmd >> 8) & 0xff),
                                   static_cast<std::uint8_t>(total & 0xff),
                                   static_cast<std::uint8_t>((total >> 8) & 0xff),
                                   static_cast<std::uint8_t>(flag & 0xff)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

inline std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace nettest
