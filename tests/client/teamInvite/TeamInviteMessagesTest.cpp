// The invitation inbox's messages on the wire: the two requests byte for
// byte, the list and the refusal's answer from byte fixtures, and bodies that
// lie about their lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/SocketHeadInfo.h"
#include "client/teamInvite/net/TeamInviteMessages.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using teamInvite::InvitatedJoinTeamDuplicateInfo;

// Calls chain because each returns the same Wire, and .b at the end copies the bytes out of the
// temporary. The readers are checked against bytes laid out by hand, not against a writer of the
// program.
struct Wire {
    Bytes b;
    Wire& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // Low byte first, from an unsigned copy so that a negative value keeps its bit pattern: -1
        // becomes four 0xff bytes, 102 becomes 0x66 and three zeros.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
        return *this;
    }
    Wire& flag(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& str(std::string_view s) {
        // The prefix counts bytes, not characters: the two characters of 青禾 take six UTF-8 bytes,
        // so 6 is written.
        i32(static_cast<std::int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

platform::ByteArray body(const Bytes& b) {
    platform::ByteArray a{std::span<const std::uint8_t>(b)};
    a.setEndian(platform::Endian::Little);
    return a;
}

}  // namespace

TEST(TeamInviteMessagesTest, RequestsOnTheWire) {
    teamInvite::ReqGetInvitateJoinTeamDuplicateInfoCntPtl list;
    EXPECT_EQ(list.cmdID(), 5303);
    EXPECT_EQ(list.data(), nullptr) << "the header alone";
    // 5303 is 0x14b7, low byte first; the length after it is 4 for an empty body.
    EXPECT_EQ(GameLogic::SocketHeadInfo::createData(5303, 0).bytes(), (Bytes{0xb7, 0x14, 4, 0}));

    struct Case {
        const char* what;
        bool agree;
        Bytes body;
    };
    for (const Case& c : {Case{"join", true, Wire{}.str("g-7").i32(1).i32(102).flag(1).b},
                          Case{"refuse", false, Wire{}.str("g-7").i32(1).i32(102).flag(0).b}}) {
        SCOPED_TRACE(c.what);
        teamInvite::ReqConfirmJoinTeamDuplicateCntPtl r("g-7", 1, 102, c.agree);
        EXPECT_EQ(r.cmdID(), 5300);
        ASSERT_TRUE(r.data());
        EXPECT_EQ(r.data()->bytes(), c.body);
    }
}

TEST(TeamInviteMessagesTest, TheListAndTheRefusalsAnswer) {
    auto two = body(
        Wire{}.i32(2).str("g-7").str("青禾").i32(1).i32(102).i32(8).str("g-9").str("雁回").i32(2).i32(203).i32(9).b);
    const teamInvite::InvitatedJoinTeamDuplicateSrvPtl list(two);
    EXPECT_EQ(list.infos,
              (std::vector<InvitatedJoinTeamDuplicateInfo>{{"g-7", "青禾", 1, 102, 8}, {"g-9", "雁回", 2, 203, 9}}));
    EXPECT_EQ(two.bytesAvailable(), 0u);
    auto none = body(Wire{}.i32(0).b);
    EXPECT_TRUE(teamInvite::InvitatedJoinTeamDuplicateSrvPtl(none).infos.empty());

    // The guid follows even when the flag is zero, so a reader that stopped at a false flag would
    // lose it.
    auto refused = body(Wire{}.flag(0).str("g-9").b);
    const teamInvite::UpdateRefuseTeamDuplicateInvitateSrvPtl answer(refused);
    EXPECT_FALSE(answer.result);
    EXPECT_EQ(answer.guid, "g-9");
}

TEST(TeamInviteMessagesTest, HostileBodiesAreRefused) {
    // In the fourth case 900 is read as the length of the name with sixteen bytes behind it; in
    // the third the record ends before its last two numbers.
    const std::vector<std::pair<const char*, Bytes>> lists = {
        {"a count past the bytes", Wire{}.i32(3).str("g-7").str("青禾").i32(1).i32(102).i32(8).b},
        {"a negative count", Wire{}.i32(-1).b},
        {"a record cut short", Wire{}.i32(1).str("g-7").str("青禾").i32(1).b},
        {"a name longer than the body", Wire{}.i32(1).str("g-7").i32(900).i32(0).i32(0).i32(0).i32(0).b},
        {"no body", {}},
    };
    for (const auto& [what, bytes] : lists) {
        SCOPED_TRACE(what);
        auto b = body(bytes);
        // Braces, since parentheses would make this statement the declaration of a new variable b.
        EXPECT_THROW(teamInvite::InvitatedJoinTeamDuplicateSrvPtl{b}, platform::RangeError);
    }
    auto cut = body(Wire{}.flag(1).i32(5).b);
    EXPECT_THROW(teamInvite::UpdateRefuseTeamDuplicateInvitateSrvPtl{cut}, platform::RangeError);
}
