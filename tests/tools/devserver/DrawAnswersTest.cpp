// The stand-in's card-draw hall and rotating shops: the shop requests' reading
// (fields in order, a body cut short refused), the prices it charges
// (friendship points for a friend-point draw, soul points for the hall's
// goods) and what its state file keeps across a restart (the hall's counters,
// the shops' purchases).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "tests/support/TempDir.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/DrawAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

// Builds a request body as little-endian 32-bit ints, followed by one boolean byte only when
// withFlag is set. The separate switch lets a body end without its flag: body({2}) is 4 bytes,
// body({2}, true, true) is 5.
devserver::Bytes body(std::initializer_list<std::int32_t> ints, bool flag = false, bool withFlag = false) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    for (std::int32_t v : ints) b.writeInt(v);
    if (withFlag) b.writeBoolean(flag);
    return b.bytes();
}

// The command id decides the layout: 5055 holds the shop type alone, 5058 adds a boolean and 5056
// adds a slot position.
TEST(DrawAnswers, TheRotatingShopRequestsReadTheirFields) {
    EXPECT_EQ(devserver::readRandomShop(5055, body({3})).type, 3);
    const auto refresh = devserver::readRandomShop(5058, body({2}, true, true));
    EXPECT_EQ(refresh.type, 2);
    EXPECT_TRUE(refresh.useGold);
    const auto buy = devserver::readRandomShop(5056, body({2, 4}));
    EXPECT_EQ(buy.type, 2);
    EXPECT_EQ(buy.pos, 4);
    // Each body ends inside or before a field its command needs: no type at all, a refresh without
    // its flag, a purchase without its position, and two bytes where a four-byte int is due. All
    // must throw rather than yield default values.
    for (auto [cmd, bytes] : std::vector<std::pair<int, devserver::Bytes>>{
             {5055, {}}, {5058, body({2})}, {5056, body({2})}, {5056, {1, 0}}})
        EXPECT_THROW(devserver::readRandomShop(cmd, bytes), platform::FormatError) << cmd;
}

using devserver_test::putInt;
using devserver_test::putStr;

// The balances are tuned to the tests' sums, so changing one shifts the expected results. 450
// friendship points pay two draws at 200 and leave 50; 300 soul points cover 120 and 150; 1000
// gold falls short of 1200; a team score of 200 pays 150 and then lacks 100.
const char* kScenario = R"({"game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "fields": [{"player": {"name": "岚台客", "guid": "g-1", "level": 20, "exp": 0,
              "maxExp": 500, "gold": 1000, "silver": 500, "vigour": 50, "maxVigour": 50, "soul": 300,
              "friendPt": 450, "teamDuplicateScore": 200, "medal": 200}}]}]},
  "draw": {"info": {"freeFriendPtTimes": 1, "goldLeftTime": 600, "friendPointCost": 200,
                    "JinbiGetCard_ONECost": 280, "JinbiGetCard_TENCost": 2680, "totalGoldDarwTime": 3},
           "pool": [{"kind": "expCard", "id": 70002, "stack": 1, "maxStack": 99}],
           "shops": {"2": {"leftTime": 7200, "slots": [
               {"item": {"kind": "material", "id": 7101, "stack": 5, "maxStack": 999}, "sellType": -17, "sellMoney": 120},
               {"item": {"kind": "material", "id": 7102, "stack": 1, "maxStack": 999}, "sellType": -17, "sellMoney": 150},
               {"item": {"kind": "material", "id": 7103, "stack": 1, "maxStack": 999}, "sellType": -3, "sellMoney": 1200}]},
                     "5": {"leftTime": 7200, "slots": [
               {"item": {"kind": "material", "id": 7101, "stack": 3, "maxStack": 999}, "sellType": -3, "sellMoney": 150},
               {"item": {"kind": "material", "id": 7102, "stack": 1, "maxStack": 999}, "sellType": -3, "sellMoney": 100}]},
                     "3": {"leftTime": 10800, "refreshGold": [10, 20], "slots": [
               {"item": {"kind": "material", "id": 7101, "stack": 5, "maxStack": 999}, "sellType": -18, "sellMoney": 60},
               {"item": {"kind": "material", "id": 7102, "stack": 1, "maxStack": 999}, "sellType": -18, "sellMoney": 45},
               {"item": {"kind": "material", "id": 7103, "stack": 2, "maxStack": 999}, "sellType": -18, "sellMoney": 80}]}}}})";

