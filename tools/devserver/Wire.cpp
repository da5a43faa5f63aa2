#include "tools/devserver/Wire.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

// ------------------------------------------------------------------ Connection

Connection::Connection(platform::EventLoop& loop, int fd, std::string peer)
    : loop_(loop), fd_(fd), peer_(std::move(peer)) {}

Connection::~Connection() { close(); }

void Connection::start(DataHandler onData) {
    onData_ = std::move(onData);
    // The loop gets only a weak reference, so its callback does not keep the connection alive.
    // shared_from_this() needs an owning shared_ptr, which is why this cannot happen in the
    // constructor.
    std::weak_ptr<Connection> weak = shared_from_this();
    watch_ = loop_.watchFd(fd_, true, false, [weak](short revents) {
        if (auto self = weak.lock()) self->onReady(revents);
    });
}

void Connection::onReady(short revents) {
    // The handler may drop the last outside reference to this connection; this one keeps the
    // object alive until the method returns.
    auto keep = shared_from_this();
    if (revents & POLLOUT) flush();
    // The flush may have closed the socket, on a write error or after the last byte of a closing
    // connection.
    if (!open()) return;
    // Hang-ups and errors take the read path too: read() then returns the remaining bytes, 0 or
    // the error, and the last two end in close().
    if (revents & (POLLIN | POLLHUP | POLLERR)) {
        std::uint8_t buf[16384];
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (traffic_ && (n >= 0 || (errno != EAGAIN && errno != EINTR))) ++traffic_->events;
        // A silenced connection is still read, with the bytes dropped, so that the client's
        // closing is noticed.
        if (n > 0 && silenced_) {
            input_.clear();
        } else if (n > 0) {
            input_.insert(input_.end(), buf, buf + n);
            // The handler is called for whatever has arrived, which may be part of a frame or
            // several. While closing, input is kept but no longer handed on.
            if (!closing_ && onData_) onData_(*this);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            close();
        }
    }
}

void Connection::send(const Bytes& bytes) {
    if (!open() || closing_ || silenced_) return;
    output_.insert(output_.end(), bytes.begin(), bytes.end());
    flush();
}

// From here on output is queued but not written. The mark remembers what was queued before: with
// 100 bytes waiting and 40 sent during the hold, dropHeld() cuts back to 100. A second hold()
// keeps the first mark.
void Connection::hold() {
    if (held_) return;
    held_ = true;
    heldFrom_ = output_.size();
}

void Connection::dropHeld() {
    // The mark stays right because flush() removes nothing from the front during a hold. The hold
    // itself goes on until release().
    if (held_ && output_.size() > heldFrom_) output_.resize(heldFrom_);
}

void Connection::release() {
    if (!held_) return;
    held_ = false;
    flush();
}

void Connection::flush() {
    if (held_) return;
    while (open() && !output_.empty()) {
        // MSG_NOSIGNAL turns a write to a client that has gone into an error return; otherwise
        // SIGPIPE would end the process.
        const ssize_t n = ::send(fd_, output_.data(), output_.size(), MSG_NOSIGNAL);
        if (n > 0) {
            if (traffic_) traffic_->sent += static_cast<std::uint64_t>(n);
            // The socket may take only part of the queue; the rest moves to the front and is tried
            // again.
            output_.erase(output_.begin(), output_.begin() + n);
            continue;
        }
        // The socket is full for now: the rest waits until updateWatch() has the loop report it
        // writable.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        close();
        return;
    }
    if (open() && closing_ && output_.empty()) {
        close();
        return;
    }
    updateWatch();
}

void Connection::updateWatch() {
    // Writability is watched only while output waits, as an idle socket is nearly always writable
    // and would keep waking the loop. A closing connection is no longer watched for input.
    if (watch_) loop_.updateFdWatch(watch_, !closing_, !output_.empty());
}

void Connection::closeAfterWrite() {
    // send() refuses new bytes from now on. With nothing queued the flush closes at once; during a
    // hold the closing waits for release().
    closing_ = true;
    flush();
}

