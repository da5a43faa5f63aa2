#include "platform/net/TcpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Bytes read from the network per readable turn at most, so one busy peer
// cannot keep the loop from its timers and frames.
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kMaxReadPerTurn = 1024 * 1024;

std::string describe(const std::string& host, int port) { return "[" + host + ", " + std::to_string(port) + "]"; }

}  // namespace

TcpSocket::TcpSocket() : TcpSocket(EventLoop::current()) {}

TcpSocket::TcpSocket(EventLoop& loop) : loop_(loop) {}

TcpSocket::~TcpSocket() {
    alive_.revoke();
    dropFd();
}

// --- connection --------------------------------------------------------------

void TcpSocket::connect(std::string_view host, int port) {
    // Whatever was open or under way goes silently.
    dropFd();
    resetBuffers();
    ++generation_;
    host_ = std::string(host);
    port_ = port;
    state_ = State::Connecting;
    addresses_.clear();
    nextAddress_ = 0;
    lastError_ = 0;
    startAttempt();
}

void TcpSocket::close() {
    dropFd();
    resetBuffers();
    ++generation_;
    state_ = State::Closed;
    addresses_.clear();
}

void TcpSocket::startAttempt() {
    const std::uint64_t gen = generation_;
    auto reportLater = [this, gen, alive = alive_.watch()](int err, std::string what) {
        loop_.post([this, gen, alive, err, what = std::move(what)]() mutable {
            if (alive.expired() || gen != generation_) return;
            failAttempt(err, std::move(what));
        });
    };

    if (port_ < 1 || port_ > 65535) {
        reportLater(EINVAL, "port out of range");
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port_);
    int rc = ::getaddrinfo(host_.c_str(), service.c_str(), &hints, &found);
    if (rc == EAI_NONAME || rc == EAI_ADDRFAMILY) {
        // AI_ADDRCONFIG hides loopback families on a machine without any other
        // address; ask again without it.
        hints.ai_flags = AI_NUMERICSERV;
        rc = ::getaddrinfo(host_.c_str(), service.c_str(), &hints, &found);
    }
    if (rc != 0 || found == nullptr) {
        reportLater(EHOSTUNREACH, std::string("cannot resolve host: ") + ::gai_strerror(rc));
        return;
    }
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address address{};
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        addresses_.push_back(address);
    }
    ::freeaddrinfo(found);
    tryNextAddress();
}

// Opens a socket to the next address of the list. Failures that happen at once
// are reported on a later turn, as the events of a connection always are.
void TcpSocket::tryNextAddress() {
    const std::uint64_t gen = generation_;
    while (nextAddress_ < addresses_.size()) {
        const Address& address = addresses_[nextAddress_++];
        const int fd = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError_ = errno;
            continue;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length);
        if (rc != 0 && errno != EINPROGRESS) {
            lastError_ = errno;
            ::close(fd);
            continue;
        }
        // In progress (or, on loopback, already open): the outcome is read when
        // the socket becomes writable, on a later turn.
        fd_ = fd;
        watch_ = loop_.watchFd(fd_, false, true, [this, gen, alive = alive_.watch()](short revents) {
            if (alive.expired() || gen != generation_) return;
            onConnectReady(revents);
        });
        return;
    }
    const int err = lastError_ != 0 ? lastError_ : ECONNREFUSED;
    loop_.post([this, gen, err, alive = alive_.watch()] {
        if (alive.expired() || gen != generation_) return;
        failAttempt(err, std::string("connection failed: ") + std::strerror(err));
    });
}