// The token is the md5 of the first four fields joined with & and followed by the salt, so those
// values must match the ones written below and the salt must equal the tokenSalt of the server's
// config. The channel and imei fields are not hashed.
devserver::Bytes login() {
    const std::string token = platform::Crypto::md5Hex(std::string("s1&keeper&100&code") + "salt");
    devserver::Bytes b;
    putStr(b, "s1");
    putStr(b, "keeper");
    putInt(b, 100);
    putStr(b, "code");
    putStr(b, "channel");
    putStr(b, "imei");
    putStr(b, token);
    return b;
}

// Request body for the live client. The flag byte is written only when true, so leaving it out
// yields plain ints.
devserver::Bytes ints(std::initializer_list<std::int32_t> values, bool flag = false) {
    devserver::Bytes b;
    for (std::int32_t v : values) putInt(b, v);
    if (flag) b.push_back(1);
    return b;
}

// One stand-in on a state file and one logged-in client of it.
class DrawStandIn {
public:
    // Server and client share one loop in one thread, so neither progresses unless the loop runs;
    // hence the wait for the connection before anything is sent. The login goes first, then 4111,
    // whose scenario answer is the player's property push.
    explicit DrawStandIn(const std::filesystem::path& state) : loop_(clock_), scope_(loop_) {
        devserver::Config config;
        config.tokenSalt = "salt";
        config.scenario = platform::Json::parse(kScenario);
        config.statePath = state.string();
        server_ = std::make_unique<devserver::DevServer>(loop_, std::move(config));
        client_ = std::make_unique<platform::TcpSocket>(loop_);
        client_->connect("127.0.0.1", server_->gamePort());
        EXPECT_TRUE(loop_.runUntil([&] { return client_->connected(); }, 5000));
        ask(4098, login(), 4099);
        ask(4111, {}, 4352);
    }
    // Sends a request and reads the frames until one of `until` arrives: the bodies by id.
    std::multimap<int, devserver::Bytes> ask(int cmd, const devserver::Bytes& body, int until) {
        const auto frame = devserver_test::request(cmd, body);
        client_->writeBytes(frame);
        client_->flush();
        // A multimap, since one id may arrive more than once before the wait ends. Frames received
        // together with the awaited one are returned too, which is how the callers get the
        // property push beside a 5080 or 5057.
        std::multimap<int, devserver::Bytes> got;
        const bool arrived = loop_.runUntil(
            [&] {
                std::vector<std::uint8_t> chunk(client_->bytesAvailable());
                if (!chunk.empty()) client_->readBytes(chunk);
                in_.insert(in_.end(), chunk.begin(), chunk.end());
                // The header is five bytes: id in bytes 0-1, total length in bytes 2-3, both low
                // byte first, and a fifth byte skipped here. The length counts the header, so a
                // 4-byte body gives 9. The size check comes first so that the length bytes exist;
                // an incomplete frame stays in in_ until more bytes arrive.
                while (in_.size() >= 5 && in_.size() >= static_cast<std::size_t>(in_[2] | in_[3] << 8)) {
                    const int id = in_[0] | in_[1] << 8;
                    const std::size_t total = static_cast<std::size_t>(in_[2] | in_[3] << 8);
                    got.emplace(id, devserver::Bytes(in_.begin() + 5, in_.begin() + static_cast<long>(total)));
                    in_.erase(in_.begin(), in_.begin() + static_cast<long>(total));
                }
                return got.count(until) > 0;
            },
            5000);
        // A timeout is recorded as a failure but does not end the test, so the callers may get a
        // map without the awaited frame.
        EXPECT_TRUE(arrived) << "no " << until << " after " << cmd;
        return got;
    }
    // The role's friendship points and soul points of the property push among `frames`.
    static std::pair<std::int64_t, std::int64_t> points(const std::multimap<int, devserver::Bytes>& frames) {
        // -1 stands for a push or field that did not come, which keeps it apart from a balance of
        // 0.
        const auto it = frames.find(4352);
        if (it == frames.end()) return {-1, -1};
        platform::ByteArray b(it->second);
        b.setEndian(platform::Endian::Little);
        const auto p = recordbuilder::readPlayer(b);
        return {p.value("friendPt", -1LL), p.value("soul", -1LL)};
    }
    // The warning of a 4361 among `frames` (0: none).
    static int warning(const std::multimap<int, devserver::Bytes>& frames) {
        const auto it = frames.find(4361);
        if (it == frames.end()) return 0;
        platform::ByteArray b(it->second);
        b.setEndian(platform::Endian::Little);
        // The first int is skipped; the warning code is the second.
        b.readInt();
        return b.readInt();
    }
    // The role's team dungeon score of the property push among `frames`.
    static std::int64_t teamScore(const std::multimap<int, devserver::Bytes>& frames) {
        const auto it = frames.find(4352);
        if (it == frames.end()) return -1;
        platform::ByteArray b(it->second);
        b.setEndian(platform::Endian::Little);
        return recordbuilder::readPlayer(b).value("teamDuplicateScore", -1LL);
    }
    // 5080's first two fields: free friend-point draws and the gold draw's seconds.
    static std::pair<int, int> hall(const std::multimap<int, devserver::Bytes>& frames) {
        // Needs a 5080 among the frames, so callers wait for that id in ask. The reads follow the
        // wire order.
        const auto it = frames.find(5080);
        platform::ByteArray b(it->second);
        b.setEndian(platform::Endian::Little);
        const int free = b.readInt();
        return {free, b.readInt()};
    }

private:
    // Declaration order matters: the loop is built on the clock, and the scope, server and client
    // on the loop. Destruction runs in reverse, so the client and server go before the loop they
    // use.
    platform::SteadyClock clock_;
    platform::EventLoop loop_;
    platform::EventLoop::Scope scope_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<platform::TcpSocket> client_;
    // Received bytes not yet cut into frames; they carry over from one ask to the next.
    devserver::Bytes in_;
};

