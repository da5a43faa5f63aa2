// The friends' messages: request bodies (an empty name, UTF-8 byte counts),
// the person lists with what follows a zero count, and short bodies.
#include <gtest/gtest.h>

#include "client/friends/net/FriendMessages.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tests/client/NetManager/NetFixture.h"

namespace {

// Checks the friend messages against hand-built bytes, in both directions. Requests are
// constructed and their raw body is compared through bodyOf, while replies are assembled with a
// nettest::Body, wrapped by bytesOf as a little-endian ByteArray and handed to a message's
// constructor, which parses at once. Malformed replies must therefore throw from the constructor
// itself.
platform::ByteArray bytesOf(const nettest::Bytes& bytes) {
    platform::ByteArray b{std::vector<std::uint8_t>(bytes)};
    b.setEndian(platform::Endian::Little);
    return b;
}

std::vector<std::uint8_t> bodyOf(GameLogic::BinRequest& r) {
    // A request without a body object and one with an empty body both come back as an empty
    // vector, so callers can't tell them apart.
    return r.data() ? r.data()->bytes() : std::vector<std::uint8_t>{};
}

// Appends one person to b in wire order and returns b. The first flag is read back as vigourGived.
// No count is written, so a list needs its i32 first.
nettest::Body& person(nettest::Body& b, const std::string& guid, const std::string& name, int level, bool given) {
    return b.str(guid).str(name).i32(1002).i32(18600).i32(level).flag(given).flag(true).i32(0);
}

TEST(FriendMessagesTest, RequestBodies) {
    friends::ReqStrangerCntPtl none("");
    EXPECT_EQ(bodyOf(none), (std::vector<std::uint8_t>{0, 0, 0, 0})) << "an empty name is its byte count 0";
    friends::ReqStrangerCntPtl chinese("石川");
    const auto body = bodyOf(chinese);
    ASSERT_EQ(body.size(), 4u + 6u) << "two characters of three UTF-8 bytes each";
    // The count is little-endian, so its low byte comes first: 6 bytes of text, not 2 characters.
    EXPECT_EQ(body[0], 6);
    friends::ReqOneKeyGetVigourCntPtl empty;
    EXPECT_TRUE(bodyOf(empty).empty());
    EXPECT_EQ(friends::ReqIgnoreAddFriendCntPtl::COMMAND_ID, 6923) << "rejecting an application";
}

TEST(FriendMessagesTest, ListsAndWhatFollowsThem) {
    nettest::Body two;
    two.i32(2);
    person(two, "g-石川", "<b>石川</b>", 36, true);
    person(two, "g-小棠", "小棠", 28, false);
    auto b = bytesOf(two.bytes());
    const friends::ReturnFriendApplySrvPtl apply(b);
    ASSERT_EQ(apply.persons.size(), 2u);
    EXPECT_EQ(apply.persons[0]->name, "<b>石川</b>");
    EXPECT_TRUE(apply.persons[0]->vigourGived);
    EXPECT_EQ(apply.persons[1]->level, 28);

    nettest::Body vigour;
    vigour.i32(0).i32(3);
    auto v = bytesOf(vigour.bytes());
    const friends::ReturnGetVigourInfoSrvPtl info(v);
    EXPECT_TRUE(info.persons.empty());
    EXPECT_EQ(info.reciveTime, 3) << "the take count follows a zero count";

    nettest::Body one;
    // This reply holds a single person with no count in front.
    person(one, "g-9", "新朋友", 12, false);
    auto o = bytesOf(one.bytes());
    EXPECT_EQ(friends::ReturnAddFriendFeedBackSrvPtl(o).person->guid, "g-9");

    // The first body promises 3 persons with only 4 bytes left. The last has a valid count of 0
    // but ends before the number behind it.
    struct Bad {
        const char* what;
        nettest::Bytes body;
    } bad[] = {
        {"a count beyond the body", nettest::Bytes{3, 0, 0, 0, 0, 0, 0, 0}},
        {"a negative count", nettest::Bytes{0xff, 0xff, 0xff, 0xff}},
        {"no reciveTime after the list", nettest::Bytes{0, 0, 0, 0}},
    };
    for (const Bad& c : bad) {
        auto body = bytesOf(c.body);
        EXPECT_THROW(friends::ReturnGetVigourInfoSrvPtl{body}, platform::RangeError) << c.what;
    }
}

}  // namespace
