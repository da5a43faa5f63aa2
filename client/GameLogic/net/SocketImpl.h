#pragma once
// SocketImpl: the framed socket of the game server (and of the server list).
//
// It writes request frames, cuts the incoming byte stream into frames and hands
// each frame to the listeners of its command id (event "cmd_" + id), all on the
// event loop's one thread. Connection changes of the TCP socket are re-raised
// as SocketEvent (CONNECT, CLOSE, ERROR, OUTPUT_PROGRESS; REQUEST when an
// attempt starts).
//
// Frames are cut by a FrameReader: complete frames of one arrival are
// dispatched in order within the same pass; partial frames wait in the TCP
// socket's receive buffer. The listeners of one frame share one body buffer,
// each reading on from where the previous one stopped. The reader's state
// starts afresh at every connect and close. Bad input never reaches further
// than one frame:
//   * a header whose total length is below 5 is a malformed stream: the
//     connection is dropped and ERROR raised (the I/O-error path);
//   * a flagged body that fails to inflate, or inflates beyond the inflate
//     cap (maxInflatedBody), is dropped; reading goes on at the next header;
//   * a frame's listener is the connection's router (MessageRouter), which
//     reads the body and drops a faulty message; the next frame is read as
//     usual.
// While a request waits for its answer, the socket keeps the loop's marker of
// I/O under way (EventLoop::PendingIo): a headless run on virtual time that
// waits for real I/O (app.virtualTimeIoWaitMs) does not move its clock past
// an answer still on its way. The marker goes with the next frame that
// arrives or the end of the connection, and after that same bound of real
// time at the latest, as some requests get no answer at all.
// Every fault leaves a warning: a close by the server, an I/O error or
// refused connection (with the system's reason), and each dropped frame with
// its command id and why (repeats of one cause are counted, not each logged).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/GameLogic/net/FrameReader.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/GameLogic/net/SocketHeadInfo.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"

namespace GameLogic {

class SocketImpl : public platform::EventDispatcher {
public:
    // Bodies of this size or more cannot be framed (16-bit length field).
    static constexpr std::size_t MAX_OUT_BODY = 65532;

    using CmdListener = std::function<void(SocketEvent&)>;

    // Uses the loop installed on this thread.
    explicit SocketImpl(bool debugTrace);
    SocketImpl(bool debugTrace, platform::EventLoop& loop);
    ~SocketImpl() override;

    // Starts a connection attempt (dropping a connection or attempt in
    // progress), raises REQUEST and subscribes to incoming data.
    void connect(std::string_view host, int port);
    // Unsubscribes from incoming data, closes the connection (or abandons the
    // attempt); host becomes "" and port -1. Raises no event.
    void close();
    bool connected() const { return tcp_->connected(); }
    const std::string& host() const { return host_; }
    int port() const { return port_; }

    // Writes one frame (header for the body's length, then the body), flushes
    // and empties `body`. Raises SocketDebugEvent SEND. A body too large to be
    // framed is dropped with an error line (and emptied too).
    void sendData(std::int32_t cmdID, platform::ByteArray& body);

    // Listeners of a command id (the router's, one per id). The same key added
    // twice for one id is one listener; listeners of an id run in the order
    // they were added.
    void addCmdListener(std::int32_t cmdID, const platform::ListenerKey& key, CmdListener listener);
    template <class C>
    void addCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        addCmdListener(cmdID, platform::ListenerKey(static_cast<const C*>(object), method),
                       [object, method](SocketEvent& e) { (object->*method)(e); });
    }
    void removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key);
    template <class C>
    void removeCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        removeCmdListener(cmdID, platform::ListenerKey(static_cast<const C*>(object), method));
    }
    bool hasCmdListener(std::int32_t cmdID) const { return hasEventListener(SocketEvent::cmdType(cmdID)); }
    // Raises "cmd_" + id with that header and body.
    void dispatchCmd(std::int32_t cmdID, std::optional<SocketHeadInfo> headInfo,
                     std::shared_ptr<platform::ByteArray> data);

    // Subscribes again to the TCP socket's notifications (after destroy).
    void addSocketListener();
    // Unsubscribes from the TCP socket's notifications; the connection and the
    // incoming-data subscription stay (close ends those).
    void destroy();

    // The cap on an inflated body (setting
    // "server.maxInflatedBytes"), and the larger cap of a kind that needs it.
    std::size_t maxInflatedBody() const { return reader_.maxInflatedBody(); }
    void setMaxInflatedBody(std::size_t bytes) { reader_.setMaxInflatedBody(bytes); }
    void setMaxInflatedBodyFor(std::int32_t cmdID, std::size_t bytes) { reader_.setMaxInflatedBodyFor(cmdID, bytes); }
    std::size_t maxInflatedBodyFor(std::int32_t cmdID) const { return reader_.maxInflatedBodyFor(cmdID); }

    // For tests and diagnostics: whether the reader waits for a header.
    bool waitingForHeader() const { return reader_.waitingForHeader(); }
    platform::TcpSocket& tcp() { return *tcp_; }
    // Whether a request sent waits for its answer (see above).
    bool awaitingAnswer() const { return awaiting_ && awaiting_->active(); }

private:
    void onTcpConnect(platform::Event& e);
    void onTcpClose(platform::Event& e);
    void onTcpIoError(platform::Event& e);
    void onTcpOutputProgress(platform::Event& e);
    void onSocketData(platform::Event& e);

    void subscribeData(bool on);
    void resetReader();
    // Dispatches one frame and its debug record; false when the socket object
    // was destroyed by a listener.
    bool deliver(const SocketHeadInfo& head, std::shared_ptr<platform::ByteArray> body);
    void dropMalformedStream(std::string_view why);
    void logDroppedMessage(std::int32_t cmdID, std::string_view why) const;
    void trace(std::string_view text) const;
    std::string endpoint() const;

    bool debug_;
    platform::EventLoop& loop_;
    std::unique_ptr<platform::TcpSocket> tcp_;
    std::optional<platform::EventLoop::PendingIo> awaiting_;
    std::string host_;
    int port_ = -1;
    bool dataSubscribed_ = false;

    FrameReader reader_;

    platform::LifeGuard alive_;
};

}  // namespace GameLogic