// The socket stays open, but queued output is discarded and later sends are ignored, so the client
// sees a server that no longer answers.
void Connection::silence() {
    silenced_ = true;
    input_.clear();
    output_.clear();
    updateWatch();
}

void Connection::close() {
    if (fd_ < 0) return;
    // The watch goes before the descriptor, whose number the system may give to the next socket.
    // Setting fd_ to -1 makes a second close() harmless.
    if (watch_) loop_.unwatchFd(watch_);
    watch_ = 0;
    ::close(fd_);
    fd_ = -1;
}

// ------------------------------------------------------------------ Listener

Listener::Listener(platform::EventLoop& loop, int port, AcceptHandler onAccept)
    : loop_(loop), onAccept_(std::move(onAccept)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw platform::IoError("socket: " + std::string(std::strerror(errno)));
    // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Bound to the loopback address, so only clients on the same machine can connect.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0) {
        // The text is taken before ::close, which may change errno. The socket is closed by hand
        // because a throwing constructor runs no destructor.
        const std::string why = std::strerror(errno);
        ::close(fd_);
        throw platform::IoError("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    // Port 0 lets the system choose a free port; the one really bound is read back here.
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    watch_ = loop_.watchFd(fd_, true, false, [this](short) {
        // One wake-up may stand for several waiting clients, so it accepts until accept4 has no
        // more.
        for (;;) {
            sockaddr_in peer{};
            socklen_t plen = sizeof peer;
            const int c = ::accept4(fd_, reinterpret_cast<sockaddr*>(&peer), &plen, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (c < 0) return;
            // Every answer leaves at once: with Nagle's algorithm a frame sent
            // right after another waits for the client's (delayed) ACK.
            int noDelay = 1;
            ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
            onAccept_(
                std::make_shared<Connection>(loop_, c, std::string(text) + ":" + std::to_string(ntohs(peer.sin_port))));
        }
    });
}

Listener::~Listener() {
    if (watch_) loop_.unwatchFd(watch_);
    if (fd_ >= 0) ::close(fd_);
}

// ------------------------------------------------------------------ frames

Bytes buildFrame(int cmd, const Bytes& body, bool compress) {
    // The client reads the total length as a signed 16-bit number: a body
    // that would not fit goes deflated, flagged as such.
    compress = compress || body.size() + 5 > kMaxFrameBytes;
    // The 5 counts the header: two bytes of command, two of length, one flag.
    Bytes payload = compress ? platform::Zlib::deflate(body) : body;
    // Deflating may not be enough; such a body throws instead of going out with a wrong length.
    if (payload.size() + 5 > kMaxFrameBytes)
        throw platform::RangeError("frame " + std::to_string(cmd) + ": a body of " + std::to_string(body.size()) +
                                   " bytes deflates to " + std::to_string(payload.size()) +
                                   ", too large for the 16-bit length");
    platform::ByteArray out;
    out.setEndian(platform::Endian::Little);
    out.writeShort(cmd);
    // The length covers the header as well: a payload of 3 bytes is announced as 8.
    out.writeShort(static_cast<std::int32_t>(payload.size() + 5));
    out.writeByte(compress ? 1 : 0);
    out.writeBytes(payload);
    return out.bytes();
}

namespace {

std::string expandMarkers(const std::string& text, const std::function<std::string(std::string_view)>& vars) {
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a $ directly before a { opens a marker. In "a${x}b" the $ is at 1 and the } at 4,
        // so the name is the one character from 3. The inserted text is not searched for markers
        // again, and without vars a marker is simply removed.
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            const std::size_t end = text.find('}', i);
            if (end == std::string::npos) throw platform::FormatError("unterminated ${ in a string field");
            if (vars) expanded += vars(std::string_view(text).substr(i + 2, end - i - 2));
            i = end;
        } else {
            expanded += text[i];
        }
    }
    return expanded;
}

// A record description with the ${name} markers of its texts replaced.
platform::JsonValue expandAll(const platform::JsonValue& v, const std::function<std::string(std::string_view)>& vars) {
    if (v.is_string()) return expandMarkers(v.get<std::string>(), vars);
    if (!v.is_object() && !v.is_array()) return v;
    // Works on a copy and goes down through lists and objects; keys, numbers and flags stay as
    // they are.
    platform::JsonValue out = v;
    for (auto& child : out) child = expandAll(child, vars);
    return out;
}

}  // namespace

