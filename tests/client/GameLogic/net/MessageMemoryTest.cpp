// What one small hostile frame can make the client allocate: every frame here
// is a few kilobytes on the wire and once took hundreds of megabytes or more
// to read. Each must be dropped with its warning, nothing of it stored, and
// the process's peak memory must stay within a few megabytes of where it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/GameLogic/net/MessageRouter.h"
#include "client/GameLogic/net/SocketHolder.h"
#include "client/GameLogic/net/SocketImpl.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/NetEvents.h"
#include "tests/client/GameLogic/net/LoopbackPeer.h"
#include "tests/support/net/RawBody.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameLogic::SocketEvent;
using GameLogic::SocketImpl;
template <std::int32_t Id>
using Body = testing_support::RawBody<Id>;

// The peak resident size of this process in KiB, and its reset (Linux:
// writing 5 to clear_refs starts the peak again from the current size).
long peakKiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
bool resetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

platform::ByteArray littleEndian() {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    return b;
}

Bytes bytesOf(const platform::ByteArray& b) { return Bytes(b.data(), b.data() + b.length()); }

// A battle record of one round with one action of `hits` hits without items.
Bytes recordOfHits(int hits) {
    auto b = littleEndian();
    for (int v : {1, static_cast<int>(battle::proto::ROUND), 0, 1}) b.writeInt(v);
    b.writeBoolean(true);
    b.writeInt(0);
    b.writeBoolean(true);
    for (int i = 0; i < 4; ++i) b.writeInt(0);
    for (int i = 0; i < 3; ++i) b.writeBoolean(false);
    b.writeInt(hits);
    for (int i = 0; i < hits; ++i) b.writeInt(0);
    b.writeBoolean(false);
    b.writeInt(0);
    b.writeInt(0);
    return bytesOf(b);
}

// A battle record of a change of fighters followed by `events` events
// without a body, each of which would become an entry.
Bytes recordOfEvents(int events) {
    auto b = littleEndian();
    b.writeInt(events + 1);
    b.writeInt(battle::proto::CHANGE);
    for (int i = 0; i < 2; ++i) {
        b.writeInt(1);
        b.writeInt(0);
        b.writeBoolean(false);
    }
    for (int i = 0; i < events; ++i) b.writeInt(4);
    return bytesOf(b);
}

// A campaign chapter list of `n` chapters (5 bytes each).
Bytes chapters(int n) {
    auto b = littleEndian();
    b.writeInt(n);
    for (int i = 0; i < n; ++i) {
        b.writeInt(1);
        b.writeBoolean(false);
    }
    return bytesOf(b);
}

// A chapter's stage list of `n` stages without drops.
Bytes stages(int n) {
    auto b = littleEndian();
    b.writeInt(1);
    b.writeInt(0);
    b.writeInt(n);
    for (int i = 0; i < n; ++i) {
        b.writeInt(101);
        b.writeBoolean(true);
        for (int k = 0; k < 9; ++k) b.writeInt(0);
    }
    b.writeBoolean(false);
    return bytesOf(b);
}

// A star prize list of `n` prizes with empty reward lists (12 bytes each).
Bytes starPrizes(int n) {
    auto b = littleEndian();
    b.writeInt(0);
    b.writeInt(n);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) b.writeInt(0);
    return bytesOf(b);
}

class MessageMemoryTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    nettest::LoopbackPeer peer;
    SocketImpl socket{false, loop};
    // The game connection's router, with its budget of 4 MiB a message.
    GameLogic::MessageRouter router{[this]() -> SocketImpl& { return socket; }};
    std::size_t arrived = 0;
    std::vector<std::string> stored;
    std::vector<std::string> warnings;

    void SetUp() override {
        // As the game connection is set up for a run.
        socket.setMaxInflatedBody(GameLogic::FrameReader::DEFAULT_MAX_INFLATED_BODY);
        socket.setMaxInflatedBodyFor(GameLogic::SocketHolder::BATTLE_RECORD_CMD, std::size_t{4} << 20);
        socket.connect("127.0.0.1", peer.port());
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(nettest::pump(loop, [&] { return socket.connected(); }));
        socket.tcp().addEventListener(platform::TcpSocket::SOCKET_DATA, [this](platform::Event& e) {
            arrived += static_cast<platform::ProgressEvent&>(e).bytesLoaded();
        });
        // The readers of the three kinds, storing what they read.
        listen<GameLogic::SocketHolder::BATTLE_RECORD_CMD>("record", [](platform::ByteArray& body) {
            platform::DecodeBudget budget(std::size_t{16} << 20);  // the flow's record budget
            platform::DecodeBudget::Scope in(budget);
            battle::proto::ReadContext ctx;
            const auto read = battle::proto::readBattleRecord(body, ctx);
            if (!read.ok()) platform::logWarning("battle: " + read.error);
            return read.ok();
        });
        listen<GameLogic::MysticalCampaignInfoSrvPtl::COMMAND_ID>("chapters", [](platform::ByteArray& body) {
            return !GameLogic::MysticalCampaignInfoSrvPtl(body).chapters->empty();
        });
        listen<GameLogic::ReturnMysticalDupInfoPtl::COMMAND_ID>("stages", [](platform::ByteArray& body) {
            return GameLogic::ReturnMysticalDupInfoPtl(body).difficult != nullptr;
        });
        listen<GameLogic::ReturnStarPrizeInfoSrvPtl::COMMAND_ID>("star prizes", [](platform::ByteArray& body) {
            return !GameLogic::ReturnStarPrizeInfoSrvPtl(body).prizes.empty();
        });
        platform::setLogSink([this](platform::LogLevel level, std::string_view m) {
            if (level >= platform::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override { platform::setLogSink({}); }

    // The readers read the body in their entry, under the router's budget.
    template <std::int32_t Id>
    void listen(std::string name, std::function<bool(platform::ByteArray&)> read) {
        static const basic::FeatureModule readers{"readers", {}, {}, nullptr, {basic::reads<Body<Id>>()}};
        router.listen<Body<Id>>(
            readers, {platform::ListenerKey(this, static_cast<std::uintptr_t>(Id)), [this, name, read](Body<Id>& m) {
                          if (m.body.length() && read(m.body)) stored.push_back(name);
                      }});
    }
    void deliver(const Bytes& frame) {
        const std::size_t total = arrived + frame.size();
        peer.send(frame);
        ASSERT_TRUE(nettest::pump(loop, [&] { return arrived >= total || !socket.connected(); }));
    }
};

}  // namespace

TEST_F(MessageMemoryTest, SmallFramesThatWouldTakeGigabytesAreDroppedWithinAFewMegabytes) {
    struct Case {
        const char* name;
        int cmd;
        Bytes plain;
        const char* why;
    };
    const int record = GameLogic::SocketHolder::BATTLE_RECORD_CMD;
    const int chapterList = GameLogic::MysticalCampaignInfoSrvPtl::COMMAND_ID;
    const int stageList = GameLogic::ReturnMysticalDupInfoPtl::COMMAND_ID;
    // `why` is null where the drop is counted with an earlier line of the
    // same kind (a repeated drop leaves no new line).
    std::vector<Case> cases;
    // Within the inflate cap, past what their readers may allocate.
    cases.push_back({"200,000 chapters", chapterList, chapters(200000), "memory budget"});
    cases.push_back({"400,000 hits without items", record, recordOfHits(400000), "memory budget"});
    cases.push_back({"400,000 bodiless events", record, recordOfEvents(400000), "memory budget"});
    // 1 MiB of prizes, each holding a reward list of its own (once 22 MB).
    cases.push_back(
        {"87,000 star prizes", GameLogic::ReturnStarPrizeInfoSrvPtl::COMMAND_ID, starPrizes(87000), "memory budget"});
    // The four frames as they were found: past the inflate cap of their kind.
    cases.push_back({"4 million hits without items", record, recordOfHits(4000000), "inflates past"});
    cases.push_back({"4 million bodiless events", record, recordOfEvents(4000000), nullptr});
    cases.push_back({"3.3 million chapters", chapterList, chapters(3300000), nullptr});
    cases.push_back({"a stage list of 10 MB", stageList, stages(250000), "inflates past"});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes z = platform::Zlib::deflate(c.plain);
        ASSERT_LT(z.size(), 32000u) << "one frame";
        const Bytes frame = nettest::inFrame(c.cmd, z, 1);
        c.plain = {};
        c.plain.shrink_to_fit();
        warnings.clear();
        const bool measured = resetPeak();
        const long before = peakKiB();
        deliver(frame);
        const long grown = peakKiB() - before;
        EXPECT_TRUE(stored.empty());
        if (c.why) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        // At most the kind's inflate cap (4 MiB for the record) and its
        // growth steps, with the sanitizer's redzones and quarantine on top.
        if (measured) {
            EXPECT_LT(grown, 16 * 1024) << "KiB";
        }
        EXPECT_TRUE(socket.connected());
    }
}
