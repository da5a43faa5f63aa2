// The framed game socket over a real loopback connection: frame cutting,
// inflation, malformed input, shared body buffers and the request writer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/GameLogic/net/SocketImpl.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/NetEvents.h"
#include "tests/client/GameLogic/net/LoopbackPeer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameLogic::SocketDebugEvent;
using GameLogic::SocketEvent;
using GameLogic::SocketImpl;
using nettest::concat;
using nettest::inFrame;

// body has no value when the event came without data, as for a frame with an empty body, which
// keeps it apart from a buffer that is present. The defaulted comparison lets whole lists be
// compared at once.
struct Received {
    int id;
    std::optional<Bytes> body;
    bool operator==(const Received&) const = default;
};

// The socket is declared after the loop and the peer, so it is destroyed while both still exist.
// Raw bytes, DATA events and frames are recorded at different stages, so a test can tell a frame
// that was read from one that reached a listener.
class SocketImplTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    nettest::LoopbackPeer peer;
    SocketImpl socket{false, loop};
    std::vector<Received> frames;
    std::vector<int> dataRecords;
    int errors = 0;
    std::size_t arrived = 0;

    void SetUp() override {
        socket.addEventListener(SocketDebugEvent::DATA, [this](platform::Event& e) {
            dataRecords.push_back(static_cast<SocketDebugEvent&>(e).dataLength);
        });
        socket.addEventListener(SocketEvent::ERROR, [this](platform::Event&) { ++errors; });
        connect();
    }

    // Also called by tests after a connection has ended, to attach the byte counter to the TCP
    // socket now in use. A failed ASSERT returns from this helper alone, not from the test that
    // called it.
    void connect() {
        socket.connect("127.0.0.1", peer.port());
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(nettest::pump(loop, [&] { return socket.connected(); }));
        socket.tcp().addEventListener(platform::TcpSocket::SOCKET_DATA, [this](platform::Event& e) {
            arrived += static_cast<platform::ProgressEvent&>(e).bytesLoaded();
        });
    }

    void listen(int id) {
        // The key is this fixture plus the id, so listening again for the same id, as the table
        // test does for each row, is held once.
        socket.addCmdListener(id, platform::ListenerKey(this, static_cast<std::uintptr_t>(id)),
                              [this, id](SocketEvent& e) {
                                  std::optional<Bytes> body;
                                  if (e.data) body = Bytes(e.data->remaining().begin(), e.data->remaining().end());
                                  frames.push_back({id, body});
                              });
    }

    // Sends each chunk as its own arrival and waits until the client read it.
    void deliver(const std::vector<Bytes>& chunks) {
        // The target runs on from the bytes counted so far. Waiting for it after a chunk keeps the
        // arrivals apart; a closed connection ends the wait too, as the remaining bytes may then
        // not be counted.
        std::size_t total = arrived;
        for (const auto& c : chunks) {
            peer.send(c);
            total += c.size();
            ASSERT_TRUE(nettest::pump(loop, [&] { return arrived >= total || !socket.connected(); }));
        }
    }
};

Bytes zlib(const Bytes& plain) { return platform::Zlib::deflate(plain); }

