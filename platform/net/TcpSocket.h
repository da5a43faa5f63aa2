#pragma once
// TcpSocket: a non-blocking TCP client on the event loop.
//
// connect(host, port) starts an attempt and returns at once; the outcome comes
// later, on a turn of the loop, as one of:
//   "connect"        the connection is open (connected() is now true);
//   "ioError"        the attempt failed (refused, unreachable, name unknown) or
//                    an open connection broke (reset); the socket is closed.
// While connected:
//   "socketData"     bytes arrived (ProgressEvent: bytesLoaded = bytes of this
//                    arrival, bytesTotal = bytesAvailable());
//   "close"          the peer closed the connection. Bytes that arrived before
//                    it stay readable until the next connect() or close();
//   "outputProgress" everything flushed has been handed to the network.
//
// A new connect() drops the connection or attempt in progress silently: nothing
// of the earlier attempt is reported afterwards. close() is silent too (no
// "close" event). No event is ever dispatched inside connect(), close(),
// writeBytes() or flush(); listeners may call any of them, or destroy the
// socket, from inside an event.
//
// Reading and writing go through ByteArray. Written bytes wait in the output
// buffer until flush(); what the network does not take at once is sent as the
// socket becomes writable, in order. Writing while no connection is open drops
// the bytes (logged) and raises nothing: callers test connected() first.
//
// Host names: numeric IPv4/IPv6 addresses and names the system resolver knows
// locally ("localhost"). Resolution runs synchronously in connect(); every
// address of the name is tried in turn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>

#include "platform/bytes/ByteArray.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/NetEvents.h"

namespace platform {

class TcpSocket : public EventDispatcher {
public:
    static constexpr std::string_view CONNECT = Event::CONNECT;                  // "connect"
    static constexpr std::string_view CLOSE = Event::CLOSE;                      // "close"
    static constexpr std::string_view IO_ERROR = IoErrorEvent::IO_ERROR;         // "ioError"
    static constexpr std::string_view SOCKET_DATA = ProgressEvent::SOCKET_DATA;  // "socketData"
    static constexpr std::string_view OUTPUT_PROGRESS = OutputProgressEvent::OUTPUT_PROGRESS;

    // Uses the loop installed on this thread (EventLoop::current()).
    TcpSocket();
    explicit TcpSocket(EventLoop& loop);
    ~TcpSocket() override;

    // Starts a connection attempt to host:port (port 1..65535). A port out of
    // range or an unknown name is reported as "ioError" on a later turn.
    void connect(std::string_view host, int port);
    // Closes the connection or abandons the attempt; raises no event. Unread and
    // unsent bytes are discarded.
    void close();

    bool connected() const { return state_ == State::Connected; }
    // Whether an attempt is under way (connect() called, no outcome yet).
    bool connecting() const { return state_ == State::Connecting; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }

    // Bytes received and not yet read.
    std::size_t bytesAvailable() const { return input_.size() - inputPos_; }
    // Reads `count` bytes (0: every byte available) into `dest` at `offset`
    // (dest grows as needed; its position is not changed). Reading more than is
    // available throws RangeError and reads nothing.
    void readBytes(ByteArray& dest, std::size_t offset = 0, std::size_t count = 0);
    // Reads exactly dest.size() bytes (RangeError when fewer are available).
    void readBytes(std::span<std::uint8_t> dest);

    // Appends `count` bytes of `src` from `offset` (0: to the end) to the output
    // buffer. RangeError when offset/count run past the end of src.
    void writeBytes(const ByteArray& src, std::size_t offset = 0, std::size_t count = 0);
    void writeBytes(std::span<const std::uint8_t> src);
    // Hands the output buffer to the network; what the network does not take now
    // is sent as the socket becomes writable.
    void flush();
    // Bytes written and not yet handed to the network (flushed or not).
    std::size_t bytesPending() const { return output_.size() - outputPos_; }

private:
    enum class State { Closed, Connecting, Connected };

    void startAttempt();
    void tryNextAddress();
    void onConnectReady(short revents);
    void onReadable(short revents);
    void onWritable();
    void failAttempt(int err, std::string what);
    void failConnection(int err, std::string what);
    void dropFd();
    void resetBuffers();
    void updateWatch();
    bool sendPending();  // false when the connection failed (already reported)
    void postOutputProgress();

    EventLoop& loop_;
    State state_ = State::Closed;
    std::string host_;
    int port_ = -1;
    int fd_ = -1;
    FdWatchId watch_ = 0;
    bool wantWrite_ = false;
    // Incremented by connect() and close(): callbacks of an earlier attempt see
    // a different value and do nothing.
    std::uint64_t generation_ = 0;

    struct Address {
        sockaddr_storage storage;
        socklen_t length;
    };
    std::vector<Address> addresses_;
    std::size_t nextAddress_ = 0;
    int lastError_ = 0;

    std::vector<std::uint8_t> input_;
    std::size_t inputPos_ = 0;
    std::vector<std::uint8_t> output_;
    std::size_t outputPos_ = 0;
    std::size_t flushedEnd_ = 0;  // output_[outputPos_, flushedEnd_) may go out now
    bool outputProgressPending_ = false;

    platform::LifeGuard alive_;
};

}  // namespace platform
