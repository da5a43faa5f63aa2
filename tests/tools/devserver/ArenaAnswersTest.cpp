// The arena's exchange shop as the stand-in keeps it per role: an exchange
// takes the entry's price in emblems (the property push shows the balance,
// 5187 the entry's new count), a role short of the price is refused with
// warning 2500 and keeps its emblems, and the balance and the counts outlive
// the stand-in in its state file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;

// 1000 emblems; entry 1 costs 400 and may be taken three times a day.
const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "gold": 500, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 40,
             "exp": 0, "maxExp": 5000, "muyehuiji": 1000}}]}]},
  "arena": {"shop": [{"id": 1, "buy": 3, "type": -2, "price": 400},
                     {"id": 2, "buy": 1, "type": -3, "price": 50}]}
})";

class ArenaAnswersTest : public devserver_test::StandInTest {
protected:
    ArenaAnswersTest() : StandInTest(kScenario, "arena-answers") {}

    static Bytes exchangeOf(int id) {
        Bytes b;
        putInt(b, id);
        return request(5186, b);
    }
    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
    static std::int64_t emblems(const Frame& property) {
        auto in = le(property.body);
        return recordbuilder::readPlayer(in)["muyehuiji"].get<std::int64_t>();
    }
    // The entries' counts of a 5185: id -> buy.
    static std::vector<std::pair<int, int>> counts(const Frame& shop) {
        auto in = le(shop.body);
        std::vector<std::pair<int, int>> out(static_cast<std::size_t>(in.readInt()));
        for (auto& [id, buy] : out) {
            id = in.readInt();
            buy = in.readInt();
            in.readInt();  // a currency's type: no item record follows
        }
        return out;
    }
};

TEST_F(ArenaAnswersTest, AnExchangeTakesThePriceInEmblemsAndIsRefusedWhenShort) {
    auto server = start();
    auto client = connect(*server);
    ASSERT_EQ(emblems(exchange(*client, request(4111, {}), 1).at(0)), 1000);

    for (const std::int64_t left : {600, 200}) {
        SCOPED_TRACE(left);
        const auto taken = exchange(*client, exchangeOf(1), 2);
        ASSERT_EQ(ids(taken), (std::vector<int>{4352, 5187}));
        EXPECT_EQ(emblems(taken[0]), left);
        auto update = le(taken[1].body);
        EXPECT_EQ(update.readInt(), 1);
        EXPECT_EQ(update.readInt(), left == 600 ? 2 : 1) << "the entry's exchanges left";
    }

    // 200 emblems left of the 400 asked: warning 2500, nothing taken.
    const auto refused = exchange(*client, exchangeOf(1), 1);
    ASSERT_EQ(ids(refused), (std::vector<int>{4361}));
    auto box = le(refused[0].body);
    EXPECT_EQ(box.readInt(), 1);  // a warning
    EXPECT_EQ(box.readInt(), 2500);
    EXPECT_EQ(emblems(exchange(*client, request(4111, {}), 1).at(0)), 200);
    EXPECT_EQ(counts(exchange(*client, request(5184, {}), 1).at(0)),
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
}

TEST_F(ArenaAnswersTest, TheEmblemsAndCountsOutliveTheStandIn) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 1);
        ASSERT_EQ(ids(exchange(*client, exchangeOf(2), 2)), (std::vector<int>{4352, 5187}));
    }
    auto server = start();
    auto client = connect(*server);
    EXPECT_EQ(emblems(exchange(*client, request(4111, {}), 1).at(0)), 950);
    EXPECT_EQ(counts(exchange(*client, request(5184, {}), 1).at(0)),
              (std::vector<std::pair<int, int>>{{1, 3}, {2, 0}}));
    // The entry taken up is refused the same way.
    const auto refused = exchange(*client, exchangeOf(2), 1);
    ASSERT_EQ(ids(refused), (std::vector<int>{4361}));
}

}  // namespace