// Collects the warnings logged while it lives.
struct WarningLog {
    std::vector<std::string> lines;
    // The sink is global and captures this object, so two logs must not overlap, and the
    // destructor has to clear the sink before lines is gone. The text is copied because the sink
    // gets a view.
    WarningLog() {
        platform::setLogSink([this](platform::LogLevel level, std::string_view m) {
            if (level >= platform::LogLevel::Warning) lines.emplace_back(m);
        });
    }
    ~WarningLog() { platform::setLogSink({}); }
    bool has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

struct Case {
    const char* name;
    std::vector<Bytes> chunks;
    std::vector<Received> expected;
    // Body lengths from the DATA events, counted after inflation. A frame without a listener has
    // an entry here but none in expected; a frame dropped in inflation has neither.
    std::vector<int> dataRecords;
    int errors = 0;
};

TEST_F(SocketImplTest, CutsTheStreamIntoFrames) {
    const Bytes a = inFrame(4352, {1, 2, 3});
    const Bytes b = inFrame(4401, {9});
    const Bytes c = inFrame(4352, {7, 7, 7, 7});
    const Bytes big(1500, 0x41);
    const Bytes bigZ = zlib(big);
    // Exactly at the cap and, with huge, one byte past it. A run of one value compresses strongly,
    // which lets bodies of this size fit a frame whose length field has 16 bits.
    const Bytes large(GameLogic::FrameReader::DEFAULT_MAX_INFLATED_BODY, 0x42);
    const Bytes largeZ = zlib(large);
    const Bytes huge(GameLogic::FrameReader::DEFAULT_MAX_INFLATED_BODY + 1, 0);
    const Bytes hugeZ = zlib(huge);
    const Bytes garbage = {0x78, 0x9c, 0xff, 0xff, 0x00};

    // In the second row a takes 8 bytes and b 6, so the first arrival has 17 bytes with three of
    // c's header. The second arrival completes that five-byte header and brings one body byte, and
    // the third brings the other three. Of the flags tried, 1 alone means compressed; 0, 2 and -1
    // pass the bytes on unchanged.
    const std::vector<Case> cases = {
        {"empty body", {inFrame(4352, {})}, {{4352, std::nullopt}}, {0}},
        {"two frames and three header bytes, rest in pieces",
         {concat({a, b, Bytes(c.begin(), c.begin() + 3)}), Bytes(c.begin() + 3, c.begin() + 6),
          Bytes(c.begin() + 6, c.end())},
         {{4352, Bytes{1, 2, 3}}, {4401, Bytes{9}}, {4352, Bytes{7, 7, 7, 7}}},
         {3, 1, 4}},
        {"header now, body later",
         {Bytes(a.begin(), a.begin() + 5), Bytes(a.begin() + 5, a.end())},
         {{4352, Bytes{1, 2, 3}}},
         {3}},
        {"flag 1 inflates", {inFrame(4352, bigZ, 1)}, {{4352, big}}, {1500}},
        {"a body inflating to exactly the default cap",
         {inFrame(4352, largeZ, 1)},
         {{4352, large}},
         {static_cast<int>(large.size())}},
        {"flag 0 as is", {inFrame(4352, bigZ, 0)}, {{4352, bigZ}}, {static_cast<int>(bigZ.size())}},
        {"flag 2 as is", {inFrame(4352, bigZ, 2)}, {{4352, bigZ}}, {static_cast<int>(bigZ.size())}},
        {"flag -1 as is", {inFrame(4352, bigZ, -1)}, {{4352, bigZ}}, {static_cast<int>(bigZ.size())}},
        {"id without listeners is consumed", {concat({inFrame(5555, {1, 2}), a})}, {{4352, Bytes{1, 2, 3}}}, {2, 3}},
        {"body that fails to inflate is dropped",
         {concat({inFrame(4352, garbage, 1), a})},
         {{4352, Bytes{1, 2, 3}}},
         {3}},
        {"body inflating beyond the cap is dropped",
         {concat({inFrame(4352, hugeZ, 1), a})},
         {{4352, Bytes{1, 2, 3}}},
         {3}},
    };
    // The rows share one connection, so a row that left bytes behind would spoil the next; hence
    // the check that the reader waits for a header. errors is not reset and must stay 0 through
    // the whole table.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        frames.clear();
        dataRecords.clear();
        listen(4352);
        listen(4401);
        deliver(tc.chunks);
        EXPECT_EQ(frames, tc.expected);
        EXPECT_EQ(dataRecords, tc.dataRecords);
        EXPECT_EQ(errors, tc.errors);
        EXPECT_TRUE(socket.connected());
        EXPECT_TRUE(socket.waitingForHeader());
    }
}

TEST_F(SocketImplTest, TotalLengthBelowFiveDropsTheConnectionAsAnIoError) {
    // The length counts the five header bytes: two of id, two of length and one flag. 4 is the
    // largest value that is too small, and -3 goes out as fd ff; read as unsigned it would be
    // 65533 and the reader would wait for more bytes.
    for (int total : {0, 4, -3}) {
        SCOPED_TRACE(total);
        listen(4352);
        const Bytes bad = {0x00, 0x11, static_cast<std::uint8_t>(total & 0xff),
                           static_cast<std::uint8_t>((total >> 8) & 0xff), 0};
        errors = 0;
        // A good frame follows in the same arrival. It must not be read, since after a bad length
        // nothing tells where the next frame begins.
        deliver({concat({bad, inFrame(4352, {1})})});
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(socket.connected());
        EXPECT_TRUE(frames.empty());
        EXPECT_TRUE(socket.waitingForHeader());
        connect();
    }
}

TEST_F(SocketImplTest, ListenersShareOneBodyBufferInOrderAndDuplicatesAreHeldOnce) {
    std::vector<std::string> seen;
    int first = 0;
    auto one = [&](SocketEvent& e) {
        // Reading moves the shared position from 0 to 4, so the second listener gets the next int,
        // 2. Registration order therefore decides what a listener sees.
        first = e.data->readInt();
        seen.push_back("one");
    };
    socket.addCmdListener(4352, platform::ListenerKey(&first), one);
    socket.addCmdListener(4352, platform::ListenerKey(&first), one);  // same key: held once
    int second = 0;
    socket.addCmdListener(4352, platform::ListenerKey(&second), [&](SocketEvent& e) {
        second = e.data->readInt();
        seen.push_back("two");
    });
    deliver({inFrame(4352, {1, 0, 0, 0, 2, 0, 0, 0})});
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    socket.removeCmdListener(4352, platform::ListenerKey(&first));
    socket.removeCmdListener(4352, platform::ListenerKey(&first));  // absent: nothing
    EXPECT_TRUE(socket.hasCmdListener(4352));
}

