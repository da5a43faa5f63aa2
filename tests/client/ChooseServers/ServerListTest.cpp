// The server list: the reply parsed from bytes, the default choice, the recent
// servers and their file.
#include <gtest/gtest.h>

#include "client/ChooseServers/RecentServers.h"
#include "client/ChooseServers/net/RequestServerList.h"
#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/storage/SampleStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempDir.h"

namespace {

using ChooseServers::RecentServers;
using ChooseServers::SeverInfoData;

// An empty body in the byte order that the parser expects for its integers.
platform::ByteArray body() {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    return b;
}

// Writes one entry in wire order: address, port as text, name, index, state. SeverInfoData orders
// its fields differently, so the two must not be matched by position.
void entry(platform::ByteArray& b, const std::string& ip, const std::string& port, const std::string& name,
           const std::string& index, int state) {
    b.writeString(ip);
    b.writeString(port);
    b.writeString(name);
    b.writeString(index);
    b.writeInt(state);
}

TEST(SeverListSrvPtl, ParsesEntriesInOrder) {
    auto b = body();
    b.writeInt(2);
    entry(b, "10.0.0.1", "7200", "松风", "s1", 2);
    entry(b, "10.0.0.2", "x72", "岭", "s2", 0);
    // Writing leaves the position at the end, and the parser reads from the current position;
    // without the rewind it would find no bytes.
    b.setPosition(0);
    ChooseServers::SeverListSrvPtl msg(b);
    ASSERT_TRUE(msg.serverList);
    ASSERT_EQ(msg.serverList->size(), 2u);
    EXPECT_EQ((*msg.serverList)[0], (SeverInfoData{"s1", "松风", "10.0.0.1", 7200, "", 2}));
    EXPECT_EQ((*msg.serverList)[1].port, 0) << "a port that is no number";
    EXPECT_EQ((*msg.serverList)[1].name, "岭") << "names counted in UTF-8 bytes";
}

// A count of zero or below leaves the list pointer null rather than pointing to an empty list, so
// users must test the pointer first.
TEST(SeverListSrvPtl, NoListForACountOfZeroAndShortBodiesAreRefused) {
    for (int count : {0, -3}) {
        auto b = body();
        b.writeInt(count);
        b.setPosition(0);
        EXPECT_FALSE(ChooseServers::SeverListSrvPtl(b).serverList) << count;
    }
    auto huge = body();
    // Claims 1073741824 entries with none behind the count; parsing must end in a RangeError.
    huge.writeInt(1 << 30);
    huge.setPosition(0);
    EXPECT_THROW(ChooseServers::SeverListSrvPtl{huge}, platform::RangeError);
    auto cut = body();
    cut.writeInt(1);
    entry(cut, "10.0.0.1", "7200", "a", "s1", 0);
    platform::ByteArray shorter = body();
    // Drops two of the four bytes of the closing state, so all four strings still parse and the
    // final integer alone runs short.
    shorter.writeBytes(cut, 0, cut.length() - 2);
    shorter.setPosition(0);
    EXPECT_THROW(ChooseServers::SeverListSrvPtl{shorter}, platform::RangeError);
}

TEST(RequestServerList, FourStringsInOrder) {
    ChooseServers::RequestServerList r("200", "50000000", "2.7.2", "vlmr");
    EXPECT_EQ(r.cmdID(), 20481);
    platform::ByteArray& d = *r.data();
    d.setPosition(0);
    EXPECT_EQ(d.readString(), "200");
    EXPECT_EQ(d.readString(), "50000000");
    EXPECT_EQ(d.readString(), "2.7.2");
    EXPECT_EQ(d.readString(), "vlmr");
    // Nothing may follow the fourth string.
    EXPECT_EQ(d.bytesAvailable(), 0u);
}

// Name, port and url follow from the index or are fixed, so two results with equal index, state
// and address compare equal as whole records.
SeverInfoData s(const std::string& index, int state, const std::string& ip = "1.1.1.1") {
    return {index, "name-" + index, ip, 7200, "", state};
}

TEST(RecentServers, DefaultChoiceWithoutRecentServers) {
    struct Case {
        std::vector<int> states;
        std::string selected;
    };
    // The number's place in the list gives the name: s0, s1 and so on. State 0 wins first, so {2,
    // 0, 1, 1} gives s1 despite two new servers after it. Without a 0 the last 1 is taken, and
    // without either the first entry.
    const Case cases[] = {
        {{2, 0, 1, 1}, "s1"},  // the first recommended
        {{2, 1, 3, 1}, "s3"},  // the last new one
        {{5, 2, 3}, "s0"},     // the first entry, hidden or not
        {{1, 6}, "s0"},        // a hidden new server is not chosen
    };
    for (const Case& c : cases) {
        std::vector<SeverInfoData> list;
        for (std::size_t i = 0; i < c.states.size(); ++i) list.push_back(s("s" + std::to_string(i), c.states[i]));
        const auto choice = RecentServers::choose(list, {});
        ASSERT_TRUE(choice.selected);
        EXPECT_EQ(choice.selected->index, c.selected);
    }
}

TEST(RecentServers, HiddenServersKeepTheirCellEmpty) {
    const auto choice = RecentServers::choose({s("a", 0), s("b", 6), s("c", 1)}, {});
    ASSERT_EQ(choice.tiles.size(), 2u);
    // The first member is the position in the full list: "b" at 1 is left out, yet "c" keeps 2
    // instead of moving up.
    EXPECT_EQ(choice.tiles[1].first, 2) << "column 0, row 1";
}

// The order comes from the stored list, the contents from the new one. The first surviving recent
// server is selected, ahead of "w", whose state 0 would win if there were no recent servers.
TEST(RecentServers, KeptEntriesAreRefreshedFromTheNewestList) {
    // Stored X, Y, Z; Y is gone; X and Z changed address and state since.
    const auto choice = RecentServers::choose({s("z", 5, "9.9.9.9"), s("x", 2, "8.8.8.8"), s("w", 0)},
                                              {s("x", 0, "1.0.0.1"), s("y", 0), s("z", 1, "1.0.0.3")});
    ASSERT_EQ(choice.recent.size(), 2u);
    EXPECT_EQ(choice.recent[0], s("x", 2, "8.8.8.8"));
    EXPECT_EQ(choice.recent[1], s("z", 5, "9.9.9.9")) << "hidden now, still recent";
    EXPECT_EQ(choice.selected, choice.recent[0]);
}

TEST(RecentServers, EnteringMovesToTheFrontAndKeepsFour) {
    const std::vector<SeverInfoData> four = {s("a", 0), s("b", 0), s("c", 0), s("d", 0)};
    // "c" is already kept, so its old entry is replaced by the new one with state 1 and moved to
    // the front; a, b and d follow and nothing is dropped.
    auto again = RecentServers::saveParam(four, s("c", 1));
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0], s("c", 1));
    EXPECT_EQ(again[3].index, "d");
    auto fresh = RecentServers::saveParam(four, s("e", 0));
    ASSERT_EQ(fresh.size(), 4u);
    EXPECT_EQ(fresh[0].index, "e");
    EXPECT_EQ(fresh[3].index, "c") << "the oldest is dropped";
    EXPECT_EQ(RecentServers::saveParam({}, s("a", 0)).size(), 1u);
}

TEST(RecentServers, FileRoundTripSkipsRecordsThatAreNoServers) {
    testing_support::TempDir dir("velmora-recent");
    platform::Storage storage(dir.path());
    EXPECT_TRUE(RecentServers::read(&storage).empty()) << "absent file";
    RecentServers::write(&storage, {s("a", 1), s("b", 2)});
    EXPECT_EQ(RecentServers::read(&storage), (std::vector<SeverInfoData>{s("a", 1), s("b", 2)}));
    // Overwrites the file that write() produced. The first record lacks fields and the second is
    // no object; each is skipped by itself and the complete third one survives.
    platform::SampleStore(storage).write(
        "cookie.txt",
        platform::Json::parse(R"([{"index":"a"}, 5, {"index":"b","name":"n","ip":"i","port":1,"url":"","state":0}])"));
    ASSERT_EQ(RecentServers::read(&storage).size(), 1u);
    // A file whose top level is no list reads as empty instead of throwing.
    platform::SampleStore(storage).write("cookie.txt", platform::JsonValue("not a list"));
    EXPECT_TRUE(RecentServers::read(&storage).empty());
}

}  // namespace