TEST(DrawAnswers, TheHallChargesItsPointsAndKeepsItsCountersAndPurchasesAcrossARestart) {
    testing_support::TempDir dir("draw-state");
    const auto state = dir.path() / "state.json";
    {
        // The inner block ends this server before the next one opens the same state file; that is
        // the restart.
        DrawStandIn standIn(state);
        // The free friend-point draw, then two paid ones: 450 -> 250 -> 50, a third refused.
        EXPECT_EQ(DrawStandIn::hall(standIn.ask(5069, ints({0}), 5080)).first, 0);
        EXPECT_EQ(DrawStandIn::points(standIn.ask(5069, ints({2}), 5080)).first, 250);
        EXPECT_EQ(DrawStandIn::points(standIn.ask(5069, ints({2}), 5080)).first, 50);
        // A refused draw is awaited by its warning, 4361, instead of the hall's 5080.
        EXPECT_EQ(DrawStandIn::warning(standIn.ask(5069, ints({2}), 4361)), 3700) << "50 friendship points";
        // Slot 0 for 120 soul points, slot 1 for 150: 300 -> 180 -> 30.
        EXPECT_EQ(DrawStandIn::points(standIn.ask(5056, ints({2, 0}), 5057)).second, 180);
        EXPECT_EQ(DrawStandIn::points(standIn.ask(5056, ints({2, 1}), 5057)).second, 30);
        // The 30 soul points left would not pay 120 either, so this also pins that the sold mark
        // is reported ahead of the price.
        EXPECT_EQ(DrawStandIn::warning(standIn.ask(5056, ints({2, 0}), 4361)), 2000) << "bought already";
        EXPECT_EQ(DrawStandIn::warning(standIn.ask(5056, ints({2, 2}), 4361)), 5) << "1200 gold of 1000";
    }
    DrawStandIn again(state);
    const auto info = again.ask(5068, {}, 5080);
    EXPECT_EQ(DrawStandIn::hall(info).first, 0) << "the free draw stays used";
    // The countdown starts at 600 seconds; the bound leaves room for the time the test itself
    // takes.
    EXPECT_GT(DrawStandIn::hall(info).second, 500) << "the gold draw's countdown goes on";
    EXPECT_EQ(DrawStandIn::warning(again.ask(5056, ints({2, 1}), 4361)), 2000) << "the purchase is kept";
    // The scenario still gives 450 points, enough for a draw, so a refusal shows that the saved 50
    // is used.
    EXPECT_EQ(DrawStandIn::warning(again.ask(5069, ints({2}), 4361)), 3700) << "the points spent stay spent";
}