TEST_F(SocketImplTest, AListenerThatClosesStopsTheArrivalAndAThrowingOneDoesNotStopTheReader) {
    int after = 0;
    // readInt needs four bytes and the body sent below has one, so this listener throws.
    socket.addCmdListener(4401, platform::ListenerKey(&after), [&](SocketEvent& e) { e.data->readInt(); });  // short
    socket.addCmdListener(4352, platform::ListenerKey(&after), [&](SocketEvent&) { ++after; });
    deliver({concat({inFrame(4401, {1}), inFrame(4352, {1})})});
    EXPECT_EQ(after, 1);  // the short body of 4401 was dropped, 4352 still read

    // Closing from inside a callback must stop the cutting at once: the 4352 frame is already in
    // the same arrival, and after stays 0 because it is not handed out.
    socket.addCmdListener(4500, platform::ListenerKey(this), [&](SocketEvent&) { socket.close(); });
    after = 0;
    deliver({concat({inFrame(4500, {}), inFrame(4352, {1})})});
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(socket.connected());
    EXPECT_EQ(socket.host(), "");
    EXPECT_EQ(socket.port(), -1);
}

TEST_F(SocketImplTest, ANewConnectionStartsWithAFreshReader) {
    listen(4352);
    deliver({Bytes{0x00, 0x11, 0x20, 0x00, 0x00, 1, 2}});  // header of a 27-byte body, 2 bytes of it
    EXPECT_FALSE(socket.waitingForHeader());
    socket.close();
    EXPECT_TRUE(socket.waitingForHeader());
    // If the old reader lived on, it would still want 25 body bytes and would swallow the six-byte
    // frame sent on this new connection.
    connect();
    deliver({inFrame(4352, {5})});
    EXPECT_EQ(frames, (std::vector<Received>{{4352, Bytes{5}}}));
}

TEST_F(SocketImplTest, WritesFramesWithAFourByteHeaderAndEmptiesTheBody) {
    std::vector<std::pair<int, int>> sent;
    socket.addEventListener(SocketDebugEvent::SEND, [&](platform::Event& e) {
        auto& d = static_cast<SocketDebugEvent&>(e);
        sent.emplace_back(d.cmdID, d.dataLength);
    });
    platform::ByteArray body;
    body.writeInt(7);
    body.writeString("ab");
    socket.sendData(4098, body);
    EXPECT_EQ(body.length(), 0u);
    platform::ByteArray none;
    socket.sendData(4111, none);
    // Requests have no flag byte. The first body is 4 bytes for the int, 4 for the string's length
    // and 2 for "ab", ten in all, so the frame length is 14.
    const Bytes expected = {0x02, 0x10, 14, 0, 7, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0x0f, 0x10, 4, 0};
    Bytes got;
    while (got.size() < expected.size()) {
        loop.runOnce(5);
        auto part = peer.receive(200);
        got.insert(got.end(), part.begin(), part.end());
        if (part.empty()) break;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{4098, 10}, {4111, 0}}));

    platform::ByteArray tooLarge;
    // A body of exactly MAX_OUT_BODY bytes is already too large. It is emptied like a sent one,
    // but no SEND event is raised, so sent stays at two.
    tooLarge.setLength(SocketImpl::MAX_OUT_BODY);
    socket.sendData(4098, tooLarge);  // cannot be framed: dropped
    EXPECT_EQ(tooLarge.length(), 0u);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(SocketImplTest, ServerCloseIsRaisedAndClientCloseIsSilent) {
    int closes = 0;
    socket.addEventListener(SocketEvent::CLOSE, [&](platform::Event&) { ++closes; });
    peer.closeConnection();
    ASSERT_TRUE(nettest::pump(loop, [&] { return closes == 1; }));
    connect();
    socket.close();
    // Gives a wrongly raised close event the chance to arrive before the count is compared.
    loop.runOnce(20);
    EXPECT_EQ(closes, 1);
}