void TcpSocket::onConnectReady(short revents) {
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err == 0 && (revents & (POLLERR | POLLNVAL)) != 0) err = ECONNREFUSED;
    if (err != 0) {
        // This address refused; the next one of the name may answer.
        lastError_ = err;
        dropFd();
        if (nextAddress_ < addresses_.size()) {
            tryNextAddress();
        } else {
            failAttempt(err, std::string("connection failed: ") + std::strerror(err));
        }
        return;
    }
    state_ = State::Connected;
    addresses_.clear();
    wantWrite_ = false;
    // From now on the descriptor is watched for reading, and for writing only
    // while flushed bytes wait for the network.
    loop_.unwatchFd(watch_);
    const std::uint64_t gen = generation_;
    watch_ = loop_.watchFd(fd_, true, false, [this, gen, alive = alive_.watch()](short ev) {
        if (alive.expired() || gen != generation_) return;
        if ((ev & POLLOUT) != 0) onWritable();
        if (alive.expired() || gen != generation_) return;
        if ((ev & (POLLIN | POLLHUP | POLLERR)) != 0) onReadable(ev);
    });
    logDebug("socket connected " + describe(host_, port_));
    Event event(std::string{CONNECT});
    dispatchEvent(event);
}

void TcpSocket::failAttempt(int err, std::string what) {
    dropFd();
    ++generation_;  // nothing more of this attempt is reported
    state_ = State::Closed;
    addresses_.clear();
    logDebug("socket io error " + describe(host_, port_) + ": " + what);
    IoErrorEvent event(std::string{IO_ERROR}, err, std::move(what));
    dispatchEvent(event);
}

void TcpSocket::failConnection(int err, std::string what) {
    // Bytes already received stay readable; unsent ones are lost with the link.
    dropFd();
    ++generation_;  // nothing more of this connection is reported
    state_ = State::Closed;
    output_.clear();
    outputPos_ = 0;
    flushedEnd_ = 0;
    logDebug("socket io error " + describe(host_, port_) + ": " + what);
    IoErrorEvent event(std::string{IO_ERROR}, err, std::move(what));
    dispatchEvent(event);
}

void TcpSocket::dropFd() {
    if (watch_ != 0) {
        loop_.unwatchFd(watch_);
        watch_ = 0;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    wantWrite_ = false;
}

void TcpSocket::resetBuffers() {
    input_.clear();
    inputPos_ = 0;
    output_.clear();
    outputPos_ = 0;
    flushedEnd_ = 0;
    outputProgressPending_ = false;
}

void TcpSocket::updateWatch() {
    if (watch_ != 0 && state_ == State::Connected) loop_.updateFdWatch(watch_, true, wantWrite_);
}

// --- reading -------------------------------------------------------------------

void TcpSocket::onReadable(short revents) {
    // Compact what listeners have read, so the buffer holds only unread bytes.
    if (inputPos_ > 0) {
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(inputPos_));
        inputPos_ = 0;
    }
    std::size_t arrived = 0;
    bool peerClosed = false;
    int error = 0;
    while (arrived < kMaxReadPerTurn) {
        const std::size_t old = input_.size();
        input_.resize(old + kReadChunk);
        const ssize_t n = ::recv(fd_, input_.data() + old, kReadChunk, 0);
        if (n > 0) {
            input_.resize(old + static_cast<std::size_t>(n));
            arrived += static_cast<std::size_t>(n);
            if (static_cast<std::size_t>(n) < kReadChunk) break;  // drained for now
            continue;
        }
        input_.resize(old);
        if (n == 0) {
            peerClosed = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            error = errno;
        }
        break;
    }
    if (arrived == 0 && !peerClosed && error == 0 && (revents & POLLERR) != 0) {
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        error = err != 0 ? err : ECONNRESET;
    }

    const std::uint64_t gen = generation_;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (arrived > 0) {
        ProgressEvent event(std::string{SOCKET_DATA}, arrived, bytesAvailable());
        dispatchEvent(event);
        // A listener may have closed, reconnected or destroyed the socket.
        if (alive.expired() || gen != generation_) return;
    }
    if (error != 0) {
        failConnection(error, std::string("connection broken: ") + std::strerror(error));
    } else if (peerClosed) {
        dropFd();
        ++generation_;
        state_ = State::Closed;
        output_.clear();
        outputPos_ = 0;
        flushedEnd_ = 0;
        logDebug("socket closed by peer " + describe(host_, port_));
        Event event(std::string{CLOSE});
        dispatchEvent(event);
    }
}

