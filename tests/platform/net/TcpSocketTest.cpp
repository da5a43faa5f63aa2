// TcpSocket against real listening sockets on 127.0.0.1, driven by the loop.
// The "server" side is plain blocking/non-blocking POSIX calls in the test's own
// thread: the kernel completes the handshake without accept(), so nothing needs
// a second thread.
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace platform {
namespace {

constexpr double kWaitMs = 5000;  // upper bound for loopback traffic; never reached when all is well

// A listening socket on 127.0.0.1 with an OS-chosen port.
class Listener {
public:
    explicit Listener(bool listen = true) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        if (listen) {
            EXPECT_EQ(::listen(fd_, 8), 0);
        }
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd_); }
    int port() const { return port_; }
    // Accepts one pending connection (the client must have connected).
    int accept() { return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int fd_ = -1;
    int port_ = 0;
};

void sendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        ASSERT_GT(n, 0);
        done += static_cast<std::size_t>(n);
    }
}

// Reads what the peer has sent so far without blocking.
std::string drain(int fd) {
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Whether the peer has closed its side (recv reports end of stream).
bool peerClosed(int fd) {
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

// Records every event of a socket in order, as text.
struct Recorder {
    explicit Recorder(TcpSocket& s) {
        for (auto type : {TcpSocket::CONNECT, TcpSocket::CLOSE, TcpSocket::IO_ERROR, TcpSocket::SOCKET_DATA,
                          TcpSocket::OUTPUT_PROGRESS}) {
            s.addEventListener(type, [this](Event& e) {
                std::string entry = e.type();
                if (auto* p = dynamic_cast<ProgressEvent*>(&e)) {
                    entry += ":" + std::to_string(p->bytesLoaded()) + "/" + std::to_string(p->bytesTotal());
                }
                events.push_back(entry);
            });
        }
    }
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;
};

class TcpSocketTest : public ::testing::Test {
protected:
    bool runUntil(const std::function<bool()>& pred) { return loop.runUntil(pred, kWaitMs); }
    // Lets the loop run a few turns so that anything wrongly queued shows up.
    void settle() {
        for (int i = 0; i < 5; ++i) loop.runOnce(5);
    }

    SteadyClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
};

TEST_F(TcpSocketTest, ConnectIsReportedOnceAndNeverInsideConnect) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        Listener server;
        TcpSocket socket;
        Recorder rec(socket);
        socket.connect(host, server.port());
        EXPECT_TRUE(rec.events.empty());  // nothing dispatched inside connect()
        EXPECT_TRUE(socket.connecting());
        EXPECT_FALSE(socket.connected());
        ASSERT_TRUE(runUntil([&] { return !rec.events.empty(); }));
        settle();
        EXPECT_EQ(rec.events, std::vector<std::string>{"connect"});
        EXPECT_TRUE(socket.connected());
        EXPECT_EQ(socket.host(), host);
        EXPECT_EQ(socket.port(), server.port());
    }
}

