// The guild war's and the guild raid's messages read byte for byte: the
// sections of the war's state that follow its stage and sign-up, the own data
// of a fight that follows its own kind, the bye of exactly forty bytes, the
// raid chapter state without its middle when passed, and counts past the
// bytes that remain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "client/guild/net/GuildWarMessages.h"
#include "client/guildRaid/net/GuildRaidMessages.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace {

using namespace guild;

// Builds a message body field by field. Each writer returns the builder, so a chain of calls reads
// in wire order; nothing checks that order, and one value too many or too few shifts everything
// after it.
struct W {
    platform::ByteArray b;
    W() { b.setEndian(platform::Endian::Little); }
    W& i32(std::int32_t v) {
        b.writeInt(v);
        return *this;
    }
    W& flag(bool v) {
        b.writeBoolean(v);
        return *this;
    }
    W& str(std::string_view s) {
        b.writeString(s);
        return *this;
    }
    // The float's bits are copied into an integer, not converted, so the reader gets back the same
    // four-byte pattern.
    W& f32(float v) {
        std::uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        b.writeUnsignedInt(u);
        return *this;
    }
    W& group(std::string_view guid, std::string_view name, int score, int rank) {
        return str(guid).str(name).i32(20003).i32(30).i32(score).i32(rank);
    }
    // A fight; a unit of kind 1 carries the own data with a one-entry award.
    W& unit(int kind, int seq) {
        // The common part goes out whatever the kind, and ends with seq, which tests read back as
        // seqId to show that the reader stayed aligned.
        i32(kind).i32(1798400000).str("gd-1").str("青石会").str("松间客").str("p-1");
        str("gd-2").str("白沙帮").str("溪边人").str("p-2").i32(3).i32(4).i32(120).i32(15).i32(30).i32(seq);
        // Nine more int32s, 36 bytes, only for kind 1. The 60 and 90 differ so that swapping
        // reputation and score would show.
        if (kind == 1) i32(30).i32(500).i32(60).i32(90).i32(3).i32(1).i32(1).i32(-10).i32(100);
        return *this;
    }
    platform::ByteArray body() const {
        // Reading works on a copy, so the builder keeps its bytes. The copy is made from the bytes
        // alone, which is why the byte order is set again.
        platform::ByteArray out(b.bytes());
        out.setEndian(platform::Endian::Little);
        return out;
    }
};

template <class Msg>
Msg read(const W& w) {
    auto body = w.body();
    platform::DecodeBudget budget(1 << 20);
    // The scope has to be alive while the message is constructed, because the constructor does the
    // decoding.
    platform::DecodeBudget::Scope scope(budget);
    Msg m(body);
    EXPECT_EQ(body.bytesAvailable(), 0u) << "the whole body is read";
    return m;
}

template <class Msg>
void refused(const W& w) {
    auto body = w.body();
    platform::DecodeBudget budget(1 << 20);
    platform::DecodeBudget::Scope scope(budget);
    // The constructor itself must throw, and with this type: another exception, or a quiet partial
    // read, fails the test.
    EXPECT_THROW(Msg m(body), platform::RangeError);
}

TEST(GuildWarMessagesTest, TheStateReadsFightersOnlyWhenSignedUpAndRankListsOutsideTheSignUpStage) {
    struct Case {
        int stage;
        bool applied;
        int fighters;
    } cases[] = {{1, false, 0}, {1, true, 0}, {1, true, 4}, {0, false, 0}, {2, true, 1}, {3, false, 0}};
    for (const auto& c : cases) {
        W w;
        w.i32(c.stage).i32(1000).i32(2000).i32(3000).flag(c.applied);
        if (c.applied) {
            w.i32(c.fighters);
            for (int f = 0; f < c.fighters; ++f) w.i32(f + 1).i32(20003 + f).i32(30 + f).i32(f);
        }
        if (c.stage != 1) {
            // Two lists: the first has its flag set and so an own entry before its count, the
            // second has neither own entry nor ranks.
            w.i32(2);
            w.i32(0).flag(true).group("gd-1", "青石会", 900, 3).i32(1).group("gd-2", "白沙帮", 950, 0);
            w.i32(1).flag(false).i32(0);
        }
        // Four different values close the body; a wrongly read or skipped section would shift them
        // and break the allNum and maxWin checks.
        w.i32(40).i32(6).i32(3).i32(5);
        const auto info = read<GuildSignUpInfoSrvPtl>(w).info;
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " applied " << c.applied);
        EXPECT_EQ(info.state, c.stage);
        EXPECT_EQ(info.endWarTime, 3000);
        EXPECT_EQ(info.reels.size(), static_cast<std::size_t>(c.fighters));
        EXPECT_EQ(info.rankVec.size(), c.stage == 1 ? 0u : 2u);
        EXPECT_EQ(info.allNum, 40) << "the int32 after the optional sections";
        EXPECT_EQ(info.maxWin, 5);
        if (c.stage != 1) {
            ASSERT_TRUE(info.rankVec[0].myInfo);
            EXPECT_EQ(info.rankVec[0].myInfo->score, 900);
            EXPECT_EQ(info.rankVec[0].rankInfo.at(0).name, "白沙帮");
            EXPECT_FALSE(info.rankVec[1].myInfo);
        }
        // The last of four fighters was written with 20003 + 3, so 20006 shows that each entry was
        // read at its full width.
        if (c.fighters == 4) {
            EXPECT_EQ(info.reels[3].appr, 20006);
        }
    }
}

