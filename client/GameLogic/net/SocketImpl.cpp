/*
 * Runs one framed connection over a TCP socket and reports what happens on it as events. Outgoing
 * requests get a header and are flushed at once; incoming bytes go through the frame reader, and
 * each complete frame is dispatched under its command id, followed by a debug record. Listeners
 * run synchronously and may close or even destroy this object, so code that continues after a
 * dispatch first checks a watch on alive_. Data events are subscribed to separately from the other
 * TCP events, from connect() until the connection ends.
 */
#include "client/GameLogic/net/SocketImpl.h"

#include <exception>

#include "client/GameLogic/net/SocketHeadInfo.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/net/NetEvents.h"

namespace GameLogic {

SocketImpl::SocketImpl(bool debugTrace) : SocketImpl(debugTrace, platform::EventLoop::current()) {}

SocketImpl::SocketImpl(bool debugTrace, platform::EventLoop& loop)
    : debug_(debugTrace), loop_(loop), tcp_(std::make_unique<platform::TcpSocket>(loop)) {
    addSocketListener();
}

SocketImpl::~SocketImpl() {
    // Revoked first, so that a connect(), deliver() or onSocketData() still on the call stack
    // finds its watch expired and returns without touching members.
    alive_.revoke();
    tcp_->removeEventListenersOf(this);
}

void SocketImpl::trace(std::string_view text) const {
    if (debug_) platform::logInfo(text);
}

std::string SocketImpl::endpoint() const { return "[" + host_ + ", " + std::to_string(port_) + "]"; }

void SocketImpl::addSocketListener() {
    tcp_->addEventListener(platform::TcpSocket::CONNECT, this, &SocketImpl::onTcpConnect);
    tcp_->addEventListener(platform::TcpSocket::CLOSE, this, &SocketImpl::onTcpClose);
    tcp_->addEventListener(platform::TcpSocket::IO_ERROR, this, &SocketImpl::onTcpIoError);
    tcp_->addEventListener(platform::TcpSocket::OUTPUT_PROGRESS, this, &SocketImpl::onTcpOutputProgress);
}

void SocketImpl::destroy() {
    tcp_->removeEventListener(platform::TcpSocket::CONNECT, this, &SocketImpl::onTcpConnect);
    tcp_->removeEventListener(platform::TcpSocket::CLOSE, this, &SocketImpl::onTcpClose);
    tcp_->removeEventListener(platform::TcpSocket::IO_ERROR, this, &SocketImpl::onTcpIoError);
    tcp_->removeEventListener(platform::TcpSocket::OUTPUT_PROGRESS, this, &SocketImpl::onTcpOutputProgress);
}

void SocketImpl::subscribeData(bool on) {
    // Repeated calls with the same value do nothing, so every path that ends a connection can
    // unsubscribe without knowing whether another already did.
    if (on == dataSubscribed_) return;
    dataSubscribed_ = on;
    if (on)
        tcp_->addEventListener(platform::TcpSocket::SOCKET_DATA, this, &SocketImpl::onSocketData);
    else
        tcp_->removeEventListener(platform::TcpSocket::SOCKET_DATA, this, &SocketImpl::onSocketData);
}

// Every path that starts or ends a connection resets the reader; none of
// them leaves an answer owed.
void SocketImpl::resetReader() {
    reader_.reset();
    awaiting_.reset();
}

void SocketImpl::connect(std::string_view host, int port) {
    resetReader();
    host_ = std::string(host);
    port_ = port;
    tcp_->connect(host, port);
    SocketEvent request(
        std::string(SocketEvent::REQUEST), std::nullopt,
        std::make_shared<platform::ByteArray>(platform::ByteArray::fromString(host_ + ":" + std::to_string(port))));
    // A listener of the request event may destroy this object; the watch is a local, so it can
    // still be asked afterwards.
    auto alive = alive_.watch();
    dispatchEvent(request);
    if (alive.expired()) return;
    subscribeData(true);
}

void SocketImpl::close() {
    subscribeData(false);
    tcp_->close();
    resetReader();
    // Only a deliberate close forgets the endpoint. After a server close or an error, host and
    // port stay as they were.
    host_.clear();
    port_ = -1;
}

void SocketImpl::sendData(std::int32_t cmdID, platform::ByteArray& body) {
    const std::size_t length = body.length();
    // A body too long for the header's 16-bit length field is refused before a byte is written, so
    // the stream stays in step. It is emptied like a sent one.
    if (length >= MAX_OUT_BODY) {
        platform::logError("socket: request " + std::to_string(cmdID) + " with a body of " + std::to_string(length) +
                           " bytes cannot be framed; dropped");
        body.clear();
        return;
    }
    platform::ByteArray header = SocketHeadInfo::createData(cmdID, static_cast<std::int32_t>(length));
    tcp_->writeBytes(header.span());
    if (length > 0) tcp_->writeBytes(body.span());
    tcp_->flush();
    // With a positive wait, each request starts a fresh one in place of the last, so at most one
    // is held. The next complete or dropped frame, or a reader reset, ends it.
    if (loop_.realIoWait() > 0) {
        awaiting_.reset();
        awaiting_.emplace(loop_, loop_.realIoWait());
    }
    header.clear();
    body.clear();
    trace(" >>Socket[cmdID:0x" + SocketHeadInfo::hexId(cmdID) + "][data length:" + std::to_string(length) + "]");
    SocketDebugEvent debug(std::string(SocketDebugEvent::SEND), cmdID, static_cast<std::int32_t>(length));
    dispatchEvent(debug);
}

void SocketImpl::addCmdListener(std::int32_t cmdID, const platform::ListenerKey& key, CmdListener listener) {
    // An event of another class under the same type name is ignored.
    addEventListener(SocketEvent::cmdType(cmdID), key, [fn = std::move(listener)](platform::Event& e) {
        if (auto* s = dynamic_cast<SocketEvent*>(&e)) fn(*s);
    });
}

void SocketImpl::removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key) {
    removeEventListener(SocketEvent::cmdType(cmdID), key);
}