TEST_F(TcpSocketTest, FailedAttemptsRaiseOneIoErrorLater) {
    Listener notListening(false);  // bound, not listening: connections are refused
    struct Case {
        std::string host;
        int port;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", notListening.port()},
        {"127.0.0.1", 0},
        {"127.0.0.1", 70000},
        {"", 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
        TcpSocket socket;
        Recorder rec(socket);
        int errorId = 0;
        socket.addEventListener(TcpSocket::IO_ERROR,
                                [&](Event& e) { errorId = static_cast<IoErrorEvent&>(e).errorId(); });
        socket.connect(c.host, c.port);
        EXPECT_TRUE(rec.events.empty());
        ASSERT_TRUE(runUntil([&] { return !rec.events.empty(); }));
        settle();
        EXPECT_EQ(rec.events, std::vector<std::string>{"ioError"});
        EXPECT_NE(errorId, 0);
        EXPECT_FALSE(socket.connected());
        EXPECT_FALSE(socket.connecting());
    }
}

TEST_F(TcpSocketTest, ANewConnectSilencesTheAttemptItReplaces) {
    Listener refused(false);
    Listener first;
    Listener second;
    TcpSocket socket;
    Recorder rec(socket);

    // A failing attempt replaced at once: its error is never reported, whether
    // it would have come from the network or from the socket itself.
    const std::vector<std::pair<std::string, int>> doomed = {{"127.0.0.1", refused.port()}, {"127.0.0.1", 0}, {"", 80}};
    for (const auto& [host, port] : doomed) {
        SCOPED_TRACE(host + ":" + std::to_string(port));
        rec.events.clear();
        socket.connect(host, port);
        socket.connect("127.0.0.1", first.port());
        ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
        settle();
        EXPECT_EQ(rec.events, std::vector<std::string>{"connect"});
        socket.close();
        ::close(first.accept());
    }
    rec.events.clear();
    socket.connect("127.0.0.1", first.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int firstPeer = first.accept();
    ASSERT_GE(firstPeer, 0);

    // An open connection replaced: the old peer sees it end, no close event here;
    // the new connection's connect is the only event.
    rec.events.clear();
    socket.connect("127.0.0.1", second.port());
    EXPECT_FALSE(socket.connected());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    settle();
    EXPECT_EQ(rec.events, std::vector<std::string>{"connect"});
    EXPECT_EQ(socket.port(), second.port());
    EXPECT_TRUE(peerClosed(firstPeer));

    // Data the old peer sends after being replaced never reaches the socket.
    ::send(firstPeer, "x", 1, MSG_NOSIGNAL);
    settle();
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    ::close(firstPeer);
}

TEST_F(TcpSocketTest, ReadsExactlyWhatArrivedInPieces) {
    Listener server;
    TcpSocket socket;
    Recorder rec(socket);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int peer = server.accept();

    sendAll(peer, "ABCDE");
    ASSERT_TRUE(runUntil([&] { return socket.bytesAvailable() == 5; }));
    EXPECT_EQ(rec.events.back(), "socketData:5/5");

    // A partial read leaves exactly the rest; an over-long read throws and reads nothing.
    ByteArray dest;
    socket.readBytes(dest, 0, 2);
    EXPECT_EQ(dest.toString(), "AB");
    EXPECT_EQ(socket.bytesAvailable(), 3u);
    EXPECT_THROW(socket.readBytes(dest, 0, 4), RangeError);
    EXPECT_EQ(socket.bytesAvailable(), 3u);

    // Unread bytes and the next arrival join in order; a read at an offset
    // writes into dest there and leaves dest's position alone.
    sendAll(peer, "FGH");
    ASSERT_TRUE(runUntil([&] { return socket.bytesAvailable() == 6; }));
    EXPECT_EQ(rec.events.back(), "socketData:3/6");
    dest.setPosition(1);
    socket.readBytes(dest, 2, 1);
    EXPECT_EQ(dest.toString(), "ABC");
    EXPECT_EQ(dest.position(), 1u);
    std::vector<std::uint8_t> two(2);
    socket.readBytes(std::span<std::uint8_t>(two));
    EXPECT_EQ(std::string(two.begin(), two.end()), "DE");
    ByteArray rest;
    socket.readBytes(rest);  // count 0: everything available
    EXPECT_EQ(rest.toString(), "FGH");
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    EXPECT_THROW(socket.readBytes(std::span<std::uint8_t>(two)), RangeError);
    ::close(peer);
}

TEST_F(TcpSocketTest, WritesGoOutInOrderOnFlushAndOutputProgressFollows) {
    Listener server;
    TcpSocket socket;
    Recorder rec(socket);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int peer = server.accept();

    ByteArray frame = ByteArray::fromString("0123456789");
    socket.writeBytes(frame, 2, 3);  // "234"
    socket.writeBytes(frame, 8);     // "89"
    EXPECT_EQ(socket.bytesPending(), 5u);
    settle();
    EXPECT_EQ(drain(peer), "");  // buffered until flush
    socket.flush();
    EXPECT_EQ(rec.count("outputProgress"), 0u);  // never inside flush()
    std::string got;
    ASSERT_TRUE(runUntil([&] {
        got += drain(peer);
        return got.size() == 5 && rec.count("outputProgress") == 1;
    }));
    EXPECT_EQ(got, "23489");
    EXPECT_EQ(socket.bytesPending(), 0u);
    EXPECT_THROW(socket.writeBytes(frame, 11), RangeError);
    EXPECT_THROW(socket.writeBytes(frame, 5, 6), RangeError);

    // More than the kernel takes at once: the rest goes out as the peer reads.
    std::string big(8 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 4096);
    socket.writeBytes(ByteArray::fromString(big));
    socket.flush();
    EXPECT_GT(socket.bytesPending(), 0u);
    got.clear();
    ASSERT_TRUE(runUntil([&] {
        got += drain(peer);
        return got.size() == big.size() && rec.count("outputProgress") == 2;
    }));
    EXPECT_TRUE(got == big);
    ::close(peer);
}

TEST_F(TcpSocketTest, PeerCloseComesAfterItsDataAndLeavesTheDataReadable) {
    Listener server;
    TcpSocket socket;
    Recorder rec(socket);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int peer = server.accept();
    sendAll(peer, "last words");
    ::close(peer);
    ASSERT_TRUE(runUntil([&] { return rec.count("close") == 1; }));
    settle();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"connect", "socketData:10/10", "close"}));
    EXPECT_FALSE(socket.connected());
    ByteArray dest;
    socket.readBytes(dest);
    EXPECT_EQ(dest.toString(), "last words");
    // Writing after the close is dropped without an error or event.
    socket.writeBytes(ByteArray::fromString("late"));
    socket.flush();
    EXPECT_EQ(socket.bytesPending(), 0u);
    settle();
    EXPECT_EQ(rec.events.size(), 3u);
}