// The team dungeon's shop (type 5) sells for the team score whatever its
// goods' currency says: 200 -> 50, then short of it with warning 7513, and the
// score spent stays spent after a restart.
TEST(DrawAnswers, TheTeamDungeonsShopSellsForTheTeamScore) {
    testing_support::TempDir dir("draw-team-shop");
    const auto state = dir.path() / "state.json";
    {
        DrawStandIn standIn(state);
        // Slot 0 costs 150 and has the same sellType, -3, as the hall slot refused above for lack
        // of gold.
        EXPECT_EQ(DrawStandIn::teamScore(standIn.ask(5056, ints({5, 0}), 5057)), 50);
        EXPECT_EQ(DrawStandIn::warning(standIn.ask(5056, ints({5, 1}), 4361)), 7513) << "100 of 50";
    }
    DrawStandIn again(state);
    // Slot 1 was never bought, so only the score can refuse it. With the scenario's 200 it would
    // sell for 100 and no warning would come.
    EXPECT_EQ(DrawStandIn::warning(again.ask(5056, ints({5, 1}), 4361)), 7513) << "the score spent stays spent";
}

// The supply depot's shop (type 3): a refresh turns its goods and a purchase
// marks its slot; after a restart the list holds the same goods and marks.
TEST(DrawAnswers, TheDepotsTurnAndSoldOutMarksOutliveARestart) {
    testing_support::TempDir dir("depot-state");
    const auto state = dir.path() / "state.json";
    // A list without its countdown and shop type (the last eight bytes), and its turn.
    const auto goods = [](const std::multimap<int, devserver::Bytes>& frames) {
        // The countdown changes with time and would spoil a byte-for-byte comparison of two lists.
        // The minimum of 12 is those eight bytes plus the four of the turn, which then end the
        // result.
        const auto it = frames.find(5054);
        return it == frames.end() || it->second.size() < 12
                   ? devserver::Bytes{}
                   : devserver::Bytes(it->second.begin(), it->second.end() - 8);
    };
    // Reads the low two of the last four bytes, low byte first: 1, 0 gives 1. A list that goods
    // returned empty gives -1.
    const auto turn = [](const devserver::Bytes& g) {
        return g.size() < 4 ? -1 : g[g.size() - 4] | g[g.size() - 3] << 8;
    };
    // Declared outside the block so that the list outlives the first server.
    devserver::Bytes first, kept;
    {
        DrawStandIn standIn(state);
        first = goods(standIn.ask(5055, ints({3}), 5054));
        EXPECT_EQ(turn(first), 0);
        // The flag sent here is the one readRandomShop reads as useGold.
        const auto refreshed = goods(standIn.ask(5058, ints({3}, true), 5054));
        EXPECT_EQ(turn(refreshed), 1);
        EXPECT_NE(refreshed, first) << "the refresh turns the goods";
        standIn.ask(5056, ints({3, 1}), 5057);
        // Asked for again without a refresh, so it holds turn 1 plus the mark of the purchase.
        kept = goods(standIn.ask(5055, ints({3}), 5054));
        EXPECT_NE(kept, refreshed) << "slot 1 is marked sold out";
    }
    DrawStandIn again(state);
    EXPECT_EQ(goods(again.ask(5055, ints({3}), 5054)), kept) << "the same goods and marks after the restart";
    EXPECT_EQ(DrawStandIn::warning(again.ask(5056, ints({3, 1}), 4361)), 2000) << "the purchase is kept";
    const auto next = again.ask(5058, ints({3}, true), 5054);
    // A turn counted afresh after the restart would give 1 here.
    EXPECT_EQ(turn(goods(next)), 2) << "the second refresh of the turn kept";
}

}  // namespace