TEST(GuildWarMessagesTest, PastReportsCarryTheOwnDataByTheUnitsOwnKindThenTheTopPlaces) {
    W w;
    // The unit of kind 2 sits between two of kind 1. Reading own data for it would eat into the
    // third unit, whose seqId of 13 is checked below.
    w.i32(3).unit(1, 11).unit(2, 12).unit(1, 13);
    w.i32(2).group("gd-1", "青石会", 900, 0).group("gd-2", "白沙帮", 700, 1);
    const auto past = read<GuildBattlePastReportInfoSrvPtl>(w);
    ASSERT_EQ(past.reportVec.size(), 3u);
    ASSERT_TRUE(past.reportVec[0]->selfData);
    EXPECT_EQ(past.reportVec[0]->selfData->totalReputation, 60) << "total reputation before total score";
    EXPECT_EQ(past.reportVec[0]->selfData->totalScore, 90);
    EXPECT_FALSE(past.reportVec[1]->selfData);
    EXPECT_EQ(past.reportVec[2]->seqId, 13);
    EXPECT_EQ(past.rankVec.at(1).score, 700);

    W rank;
    // With the flag false the count follows at once, with no placeholder for the own entry.
    rank.flag(false).i32(1).group("p-1", "松间客", 90, 0);
    const auto ranks = read<GuildGroupMemberRankInfoSrvPtl>(rank);
    EXPECT_FALSE(ranks.myInfo);
    EXPECT_EQ(ranks.ranks.size(), 1u);
}

TEST(GuildWarMessagesTest, TheLiveReportKindsAndTheirSections) {
    using shareDataModule::GuildBattleReportInfo;
    W bye;
    bye.i32(0).i32(7);
    // Ten int32s make the 40 bytes: 0, 7, then 1 to 8. As the values differ, selfLoseCount being 8
    // ties it to the last slot.
    for (int i = 1; i <= 8; ++i) bye.i32(i);
    ASSERT_EQ(bye.b.bytes().size(), 40u);
    auto body = bye.body();
    const auto b = GuildBattleReportInfo::parse(body);
    EXPECT_EQ(body.bytesAvailable(), 0u);
    ASSERT_TRUE(b.emptyPlayer);
    EXPECT_EQ(b.emptyPlayer->selfLoseCount, 8);

    // A guild-tab report whose unit is an own fight still reads the own data;
    // a world-tab report reads its top places after the unit.
    W guildTab;
    // The outer kind is 2 and the unit's own kind is 1; the own data must follow the inner one.
    guildTab.i32(2).i32(3).unit(1, 21);
    body = guildTab.body();
    EXPECT_TRUE(GuildBattleReportInfo::parse(body).reportInfo->selfData);
    EXPECT_EQ(body.bytesAvailable(), 0u);
    W world;
    world.i32(3).i32(3).unit(3, 22).i32(1).group("gd-1", "青石会", 900, 0);
    body = world.body();
    EXPECT_EQ(GuildBattleReportInfo::parse(body).rankVec.at(0).name, "青石会");
    EXPECT_EQ(body.bytesAvailable(), 0u);
}