void TcpSocket::readBytes(ByteArray& dest, std::size_t offset, std::size_t count) {
    const std::size_t available = bytesAvailable();
    if (count == 0) count = available;
    if (count > available) {
        throw RangeError("socket read of " + std::to_string(count) + " bytes, " + std::to_string(available) +
                         " available");
    }
    if (count == 0) return;
    if (dest.length() < offset + count) dest.setLength(offset + count);
    std::memcpy(dest.data() + offset, input_.data() + inputPos_, count);
    inputPos_ += count;
    if (inputPos_ == input_.size()) {
        input_.clear();
        inputPos_ = 0;
    }
}

void TcpSocket::readBytes(std::span<std::uint8_t> dest) {
    const std::size_t available = bytesAvailable();
    if (dest.size() > available) {
        throw RangeError("socket read of " + std::to_string(dest.size()) + " bytes, " + std::to_string(available) +
                         " available");
    }
    if (dest.empty()) return;
    std::memcpy(dest.data(), input_.data() + inputPos_, dest.size());
    inputPos_ += dest.size();
    if (inputPos_ == input_.size()) {
        input_.clear();
        inputPos_ = 0;
    }
}

// --- writing -------------------------------------------------------------------

void TcpSocket::writeBytes(const ByteArray& src, std::size_t offset, std::size_t count) {
    if (offset > src.length()) throw RangeError("socket write offset past the end of the buffer");
    if (count == 0) count = src.length() - offset;
    if (count > src.length() - offset) throw RangeError("socket write count past the end of the buffer");
    writeBytes(src.span().subspan(offset, count));
}

void TcpSocket::writeBytes(std::span<const std::uint8_t> src) {
    if (src.empty()) return;
    if (state_ != State::Connected) {
        logWarning("socket write of " + std::to_string(src.size()) + " bytes dropped: not connected " +
                   describe(host_, port_));
        return;
    }
    output_.insert(output_.end(), src.begin(), src.end());
}

void TcpSocket::flush() {
    if (state_ != State::Connected) return;
    if (flushedEnd_ == output_.size()) return;  // nothing new
    flushedEnd_ = output_.size();
    if (!wantWrite_) sendPending();
}

// Sends what is flushed; arms the write watch for the rest. The connection
// failure of a send is reported on a later turn (flush never dispatches).
bool TcpSocket::sendPending() {
    while (outputPos_ < flushedEnd_) {
        const ssize_t n = ::send(fd_, output_.data() + outputPos_, flushedEnd_ - outputPos_, MSG_NOSIGNAL);
        if (n > 0) {
            outputPos_ += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wantWrite_) {
                wantWrite_ = true;
                updateWatch();
            }
            return true;
        }
        const int err = n < 0 ? errno : EPIPE;
        // Stop sending; report from the loop.
        wantWrite_ = false;
        const std::uint64_t gen = generation_;
        if (watch_ != 0) loop_.updateFdWatch(watch_, false, false);
        loop_.post([this, gen, err, alive = alive_.watch()] {
            if (alive.expired() || gen != generation_) return;
            failConnection(err, std::string("connection broken: ") + std::strerror(err));
        });
        return false;
    }
    // Everything flushed has gone out.
    output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(outputPos_));
    flushedEnd_ -= outputPos_;
    outputPos_ = 0;
    if (wantWrite_) {
        wantWrite_ = false;
        updateWatch();
    }
    postOutputProgress();
    return true;
}

void TcpSocket::onWritable() { sendPending(); }

void TcpSocket::postOutputProgress() {
    if (outputProgressPending_) return;
    outputProgressPending_ = true;
    const std::uint64_t gen = generation_;
    loop_.post([this, gen, alive = alive_.watch()] {
        if (alive.expired() || gen != generation_) return;
        outputProgressPending_ = false;
        if (state_ != State::Connected || bytesPending() != 0) return;
        OutputProgressEvent event(std::string{OUTPUT_PROGRESS}, 0, 0);
        dispatchEvent(event);
    });
}

}  // namespace platform