// The fields are written in list order with no names or types, so the order alone tells the reader
// what each byte is.
Bytes buildBody(const platform::JsonValue& fields, const std::function<std::string(std::string_view)>& vars) {
    if (!fields.is_array()) throw platform::FormatError("fields must be an array");
    platform::ByteArray out;
    out.setEndian(platform::Endian::Little);
    for (const auto& f : fields) {
        if (!f.is_object() || f.size() != 1) throw platform::FormatError("a field is one {type: value} pair");
        const std::string& type = f.begin().key();
        const auto& v = f.begin().value();
        if (type == "int32")
            out.writeInt(whole<std::int32_t>(v, type));
        else if (type == "uint32")
            out.writeUnsignedInt(whole<std::uint32_t>(v, type));
        else if (type == "int16")
            out.writeShort(whole<std::int32_t>(v, type));
        else if (type == "int8")
            out.writeByte(whole<std::int32_t>(v, type));
        else if (type == "float")
            out.writeFloat(number(v, type));
        else if (type == "bool") {
            if (!v.is_boolean()) throw platform::FormatError("field bool needs true or false");
            out.writeBoolean(v.get<bool>());
        } else if (type == "string") {
            if (!v.is_string()) throw platform::FormatError("field string needs a text");
            out.writeString(expandMarkers(v.get<std::string>(), vars));
        } else if (type == "item") {
            recordbuilder::writeItem(out, expandAll(v, vars));
        } else if (type == "fighter") {
            recordbuilder::writeFighter(out, expandAll(v, vars));
        } else if (type == "teamSlot") {
            recordbuilder::writeTeamSlot(out, expandAll(v, vars));
        } else if (type == "player") {
            recordbuilder::writePlayer(out, expandAll(v, vars));
        } else if (type == "bytes") {
            if (!v.is_array()) throw platform::FormatError("field bytes needs an array");
            for (const auto& b : v) out.writeByte(whole<std::int32_t>(b));
        } else {
            throw platform::FormatError("unknown field type " + type);
        }
    }
    return out.bytes();
}

std::int32_t BodyReader::i32() {
    // The sizes are unsigned: with pos_ past the end the subtraction wraps to a huge number, which
    // the second test catches.
    if (bytes_.size() - pos_ < 4 || pos_ > bytes_.size()) throw platform::RangeError("body too short for an int32");
    std::uint32_t v = 0;
    // Goes from the last byte to the first, as the lowest comes first in the body: 01 02 00 00
    // gives 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 4;
    return static_cast<std::int32_t>(v);
}

std::int16_t BodyReader::i16() {
    if (pos_ > bytes_.size() || bytes_.size() - pos_ < 2) throw platform::RangeError("body too short for an int16");
    const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(v);
}

std::int8_t BodyReader::i8() {
    if (pos_ >= bytes_.size()) throw platform::RangeError("body too short for an int8");
    return static_cast<std::int8_t>(bytes_[pos_++]);
}

std::string BodyReader::str() {
    const std::int32_t n = i32();
    // The count is in bytes and is checked before any are copied. The sign test comes first, as a
    // negative count would turn into a huge size.
    if (n < 0 || static_cast<std::size_t>(n) > bytes_.size() - pos_)
        throw platform::RangeError("string count " + std::to_string(n) + " beyond the body");
    std::string s(bytes_.begin() + static_cast<long>(pos_), bytes_.begin() + static_cast<long>(pos_) + n);
    pos_ += static_cast<std::size_t>(n);
    return s;
}

}  // namespace devserver