void SocketImpl::dispatchCmd(std::int32_t cmdID, std::optional<SocketHeadInfo> headInfo,
                             std::shared_ptr<platform::ByteArray> data) {
    SocketEvent event(SocketEvent::cmdType(cmdID), headInfo, std::move(data));
    dispatchEvent(event);
}

// ------------------------------------------------------------------ events

void SocketImpl::onTcpConnect(platform::Event&) {
    trace("SOCKET连接成功：" + endpoint());
    SocketEvent e{std::string(SocketEvent::CONNECT)};
    dispatchEvent(e);
}

void SocketImpl::onTcpClose(platform::Event&) {
    trace("SOCKET连接关闭：" + endpoint());
    platform::logWarning("socket: the server " + endpoint() + " closed the connection");
    // Cleanup comes before the dispatch because a listener may call connect() at once; done
    // afterwards, it would remove the new connection's data subscription and reset its reader.
    subscribeData(false);
    resetReader();
    SocketEvent e{std::string(SocketEvent::CLOSE)};
    dispatchEvent(e);
}

void SocketImpl::onTcpIoError(platform::Event& event) {
    trace("SOCKET连接IOError：" + endpoint());
    const auto* io = dynamic_cast<const platform::IoErrorEvent*>(&event);
    platform::logWarning("socket: " + endpoint() + " " + (io ? io->text() : std::string("I/O error")));
    subscribeData(false);
    resetReader();
    SocketEvent e{std::string(SocketEvent::ERROR)};
    dispatchEvent(e);
}

void SocketImpl::onTcpOutputProgress(platform::Event&) {
    trace("所有数据已写入网络层，可以安全关闭了！");
    SocketEvent e{std::string(SocketEvent::OUTPUT_PROGRESS)};
    dispatchEvent(e);
}

// ------------------------------------------------------------------ reader

void SocketImpl::dropMalformedStream(std::string_view why) {
    // Unlike a single dropped message, this ends the connection. Listeners get the same ERROR
    // event as for an I/O error, so they need one failure path for both.
    platform::logWarning(std::string("socket: malformed stream from the server (") + std::string(why) +
                         "); connection dropped");
    trace("请检查网络连接");
    subscribeData(false);
    tcp_->close();
    resetReader();
    SocketEvent e{std::string(SocketEvent::ERROR)};
    dispatchEvent(e);
}

bool SocketImpl::deliver(const SocketHeadInfo& head, std::shared_ptr<platform::ByteArray> body) {
    auto alive = alive_.watch();
    // Taken before the dispatch, since the listeners share this buffer and could change its
    // length.
    const std::int32_t length = body ? static_cast<std::int32_t>(body->length()) : 0;
    // A frame nobody listens for is not dispatched under its id, but still yields the debug record
    // below.
    if (hasCmdListener(head.cmdID)) dispatchCmd(head.cmdID, head, body);
    if (alive.expired()) return false;
    trace("<<Socket[cmdID:0x" + SocketHeadInfo::hexId(head.cmdID) + "][data length:" + std::to_string(length) + "]");
    SocketDebugEvent debug(std::string(SocketDebugEvent::DATA), head.cmdID, length);
    dispatchEvent(debug);
    return !alive.expired();
}

namespace {

// The TCP socket's receive buffer as the frame reader's input.
class TcpFrameInput : public FrameInput {
public:
    explicit TcpFrameInput(platform::TcpSocket& tcp) : tcp_(tcp) {}
    std::size_t available() const override { return tcp_.bytesAvailable(); }
    void read(std::span<std::uint8_t> dest) override { tcp_.readBytes(dest); }

private:
    platform::TcpSocket& tcp_;
};

}  // namespace

void SocketImpl::logDroppedMessage(std::int32_t cmdID, std::string_view why) const {
    const std::string id = std::to_string(cmdID);
    // The key contains the id, so repeats are counted per message: id 12 uses "socket drop 12".
    platform::logRepeated(platform::LogLevel::Warning, "socket drop " + id,
                          "socket: message " + id + " dropped: " + std::string(why));
}

void SocketImpl::onSocketData(platform::Event&) {
    trace("收到协议。。。。");
    auto alive = alive_.watch();
    TcpFrameInput input(*tcp_);
    // One data event can bring several frames, or part of one. The loop goes on until the input is
    // used up or the reader needs more; reader_ is a member, so its state lasts until the next
    // event.
    while (tcp_->bytesAvailable() > 0) {
        FrameReader::Result r = reader_.next(input);
        switch (r.step) {
        case FrameReader::Step::NeedMore: return;
        case FrameReader::Step::Malformed: dropMalformedStream(r.why); return;
        case FrameReader::Step::Dropped:
            // A dropped message still counts as the server's answer. Only that message is lost,
            // and reading goes on with the next frame.
            awaiting_.reset();
            trace("请检查网络连接");
            logDroppedMessage(r.head.cmdID, r.why);
            continue;
        case FrameReader::Step::Frame:
            // Before the listeners, which may send the next request.
            awaiting_.reset();
            // The order matters: deliver() returns false when a listener destroyed this object,
            // and the short circuit then keeps connected() from running on it. A listener that
            // merely closed the connection stops the loop through connected().
            if (!deliver(r.head, std::move(r.body)) || !connected()) return;
            if (alive.expired()) return;
            continue;
        }
    }
}

}  // namespace GameLogic