// (A body its reader cannot read is the router's to drop: MessageRouterTest.)
TEST_F(SocketImplTest, EveryDroppedFrameLeavesAWarningWithItsIdAndWhy) {
    const Bytes garbage = {0x78, 0x9c, 0xff, 0xff, 0x00};
    socket.setMaxInflatedBody(1000);
    listen(4401);
    WarningLog log;
    // 4352 and 4353 have no listener here, and their bad bodies are still reported. The second
    // inflates to 1001 bytes, one past the cap set above.
    deliver({concat({inFrame(4352, garbage, 1), inFrame(4353, zlib(Bytes(1001, 1)), 1), inFrame(4401, {1, 2})})});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("message 4352 dropped: its body does not inflate"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("message 4353 dropped: its body inflates past 1000 bytes"), std::string::npos)
        << log.lines[1];
    EXPECT_EQ(frames, (std::vector<Received>{{4401, Bytes{1, 2}}})) << "the good frame after them is read";
}

TEST_F(SocketImplTest, AFloodOfBadFramesLeavesAFewCountedLines) {
    const Bytes garbage = {0x78, 0x9c, 0xff, 0xff, 0x00};
    const Bytes one = inFrame(4500, garbage, 1);
    Bytes flood;
    // 120 equal frames in one arrival are enough to pass the count of 100 that one of the lines
    // must carry.
    for (int i = 0; i < 120; ++i) flood.insert(flood.end(), one.begin(), one.end());
    WarningLog log;
    deliver({flood});
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.has("message 4500 dropped: its body does not inflate (zlib"));
    EXPECT_TRUE(log.has("(100 times)"));
}

TEST_F(SocketImplTest, AClosedOrRefusedConnectionIsLogged) {
    WarningLog log;
    peer.closeConnection();
    ASSERT_TRUE(nettest::pump(loop, [&] { return !socket.connected(); }));
    EXPECT_TRUE(log.has("closed the connection")) << ::testing::PrintToString(log.lines);

    // The port comes from a peer that is destroyed at once, so that nothing listens there when the
    // client connects.
    int port = 0;
    {
        nettest::LoopbackPeer closed;
        port = closed.port();
    }
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(nettest::pump(loop, [&] { return errors > 0; }));
    EXPECT_TRUE(log.has("connection failed: Connection refused")) << ::testing::PrintToString(log.lines);
}

}  // namespace

// A run on virtual time that waits for real I/O: a request sent keeps the
// clock from passing its answer, until a frame comes, the connection ends or
// the wait bound ran out (a request that gets no answer).
TEST_F(SocketImplTest, ARequestHoldsVirtualTimeUntilItsAnswerTheEndOrTheBound) {
    struct End {
        const char* name;
        std::function<void()> happen;
    };
    // An entry has to end the wait by the time it returns. No listener is registered for 4099, and
    // the answer still counts; so does a frame that is dropped.
    const std::vector<End> ends = {
        {"the answer", [this] { deliver({inFrame(4099, {1})}); }},
        {"a dropped frame",
         [this] {
             deliver({inFrame(4099, {0x78, 0x9c, 0xff}, 1)});
         }},
        {"the server's close",
         [this] {
             peer.closeConnection();
             ASSERT_TRUE(nettest::pump(loop, [&] { return !socket.connected(); }));
         }},
        {"the client's close", [this] { socket.close(); }},
        {"the bound", [this] { loop.advance(1000); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        if (!socket.connected()) connect();
        // The long bound keeps the other ends from being mistaken for it; the short one lets the
        // last round finish quickly, because there the wait itself must run out.
        loop.setRealIoWait(std::string(end.name) == "the bound" ? 30 : 60000);
        platform::ByteArray body;
        socket.sendData(4098, body);
        EXPECT_TRUE(socket.awaitingAnswer());
        EXPECT_TRUE(loop.realIoPending());
        end.happen();
        EXPECT_FALSE(socket.awaitingAnswer());
        EXPECT_FALSE(loop.realIoPending());
    }
    loop.setRealIoWait(0);
    platform::ByteArray body;
    socket.sendData(4111, body);
    EXPECT_FALSE(socket.awaitingAnswer()) << "a loop on real time waits for nothing";
}

TEST_F(SocketImplTest, ALateAnswerLandsBeforeVirtualTimeMovesOn) {
    loop.setRealIoWait(5000);
    loop.setFramesEnabled(false);
    std::vector<std::string> order;
    socket.addCmdListener(4099, platform::ListenerKey(this, 2),
                          [&](SocketEvent&) { order.push_back("answer at " + std::to_string(int(loop.getTimer()))); });
    loop.setTimeout(1000, [&] { order.push_back("timer at 1000"); });
    platform::ByteArray body;
    socket.sendData(4111, body);
    std::thread server([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a busy server, in real time
        peer.send(inFrame(4099, {1}));
    });
    // Sending left an answer outstanding, so advance waits for real bytes before it lets the timer
    // at 1000 run. Without that hold the timer would come first, as the server sleeps 20 ms of
    // real time.
    loop.advance(2000);
    server.join();
    EXPECT_EQ(order, (std::vector<std::string>{"answer at 0", "timer at 1000"}));
}
