// The team dungeon's messages on the wire: every request's body byte for
// byte, the replies read from byte fixtures, the refusals that end after
// their flag, and bodies that lie about their lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/SocketHeadInfo.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A little-endian body written by hand, independent of the classes' writers.
struct Wire {
    Bytes b;
    Wire& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // The shift runs on the unsigned copy, so the -1 of the reset request goes out as four
        // 0xff bytes, and 10201 (0x27d9) as d9 27 00 00.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
        return *this;
    }
    Wire& flag(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& str(std::string_view s) {
        // An empty string is four zero bytes of length and no text, which is what the empty guid
        // case expects.
        i32(static_cast<std::int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Four strings, then two numbers. The leader's guid stands first in the record and equals the
    // member's own guid for the one who leads.
    Wire& member(std::string_view leader, std::string_view guid, std::string_view name, std::string_view family,
                 std::int32_t level, std::int32_t appr) {
        return str(leader).str(guid).str(name).str(family).i32(level).i32(appr);
    }
};

// Sets the byte order Wire writes in; read the other way round, a count of 2 would come out as
// 0x02000000.
platform::ByteArray body(const Bytes& b) {
    platform::ByteArray a{std::span<const std::uint8_t>(b)};
    a.setEndian(platform::Endian::Little);
    return a;
}

// A request without fields has no data at all, so null is turned into an empty body and compares
// equal to the {} of its case. The bytes are copied, so the result does not depend on the life of
// the request.
Bytes bodyOf(GameLogic::IClientBinProtocol& r) {
    platform::ByteArray* d = r.data();
    return d ? d->bytes() : Bytes{};
}

}  // namespace

TEST(TeamRaidMessagesTest, RequestsOnTheWire) {
    using namespace teamRaid;
    struct Case {
        const char* what;
        // A factory rather than a ready object, so that requests of different classes fit one
        // table and each is made and destroyed within its own turn of the loop.
        std::function<std::unique_ptr<GameLogic::BinRequest>()> make;
        std::int32_t id;
        Bytes body;
    };
    // Neighbouring numbers in a body differ, 102 and 3 or 2 and 1, so two fields written in the
    // wrong order change the bytes and fail the case.
    const std::vector<Case> cases = {
        {"open", [] { return std::make_unique<ReqOpenTeamDuplicateCntPtl>(); }, 5280, {}},
        {"choose", [] { return std::make_unique<ReqChooseTeamDuplicateCntPtl>(10201); }, 5282, Wire{}.i32(10201).b},
        {"query", [] { return std::make_unique<ReqQuerySectionCntPtl>(102, 3); }, 5284, Wire{}.i32(102).i32(3).b},
        {"create", [] { return std::make_unique<ReqCreateDuplicateTeamCntPtl>(102, 3); }, 5286,
         Wire{}.i32(102).i32(3).b},
        {"join", [] { return std::make_unique<ReqJoinDuplicateTeamCntPtl>(102, 3, "g-lead"); }, 5288,
         Wire{}.i32(102).i32(3).str("g-lead").b},
        {"challenge", [] { return std::make_unique<ReqChallengeTeamDuplicateSectionCntPtl>(102, 4); }, 5290,
         Wire{}.i32(102).i32(4).b},
        {"reset", [] { return std::make_unique<ReqResetTeamDuplicateSectionCntPtl>(-1, 5); }, 5291,
         Wire{}.i32(-1).i32(5).b},
        {"leave names the leader", [] { return std::make_unique<ReqLeaveDuplicateTeamCntPtl>(102, 3, "g-lead"); }, 5294,
         Wire{}.i32(102).i32(3).str("g-lead").b},
        {"invite: the friend first", [] { return std::make_unique<ReqInvitateJoinTeamDupCntPtl>("g-friend", 102, 3); },
         5297, Wire{}.str("g-friend").i32(102).i32(3).b},
        {"move up: leader, room, from, to",
         [] { return std::make_unique<ReqChangeDuplicateTeamOrderCntPtl>("g-lead", 102, 3, 2, 1); }, 5304,
         Wire{}.str("g-lead").i32(102).i32(3).i32(2).i32(1).b},
        {"buy a reset", [] { return std::make_unique<ReqBuyTeamDuplicateCountCntPtl>(); }, 5305, {}},
        {"kick names the member, not the leader",
         [] { return std::make_unique<ReqOutDuplicateTeamMemberCntPtl>("g-member", 102, 3); }, 5306,
         Wire{}.str("g-member").i32(102).i32(3).b},
        {"an empty guid is a zero count", [] { return std::make_unique<ReqOutDuplicateTeamMemberCntPtl>("", 1, 2); },
         5306, Wire{}.str("").i32(1).i32(2).b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = c.make();
        EXPECT_EQ(r->cmdID(), c.id);
        EXPECT_EQ(bodyOf(*r), c.body);
    }
}

TEST(TeamRaidMessagesTest, RequestsWithoutFieldsGoOutAsTheHeaderAlone) {
    teamRaid::ReqOpenTeamDuplicateCntPtl open;
    teamRaid::ReqBuyTeamDuplicateCountCntPtl buy;
    // The casts give both entries the same pointer type, without which the braced list has no type
    // to loop over.
    for (GameLogic::IClientBinProtocol* r :
         {static_cast<GameLogic::IClientBinProtocol*>(&open), static_cast<GameLogic::IClientBinProtocol*>(&buy)}) {
        EXPECT_EQ(r->data(), nullptr) << r->cmdID();
        const platform::ByteArray head = GameLogic::SocketHeadInfo::createData(r->cmdID(), 0);
        const auto id = static_cast<std::uint16_t>(r->cmdID());
        // The id is split low byte first: 5280 is 0x14a0 and gives a0 14. The length is 4 with no
        // body, the size of the header itself.
        EXPECT_EQ(head.bytes(),
                  (Bytes{static_cast<std::uint8_t>(id & 0xff), static_cast<std::uint8_t>(id >> 8), 4, 0}));
    }
}

TEST(TeamRaidMessagesTest, OpenReplyKeepsThePriceBetweenTheResetsLeftAndTodaysPurchases) {
    // Read in order: 3 resets left, price 50, 1 bought today, a count of 2, then the pairs 101/1
    // and 102/0.
    auto b = body(Wire{}.i32(3).i32(50).i32(1).i32(2).i32(101).i32(1).i32(102).i32(0).b);
    const teamRaid::OpenTeamDuplicateAckSrvPtl m(b);
    EXPECT_EQ(m.count, 3);
    EXPECT_EQ(m.money, 50);
    EXPECT_EQ(m.todayBuyCount, 1);
    EXPECT_EQ(m.infos, (std::vector<teamRaid::TeamDuplicateInfo>{{101, 1}, {102, 0}}));
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(TeamRaidMessagesTest, MapAndRoomListReplies) {
    auto map = body(Wire{}.i32(102).i32(2).i32(10201).i32(2).i32(10202).i32(1).b);
    const teamRaid::ChooseTeamDuplicateAckSrvPtl sections(map);
    EXPECT_EQ(sections.id, 102);
    EXPECT_EQ(sections.sections, (std::vector<teamRaid::TeamDuplicateSectionInfo>{{10201, 2}, {10202, 1}}));

    // A guid and a name of variable length stand ahead of the last three numbers, so a slip in
    // either string would shift 31, 2 and 2001.
    auto rooms = body(Wire{}.i32(102).i32(10202).i32(1).str("g-lead").str("Varro").i32(31).i32(2).i32(2001).b);
    const teamRaid::QuerySectionAckSrvPtl list(rooms);
    EXPECT_EQ(list.duplicate, 102);
    EXPECT_EQ(list.section, 10202);
    ASSERT_EQ(list.teamInfos.size(), 1u);
    EXPECT_EQ(list.teamInfos[0], (teamRaid::TeamDuplicateTeamInfo{"g-lead", "Varro", 31, 2, 2001}));
}

// A count of 0 is an empty list, whichever list it is.
TEST(TeamRaidMessagesTest, EmptyListsReadAsEmpty) {
    // The fourth zero is the count of the list; the three before it are the resets, the price and
    // today's purchases.
    auto open = body(Wire{}.i32(0).i32(0).i32(0).i32(0).b);
    EXPECT_TRUE(teamRaid::OpenTeamDuplicateAckSrvPtl(open).infos.empty());
    auto map = body(Wire{}.i32(7).i32(0).b);
    EXPECT_TRUE(teamRaid::ChooseTeamDuplicateAckSrvPtl(map).sections.empty());
    auto rooms = body(Wire{}.i32(7).i32(8).i32(0).b);
    EXPECT_TRUE(teamRaid::QuerySectionAckSrvPtl(rooms).teamInfos.empty());
}

TEST(TeamRaidMessagesTest, CreateReplyReadsTheCreatorOnlyOnSuccess) {
    // A refusal is the flag alone: one byte; whatever follows it is not read.
    auto refused = body(Wire{}.flag(0).b);
    const teamRaid::CreateDuplicateTeamAckSrvPtl no(refused);
    EXPECT_FALSE(no.success);
    EXPECT_FALSE(no.memberInfo.has_value());
    EXPECT_EQ(refused.position(), 1u);
    // Behind the zero flag stands -5, which would be refused as a string length; that nothing is
    // thrown shows the reader stops at the flag.
    auto trailing = body(Wire{}.flag(0).i32(-5).b);
    EXPECT_NO_THROW(teamRaid::CreateDuplicateTeamAckSrvPtl{trailing});

    // Any non-zero flag is success; a member without a guild has an empty family.
    auto made = body(Wire{}.flag(7).member("g-me", "g-me", "Ilsa", "", 28, 3005).b);
    const teamRaid::CreateDuplicateTeamAckSrvPtl yes(made);
    EXPECT_TRUE(yes.success);
    ASSERT_TRUE(yes.memberInfo.has_value());
    EXPECT_EQ(*yes.memberInfo, (teamRaid::TeamDuplicateTeamMemberInfo{"g-me", "g-me", "Ilsa", "", 28, 3005}));
    EXPECT_EQ(made.bytesAvailable(), 0u);

    // Success without the member is a short body.
    auto cut = body(Wire{}.flag(1).str("g-me").b);
    // The leader's guid is there, but the next string has no length to read.
    EXPECT_THROW(teamRaid::CreateDuplicateTeamAckSrvPtl{cut}, platform::RangeError);
}

TEST(TeamRaidMessagesTest, ResetReplyKeepsTheCountAndReadsTheSectionOnlyOnSuccess) {
    auto refused = body(Wire{}.i32(2).flag(0).b);
    // Four bytes of count and one of flag: the count comes ahead of the flag and is kept on a
    // refusal too, while the dungeon and section stay at 0.
    ASSERT_EQ(refused.bytes().size(), 5u);
    const teamRaid::ResetTeamDuplicateSectionAckSrvPtl no(refused);
    EXPECT_EQ(no.count, 2);
    EXPECT_FALSE(no.success);
    EXPECT_EQ(no.duplicate, 0);
    EXPECT_EQ(no.section, 0);

    auto done = body(Wire{}.i32(1).flag(1).i32(102).i32(10203).b);
    const teamRaid::ResetTeamDuplicateSectionAckSrvPtl yes(done);
    EXPECT_EQ(yes.count, 1);
    EXPECT_TRUE(yes.success);
    EXPECT_EQ(yes.duplicate, 102);
    EXPECT_EQ(yes.section, 10203);

    auto cut = body(Wire{}.i32(1).flag(1).i32(102).b);
    EXPECT_THROW(teamRaid::ResetTeamDuplicateSectionAckSrvPtl{cut}, platform::RangeError);
}

TEST(TeamRaidMessagesTest, ResetPurchaseAndTheEmptyMessages) {
    // Two numbers, the resets and the next price; the day's purchases are not in this message and
    // come with the open reply.
    auto bought = body(Wire{}.i32(4).i32(80).b);
    const teamRaid::UpdateTeamDuplicatePlayerInfoSrvPtl m(bought);
    EXPECT_EQ(m.count, 4);
    EXPECT_EQ(m.resetMoney, 80);

    // These replies have no fields, so an empty body is the normal one and must not count as cut
    // short.
    auto none = body({});
    EXPECT_NO_THROW(teamRaid::LeaveDuplicateTeamSrvPtl{none});
    EXPECT_NO_THROW(teamRaid::StartFightTeamDuplicateSrvPtl{none});
    EXPECT_NO_THROW(teamRaid::OutDuplicateTeamMemberAckSrvPtl{none});
    EXPECT_EQ(teamRaid::LeaveDuplicateTeamSrvPtl::COMMAND_ID, 5295);
    EXPECT_EQ(teamRaid::StartFightTeamDuplicateSrvPtl::COMMAND_ID, 5296);
    EXPECT_EQ(teamRaid::OutDuplicateTeamMemberAckSrvPtl::COMMAND_ID, 5307);
}

// Bodies that are cut short or claim more records than they carry are
// refused before anything is allocated for them.
TEST(TeamRaidMessagesTest, ShortBodiesAndLyingCountsAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
        // A function in each case lets replies of four classes share one loop; the message built
        // is dropped, since the throw alone is checked.
        std::function<void(platform::ByteArray&)> read;
    };
    // The cast to void keeps this an expression: the bare statement would be parsed as declaring a
    // variable b.
    const auto open = [](platform::ByteArray& b) { (void)teamRaid::OpenTeamDuplicateAckSrvPtl(b); };
    const auto map = [](platform::ByteArray& b) { (void)teamRaid::ChooseTeamDuplicateAckSrvPtl(b); };
    const auto rooms = [](platform::ByteArray& b) { (void)teamRaid::QuerySectionAckSrvPtl(b); };
    const auto bought = [](platform::ByteArray& b) { (void)teamRaid::UpdateTeamDuplicatePlayerInfoSrvPtl(b); };
    // The counts fail in different ways: 2 with bytes for one record; 0x7fffffff, which at eight
    // bytes a record no longer fits 32 bits once multiplied; and -1, which would turn huge if
    // taken as unsigned.
    const std::vector<Case> cases = {
        {"open: no list count", Wire{}.i32(1).i32(2).i32(3).b, open},
        {"open: two dungeons, one sent", Wire{}.i32(1).i32(2).i32(3).i32(2).i32(101).i32(1).b, open},
        {"open: a huge count", Wire{}.i32(1).i32(2).i32(3).i32(0x7fffffff).b, open},
        {"map: a negative count", Wire{}.i32(1).i32(-1).b, map},
        {"rooms: a room without its numbers", Wire{}.i32(1).i32(2).i32(1).str("g").str("n").i32(3).b, rooms},
        {"rooms: a name longer than the body", Wire{}.i32(1).i32(2).i32(1).i32(1000).b, rooms},
        {"purchase: the price missing", Wire{}.i32(4).b, bought},
    };
    for (const Case& c : cases) {
        auto b = body(c.bytes);
        EXPECT_THROW(c.read(b), platform::RangeError) << c.what;
    }
}
