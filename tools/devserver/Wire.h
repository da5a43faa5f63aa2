#pragma once
// The stand-in's own view of the wire: a listening socket and connections on
// the event loop, and the frame builder and reader of the game protocol
// written from the protocol's layouts (independently of the client's message
// classes, so that a misread field does not cancel out on both sides).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "platform/loop/EventLoop.h"

namespace devserver {

using Bytes = std::vector<std::uint8_t>;

// What the connections of one server have done so far, for a test that waits
// until the wire is quiet: `events` counts accepts, arrivals and closes,
// `sent` the bytes handed to the network.
struct Traffic {
    std::uint64_t events = 0;
    std::uint64_t sent = 0;
};

// One accepted TCP connection: bytes in, bytes out, close.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using DataHandler = std::function<void(Connection&)>;
    Connection(platform::EventLoop& loop, int fd, std::string peer);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start(DataHandler onData);
    // Adds what this connection does from now on to `traffic`.
    void countInto(std::shared_ptr<Traffic> traffic) { traffic_ = std::move(traffic); }
    // Whether bytes wait to be written (the peer is not reading).
    bool writing() const { return open() && !output_.empty(); }
    // Bytes received and not consumed yet.
    Bytes& input() { return input_; }
    void send(const Bytes& bytes);
    // While held, what is sent is queued and nothing is written (nor closed
    // after writing); release writes what was queued. The stand-in holds its
    // connections while it handles what arrived, until what that changed is
    // saved, so that no peer hears of a change a crash could still lose.
    void hold();
    void release();
    // Forgets what was queued since hold (a change that could not be saved
    // is not answered); what was queued before stays.
    void dropHeld();
    // Closes after everything queued has been written.
    void closeAfterWrite();
    void close();
    // From now on the connection behaves like a network that went away
    // without a word: it stays open, what arrives is discarded and nothing
    // more is sent (what was queued is dropped).
    void silence();
    bool silenced() const { return silenced_; }
    bool open() const { return fd_ >= 0; }
    const std::string& peer() const { return peer_; }
    // Free per-service state.
    std::shared_ptr<void> state;

private:
    void onReady(short revents);
    void flush();
    void updateWatch();

    platform::EventLoop& loop_;
    int fd_;
    std::string peer_;
    platform::FdWatchId watch_ = 0;
    Bytes input_;
    Bytes output_;
    bool closing_ = false;
    bool silenced_ = false;
    bool held_ = false;
    std::size_t heldFrom_ = 0;  // the output's size when it was held
    DataHandler onData_;
    std::shared_ptr<Traffic> traffic_;
};

// A listening socket on 127.0.0.1 (port 0 picks a free one).
class Listener {
public:
    using AcceptHandler = std::function<void(std::shared_ptr<Connection>)>;
    Listener(platform::EventLoop& loop, int port, AcceptHandler onAccept);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int port() const { return port_; }

private:
    platform::EventLoop& loop_;
    int fd_ = -1;
    int port_ = 0;
    platform::FdWatchId watch_ = 0;
    AcceptHandler onAccept_;
};

// A server-to-client frame: int16 id, int16 total length (body + 5), int8
// flag (1: the body is a zlib stream), body. The total length is read as a
// signed 16-bit number, so a frame holds at most kMaxFrameBytes: a body that
// would not fit is deflated whether or not `compress` asks for it; one that
// still does not fit throws RangeError.
inline constexpr std::size_t kMaxFrameBytes = 32767;
Bytes buildFrame(int cmd, const Bytes& body, bool compress = false);

// A body from typed fields: [{"int32": 5}, {"string": "x"}, {"bool": true},
// {"int8": 1}, {"int16": 2}, {"uint32": 3}, {"float": 1.5}, {"bytes": [1,2]}].
// Records: {"item": {...}}, {"fighter": {...}}, {"teamSlot": {...}},
// {"player": {...}} (tools/recordbuilder). Strings, those of records
// included, may hold ${name} markers that `vars` replaces. Throws FormatError
// for an unknown type or a value of the wrong kind.
Bytes buildBody(const platform::JsonValue& fields, const std::function<std::string(std::string_view)>& vars);

// Reader of client bodies: every count is checked against what remains.
class BodyReader {
public:
    explicit BodyReader(const Bytes& body) : bytes_(body) {}
    std::int32_t i32();
    std::int16_t i16();
    std::int8_t i8();
    std::string str();
    bool done() const { return pos_ >= bytes_.size(); }

private:
    const Bytes& bytes_;
    std::size_t pos_ = 0;
};

}  // namespace devserver