TEST(GuildWarMessagesTest, CountsPastTheBytesLeftAndShortBodiesAreRefused) {
    W fighters;
    // A million fighters of four int32s each would need 16,000,000 bytes, and none follow the
    // count.
    fighters.i32(0).i32(0).i32(0).i32(0).flag(true).i32(1000000);
    refused<GuildSignUpInfoSrvPtl>(fighters);
    W lists;
    // The largest int32 as a list count; stage 0 makes the reader expect the lists.
    lists.i32(0).i32(0).i32(0).i32(0).flag(false).i32(0x7fffffff);
    refused<GuildSignUpInfoSrvPtl>(lists);
    W noTail;
    // Both optional sections are absent, so the 40 starts the four-value tail and the other three
    // are missing.
    noTail.i32(1).i32(0).i32(0).i32(0).flag(false).i32(40);
    refused<GuildSignUpInfoSrvPtl>(noTail);
    W reports;
    // Two reports are announced, but the body ends after the first.
    reports.i32(2).unit(2, 1);
    refused<GuildBattlePastReportInfoSrvPtl>(reports);
    W chapters;
    chapters.i32(100000).i32(1);
    refused<guildRaid::GuildTeamChapterInfo>(chapters);
    W players;
    // The three last values are the count, an empty award list and 5000 players with no entry
    // behind them.
    players.i32(1).flag(true).flag(true).i32(0).i32(0).i32(5000);
    refused<guildRaid::GuildTeamFightInfoSrvPtl>(players);
}

TEST(GuildRaidMessagesTest, ChaptersAndAChaptersStateWithAndWithoutItsCurrentSection) {
    W list;
    // The two chapters carry opposite flags, so reading open and pass in the wrong order would
    // fail.
    list.i32(2).i32(1).i32(13).i32(10).flag(true).flag(false).i32(2).i32(21).i32(10).flag(false).flag(true);
    const auto chapters = read<guildRaid::GuildTeamChapterInfo>(list).chapterVec;
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].section, 13);
    EXPECT_TRUE(chapters[0].open);
    EXPECT_TRUE(chapters[1].pass);

    W open;
    // The first flag is false, so the middle is present: section 13, two monsters as pairs of
    // int32s, then the lock. In 1000, 400 the second number is leftHp.
    open.i32(1).flag(false).flag(true).i32(13).i32(2).i32(1000).i32(400).i32(500).i32(500).flag(true);
    open.i32(3).i32(1).i32(7101).i32(2);
    open.i32(1).str("p-1").str("松间客").i32(20003).i32(30).i32(2).i32(4567).f32(0.4567f);
    const auto state = read<guildRaid::GuildTeamFightInfoSrvPtl>(open).info;
    EXPECT_EQ(state.section, 13);
    ASSERT_EQ(state.monsters.size(), 2u);
    EXPECT_EQ(state.monsters[0].leftHp, 400);
    EXPECT_TRUE(state.lock);
    EXPECT_EQ(state.count, 3);
    EXPECT_EQ(state.awards.at(0).first, 7101);
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].damage, 4567);
    // 0.4567 has no exact float form, hence the tolerance against the double.
    EXPECT_NEAR(state.players[0].percent, 0.4567, 1e-6);

    W passed;
    // The first flag is now true and the count comes straight after the flags, so section,
    // monsters and lock must keep their empty defaults.
    passed.i32(2).flag(true).flag(true).i32(0).i32(0).i32(0);
    const auto done = read<guildRaid::GuildTeamFightInfoSrvPtl>(passed).info;
    EXPECT_EQ(done.section, 0);
    EXPECT_TRUE(done.monsters.empty());
    EXPECT_FALSE(done.lock);

    W why;
    why.i32(13).i32(253);
    const auto no = read<guildRaid::GuildTeamFightFailedSrvPtl>(why);
    EXPECT_EQ(no.why, 253);
}

TEST(GuildWarMessagesTest, RequestsCarryNoBodyOrTheirOneId) {
    ReqGuildSignUpInfoCntPtl state;
    ReqEnterGuildGroupCntPtl signUp;
    ReqGuildFightReportCntPtl past;
    // A request without a body may give a null data() or an empty array; null is tested first so
    // that it is not dereferenced.
    for (GameLogic::IClientBinProtocol* r :
         std::initializer_list<GameLogic::IClientBinProtocol*>{&state, &signUp, &past})
        EXPECT_TRUE(!r->data() || r->data()->bytes().empty());
    EXPECT_EQ(ReqGuildSignUpInfoCntPtl::COMMAND_ID, 5255);
    guildRaid::ReqResetGuildTeamChapterCntPtl reset(7);
    ASSERT_TRUE(reset.data());
    // The id goes out as a little-endian int32, so 7 becomes 7, 0, 0, 0.
    EXPECT_EQ(reset.data()->bytes(), (std::vector<std::uint8_t>{7, 0, 0, 0}));
    guildRaid::ReqGuildTeamFightInfoCntPtl info(2);
    EXPECT_EQ(info.data()->bytes(), (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

}  // namespace