TEST_F(TcpSocketTest, ResetByPeerIsAnIoError) {
    Listener server;
    TcpSocket socket;
    Recorder rec(socket);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int peer = server.accept();
    linger hard{1, 0};  // close with a reset
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(peer);
    ASSERT_TRUE(runUntil([&] { return rec.events.size() >= 2; }));
    settle();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"connect", "ioError"}));
    EXPECT_FALSE(socket.connected());
}

TEST_F(TcpSocketTest, CloseIsSilentAndEndsTheConnection) {
    Listener server;
    TcpSocket socket;
    Recorder rec(socket);
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
    const int peer = server.accept();
    sendAll(peer, "unread");
    ASSERT_TRUE(runUntil([&] { return socket.bytesAvailable() == 6; }));
    socket.close();
    EXPECT_FALSE(socket.connected());
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    sendAll(peer, "more");
    settle();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"connect", "socketData:6/6"}));
    EXPECT_TRUE(peerClosed(peer));

    // close() during an attempt silences it as well.
    Listener refused(false);
    socket.connect("127.0.0.1", refused.port());
    socket.close();
    settle();
    EXPECT_EQ(rec.events.size(), 2u);
    ::close(peer);
}

TEST_F(TcpSocketTest, ListenersMayCloseReconnectOrDestroyTheSocketInsideEvents) {
    Listener server;
    // Closing inside socketData: the peer's later close is not reported.
    {
        TcpSocket socket;
        Recorder rec(socket);
        socket.addEventListener(TcpSocket::SOCKET_DATA, [&](Event&) { socket.close(); });
        socket.connect("127.0.0.1", server.port());
        ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
        const int peer = server.accept();
        sendAll(peer, "bye");
        ::close(peer);
        ASSERT_TRUE(runUntil([&] { return rec.count("socketData") == 1; }));
        settle();
        EXPECT_EQ(rec.events, (std::vector<std::string>{"connect", "socketData:3/3"}));
    }
    // Reconnecting inside ioError (a retry): the new attempt reports normally.
    {
        Listener refused(false);
        TcpSocket socket;
        Recorder rec(socket);
        int errors = 0;
        socket.addEventListener(TcpSocket::IO_ERROR, [&](Event&) {
            if (++errors == 1) socket.connect("127.0.0.1", server.port());
        });
        socket.connect("127.0.0.1", refused.port());
        ASSERT_TRUE(runUntil([&] { return socket.connected(); }));
        settle();
        EXPECT_EQ(rec.events, (std::vector<std::string>{"ioError", "connect"}));
        ::close(server.accept());
    }
    // Destroying the socket inside its connect event.
    {
        auto socket = std::make_unique<TcpSocket>();
        bool connected = false;
        socket->addEventListener(TcpSocket::CONNECT, [&](Event&) {
            connected = true;
            socket.reset();
        });
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(runUntil([&] { return connected; }));
        settle();
        EXPECT_EQ(socket, nullptr);
        ::close(server.accept());
    }
}

}  // namespace
}  // namespace platform
