// The guild's messages read and written byte for byte, the name and notice
// limits counted in GB2312 bytes, and the rules the screens apply: the lobby's
// gates, the experience bar, the last-login words, the member-actions buttons
// by post, a post change walked through the held details, the setup's
// arrows, the sign-in checks, the skill row a tile shows and the shop's
// renewal price.
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>

#include "client/guild/GuildRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/TextBytes.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"
#include "tests/client/utils/TestTables.h"

namespace {

using namespace guild;
using utils::TextBytes;

// Builds a message body the way the server would send it. Each call appends one field and returns
// the writer, so a chain of calls reads in wire order; moving a call moves the field. One writer
// can fill one body or several records in a row.
struct Writer {
    platform::ByteArray b;
    Writer() { b.setEndian(platform::Endian::Little); }
    Writer& i32(std::int32_t v) {
        b.writeInt(v);
        return *this;
    }
    Writer& u32(std::uint32_t v) {
        b.writeUnsignedInt(v);
        return *this;
    }
    Writer& flag(bool v) {
        b.writeBoolean(v);
        return *this;
    }
    Writer& str(std::string_view s) {
        b.writeString(s);
        return *this;
    }
    // Appends one member record of fourteen fields. The arguments are the fields that tests vary,
    // and the rest are fixed: 5200 comes back as the score and 880 as the contribution. The friend
    // flag goes before the day's contribution, and both default to 0.
    Writer& member(std::string_view guid, std::string_view name, int post, int friendFlag = 0, int day = 0) {
        str(guid).str(name).i32(20003).i32(31).i32(9).i32(4).i32(5200).i32(880).i32(post).i32(1798400000);
        return flag(true).i32(1).i32(friendFlag).i32(day);
    }
    // Copies the bytes into a new array, so reading leaves the writer as it was. The new array
    // gets only the bytes, which is why its byte order is set again.
    platform::ByteArray body() {
        platform::ByteArray out(b.bytes());
        out.setEndian(platform::Endian::Little);
        return out;
    }
};

// Decodes a body as Msg and checks that nothing is left over, so a field missing from the reader
// fails here even if no test looks at its value. The message type can't be deduced from the writer
// and has to be named at the call.
template <class Msg>
Msg read(Writer& w) {
    auto body = w.body();
    platform::DecodeBudget budget(1 << 20);
    // The scope opens before the message is built, because the decoding happens in the message's
    // constructor.
    platform::DecodeBudget::Scope scope(budget);
    Msg m(body);
    EXPECT_EQ(body.bytesAvailable(), 0u) << "the whole body is read";
    return m;
}

// A request without a body comes back as an empty vector, the same as a body of no bytes. A test
// that must tell the two apart looks at data() itself.
std::vector<std::uint8_t> bytesOf(GameLogic::IClientBinProtocol& r) {
    return r.data() ? r.data()->bytes() : std::vector<std::uint8_t>{};
}

TEST(GuildMessagesTest, TheDetailsReadPlaceBeforeEmblemUnsignedScoresAndFriendBeforeTodaysContribution) {
    Writer w;
    // Neighbouring fields hold different values so that a swap shows: place is 3 and appr is 4.
    // Both scores have the top bit set; read as signed, 0xFFFFFFFF would be -1 instead of
    // 4294967295. The closing 2 is the member count.
    w.str("gd-1").i32(3).i32(4).str("青石会").u32(0xFFFFFFFFu).u32(0x80000000u).str("每晚八点集合").i32(2);
    // The second member has friend flag 1 and day 22, so reading the two in the wrong order would
    // give a flag of 22.
    w.member("p-1", "松间客", 1, 0, 11).member("p-2", "溪边人", 0, 1, 22);
    // These follow the member records, so a record read too short or too long would also spoil the
    // maximum of 30.
    w.i32(30).flag(true);
    const auto info = read<ReturnGuildInfoSrvPtl>(w);
    EXPECT_EQ(info.place, 3);
    EXPECT_EQ(info.appr, 4);
    EXPECT_EQ(info.fightScore, 4294967295u);
    EXPECT_EQ(info.contribution, 2147483648u);
    EXPECT_EQ(info.notice, "每晚八点集合");
    ASSERT_EQ(info.members.size(), 2u);
    EXPECT_EQ(info.memberCount, 2);
    EXPECT_EQ(info.members[1].name, "溪边人");
    EXPECT_EQ(info.members[1].friendFlag, 1);
    EXPECT_EQ(info.members[1].dayContribution, 22);
    EXPECT_EQ(info.members[0].post, 1);
    EXPECT_EQ(info.members[0].score, 5200);
    EXPECT_EQ(info.members[0].contribution, 880);
    EXPECT_EQ(info.maxMemberCount, 30);
    EXPECT_TRUE(info.hasHongdian);
}

TEST(GuildMessagesTest, ListsReadTheirRecordsAndTheirTails) {
    Writer list;
    list.i32(1).str("gA").i32(1).str("青石会").str("松间客").str("欢迎").u32(0xFFFFFFFFu).i32(12).i32(30);
    // The guild's record ends with the level limit of 26. The 5 is the page and, like the last
    // flag, belongs to the message, not to the record.
    list.flag(true).i32(3).i32(2).i32(26).i32(5).flag(true);
    const auto guilds = read<GuildListSrvPtl>(list);
    ASSERT_EQ(guilds.guilds.size(), 1u);
    EXPECT_EQ(guilds.guilds[0].fightScore, 4294967295u);
    EXPECT_TRUE(guilds.guilds[0].applyed);
    EXPECT_EQ(guilds.guilds[0].levelLimit, 26);
    EXPECT_EQ(guilds.page, 5);

    Writer applies;
    applies.i32(1).str("p-7").str("林下风").i32(20004).i32(27).i32(3100).i32(0).flag(false);
    const auto a = read<ReturnGuildApplyListSrvPtl>(applies);
    ASSERT_EQ(a.applies.size(), 1u);
    EXPECT_EQ(a.applies[0].fighting, 3100);

    Writer skills;
    // Two nested lists, each behind its own count: 2 entries, then entry 1 with 2 skills, (1, 3)
    // and (2, 6), then entry 2 with 0 skills. The empty one must still appear as an entry.
    skills.i32(2).i32(1).i32(2).i32(1).i32(3).i32(2).i32(6).i32(2).i32(0);
    const auto s = read<GuildSkillInfoSrvPtl>(skills);
    ASSERT_EQ(s.list.size(), 2u);
    EXPECT_EQ(s.list[0].list[1].level, 6);
    EXPECT_TRUE(s.list[1].list.empty());

    Writer none;
    none.flag(false);
    EXPECT_FALSE(read<GuildBeWorshipInfoSrvPtl>(none).award) << "no reward follows a false flag";
    // The value is not looked at; the check is that read() finds exactly one integer in the body.
    Writer exit;
    exit.i32(0);
    (void)read<ExitGuildAckSrvPtl>(exit);
}

TEST(GuildMessagesTest, CountsPastTheBytesLeftAndShortBodiesAreRefused) {
    // The tag carries the message type, since a generic lambda can only deduce it from an
    // argument. The throw has to come from the constructor, so no half-read message is ever handed
    // out.
    auto refuses = [](Writer& w, auto tag) {
        using Msg = typename decltype(tag)::type;
        auto body = w.body();
        platform::DecodeBudget budget(1 << 20);
        platform::DecodeBudget::Scope scope(budget);
        EXPECT_THROW(Msg{body}, platform::RangeError);
    };
    Writer hugeGuilds, hugeMembers, hugeApplies, hugeSkills, cut;
    // A million guilds are announced with only four bytes behind the count.
    hugeGuilds.i32(1000000).i32(0);
    refuses(hugeGuilds, std::type_identity<GuildListSrvPtl>{});
    // The head is valid and the count says 3, but a single member follows, so the failure comes in
    // the middle of the list.
    hugeMembers.str("").i32(0).i32(0).str("").u32(0).u32(0).str("").i32(3).member("p", "n", 0);
    refuses(hugeMembers, std::type_identity<ReturnGuildInfoSrvPtl>{});
    hugeApplies.i32(2).str("p").str("n").i32(1).i32(1).i32(1).i32(1).flag(false);
    refuses(hugeApplies, std::type_identity<ReturnGuildApplyListSrvPtl>{});
    // The outer count is honest; the inner one promises 50 skills with no bytes left.
    hugeSkills.i32(1).i32(1).i32(50);
    refuses(hugeSkills, std::type_identity<GuildSkillInfoSrvPtl>{});
    cut.str("p-1").str("n");
    refuses(cut, std::type_identity<ReturnAddSoldierSrvPtl>{});
}

TEST(GuildMessagesTest, RequestsWriteTheirFieldsInOrderAndANameTravelsAsUtf8) {
    ReqCreateGuildCntPtl create("五个汉字名", 3);
    const auto c = bytesOf(create);
    // A four-byte length, 15 bytes of name and a four-byte number make 23. The number therefore
    // starts at index 4 + 15 = 19, low byte first.
    ASSERT_EQ(c.size(), 4u + 15 + 4);
    EXPECT_EQ(c[0], 15) << "five Chinese characters are 15 UTF-8 bytes";
    EXPECT_EQ(c[19], 3);
    ReqSearchGuildListCntPtl search(1, "");
    EXPECT_EQ(bytesOf(search), (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    ReqChangeGuildBaseInfoCntPtl setup(7, 1, 30);
    EXPECT_EQ(bytesOf(setup), (std::vector<std::uint8_t>{7, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0}));
    ReqGainGuildSkillCntPtl learn(4, 4);
    EXPECT_EQ(bytesOf(learn).size(), 8u);
    ExitGuildCntPtl exit;
    // No body differs from an empty text, which still writes its four-byte length of zero, as the
    // next request shows.
    EXPECT_EQ(exit.data(), nullptr) << "no body";
    ReqGuildInfoCntPtl own("");
    EXPECT_EQ(bytesOf(own), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(GuildTextLimitTest, NamesAndNoticesCountGb2312Bytes) {
    struct Case {
        const char* current;
        const char* input;
        std::size_t limit;
        bool fits;
    };
    // A Chinese character counts two bytes and an ASCII letter one, so four characters and a
    // letter are 9 bytes and leave room for one more letter, but not for another character.
    const Case cases[] = {
        {"一二三四", "五", 10, true},                                          // five Chinese characters fill 10 bytes
        {"一二三四五", "六", 10, false},                                       // a sixth is refused
        {"一二三四a", "b", 10, true},                                          // four and two letters fit
        {"一二三四ab", "c", 10, false},                                        // a third letter does not
        {"", "abcdefghijk", 10, false},                                        // a paste that passes is refused whole
        {"一二三四五六七八九十一二三四五六七八九十一二三四", "五", 50, true},  // 25 fill 50
        {"一二三四五六七八九十一二三四五六七八九十一二三四五", "a", 50, false},
        {"一二三四五六七八九十一二三四五六七八九十一二三四a", "b", 50, true},  // 49 bytes and a letter
        {"一二三四五六七八九十一二三四五六七八九十一二三四a", "五", 50, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBytes::fits(c.current, c.input, c.limit), c.fits) << c.current << " + " << c.input;
    EXPECT_EQ(TextBytes::gb2312Length("家族ab1"), 7u);
    // The filter works on single characters and not on tags: the space, the exclamation mark and
    // the angle brackets go, while the b between the brackets stays.
    EXPECT_EQ(TextBytes::nameCharacters("青石 会!<b>9"), "青石会b9");
}

TEST(GuildRulesTest, GatesBarAndPrices) {
    EXPECT_TRUE(GuildRules::mayJoin(26));
    EXPECT_FALSE(GuildRules::mayJoin(25));
    EXPECT_TRUE(GuildRules::mayCreate(500));
    EXPECT_FALSE(GuildRules::mayCreate(499));
    // 150 / 400 is 0.375, and the scale is cut to two decimals, not rounded up to 0.38. The next
    // check has 900 / 400 = 2.25 held at a full bar.
    EXPECT_DOUBLE_EQ(GuildRules::expScale(150, 400), 0.37);
    EXPECT_DOUBLE_EQ(GuildRules::expScale(900, 400), 1.0);
    EXPECT_DOUBLE_EQ(GuildRules::expScale(150, 0), 0.0) << "a maximum of 0 leaves the bar empty";
    // The price goes up in steps, and the pairs sit at the edges: 10 up to one renewal, 20 from
    // the second to the fourth, 50 from the fifth.
    for (auto [times, price] : {std::pair{0, 10}, {1, 10}, {2, 20}, {4, 20}, {5, 50}, {9, 50}})
        EXPECT_EQ(GuildRules::renewPrice(times), price) << times;
    // The gold checks are 100 and 20, whatever the cost column shows.
    EXPECT_FALSE(GuildRules::maySignIn(1, 99));
    EXPECT_TRUE(GuildRules::maySignIn(2, 99));
    EXPECT_FALSE(GuildRules::maySignIn(2, 19));
    // Kind 0 asks for no gold, so an empty purse passes.
    EXPECT_TRUE(GuildRules::maySignIn(0, 0));
    EXPECT_TRUE(GuildRules::maySignIn(1, 120));
    // In doubles 0.29 * 100 falls just below 29 and 0.07 * 100 lands just above 7. Plain
    // truncation would give 28 and rounding up would give 8, so the result has to be the nearest
    // whole number.
    EXPECT_EQ(GuildRules::percent(0.29), 29);
    EXPECT_EQ(GuildRules::percent(0.05), 5);
    EXPECT_EQ(GuildRules::percent(0.07), 7);
    // A table's fraction that is huge or not a number.
    const double inf = std::numeric_limits<double>::infinity();
    // Converting a double outside the range of int is undefined in C++, so such values must be
    // caught before the cast: they stop at the limits of int, and NaN becomes 0.
    for (auto [fraction, percent] : {std::pair{1e300, std::numeric_limits<int>::max()},
                                     {inf, std::numeric_limits<int>::max()},
                                     {-inf, std::numeric_limits<int>::min()},
                                     {std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(GuildRules::percent(fraction), percent) << fraction;
    // The whole marker, bars included, gives way to the percentage with its sign. A text without
    // the marker is returned unchanged.
    EXPECT_EQ(GuildRules::effectText("攻击提升|param1|", 0.05), "攻击提升5%");
    EXPECT_EQ(GuildRules::effectText("无标记", 0.05), "无标记");
    // An arrow is off when its value is at that end of the range. State 1 of 2 and limit 10 in 10
    // to 60 can only go right; the second call puts both at the upper end and the answers flip.
    const auto a = GuildRules::arrows(1, 2, 10, 10, 60);
    EXPECT_FALSE(a.stateLeft);
    EXPECT_TRUE(a.stateRight);
    EXPECT_FALSE(a.limitLeft);
    EXPECT_TRUE(a.limitRight);
    const auto b = GuildRules::arrows(2, 2, 60, 10, 60);
    EXPECT_TRUE(b.stateLeft);
    EXPECT_FALSE(b.stateRight);
    EXPECT_TRUE(b.limitLeft);
    EXPECT_FALSE(b.limitRight);
}

// Fixture for the rules that answer in words. It loads the project's own notice.xml from the
// source tree instead of text made up for the test.
class GuildTextsTest : public ::testing::Test {
protected:
    // The order of these members matters: the loop takes the clock and the scope takes the loop,
    // and they are destroyed in reverse.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_tables::Tables tables;
    void SetUp() override {
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
    }
};

TEST_F(GuildTextsTest, TheLastLoginInWords) {
    constexpr std::int64_t now = 1800000000, day = 86400;
    // Elapsed seconds, mostly at the points where the unit changes. Units are whole and cut down:
    // with months of 30 days, 364 days are 12 months, and one day more is a year.
    const std::pair<std::int64_t, std::string> cases[] = {
        {59, "在线"},          {60, "1分钟前"},         {3600, "1小时前"},    {day, "1天前"},
        {30 * day, "1个月前"}, {364 * day, "12个月前"}, {365 * day, "1年前"},
    };
    for (const auto& [elapsed, words] : cases)
        EXPECT_EQ(GuildRules::lastLogin(now, static_cast<std::int32_t>(now - elapsed)), words) << elapsed;
    // A stored time of 0 is a case of its own; by the arithmetic above it would read as some 57
    // years ago.
    EXPECT_EQ(GuildRules::lastLogin(now, 0), "在线") << "never logged in";
}

TEST_F(GuildTextsTest, MemberButtonsByOwnPostAndMemberPost) {
    // Posts are 0 for a member, 1 for the leader and 2 for an officer, so the numbers do not rise
    // with rank and can't be compared by size.
    GuildMember member, officer, leader, friendOfMine;
    officer.post = 2;
    leader.post = 1;
    friendOfMine.friendFlag = 1;
    struct Case {
        int own;
        const GuildMember* m;
        bool self;
        // In these cases either promote or demote is shown, not both. Promote may be shown but
        // disabled, as for a plain member, which is why it has two columns.
        bool change, upShown, upEnabled, downShown, remove;
    };
    const Case cases[] = {
        {0, &member, false, false, true, false, false, false},  // a member manages nothing
        {1, &member, true, false, true, false, false, false},   // nor does anyone their own row
        {2, &member, false, false, true, true, false, true},    // an officer promotes and removes members
        {2, &officer, false, false, true, true, false, false},
        {2, &leader, false, false, true, true, false, false},  // an officer sees "promote" on the leader
        {1, &officer, false, true, false, false, true, true},  // the leader demotes an officer
        {1, &member, false, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        const auto b = GuildRules::memberButtons(c.own, *c.m, c.self);
        SCOPED_TRACE("own " + std::to_string(c.own) + " member " + std::to_string(c.m->post));
        EXPECT_EQ(b.change, c.change);
        EXPECT_EQ(b.upShown, c.upShown);
        EXPECT_EQ(b.upEnabled, c.upEnabled);
        EXPECT_EQ(b.downShown, c.downShown);
        // Demote needs no column of its own for this: here it is enabled exactly where it is
        // shown.
        EXPECT_EQ(b.downEnabled, c.downShown);
        EXPECT_EQ(b.remove, c.remove);
        // Posts play no part in adding a friend, and the player's own row allows it too.
        EXPECT_TRUE(b.addFriend);
    }
    EXPECT_FALSE(GuildRules::memberButtons(1, friendOfMine, false).addFriend) << "already a friend";
    GuildMember dutyOf;
    dutyOf.post = 2;
    EXPECT_EQ(dutyOf.duty(), "官员");
}

TEST(GuildRulesTest, PostChangesWalkTheDetailsAndTheLeadChangesBothWays) {
    auto details = [] {
        ReturnGuildInfoSrvPtl d;
        // The guid b is listed twice, at index 1 and 3. The checks below expect a change to b on
        // the entry at index 1.
        for (auto [guid, post] : {std::pair{"me", 1}, {"b", 0}, {"c", 2}, {"b", 0}}) {
            GuildMember m;
            m.guid = guid;
            m.post = post;
            d.members.push_back(m);
        }
        return d;
    };
    // The player's post is held twice, in the member list and in this record, and a change of lead
    // has to keep both in step.
    shareDataModule::JoinGuildInfoSrvPtl own;
    own.post = 1;
    // The lead handed to b: b leads, the player becomes a member, here and in the record.
    auto d = details();
    GuildMember changed;
    // The third argument is the kind of change: 1 hands over the lead, 2 makes an officer, 3 a
    // plain member, 4 removes. The last argument receives the member as changed.
    EXPECT_TRUE(GuildRules::applyMemberChange(d, "b", 1, "me", &own, &changed));
    EXPECT_EQ(d.members[1].post, 1);
    EXPECT_EQ(d.members[0].post, 0);
    EXPECT_EQ(own.post, 0);
    EXPECT_EQ(changed.post, 1);
    // The lead handed to the player: the player leads and stays leader.
    d = details();
    d.members[0].post = 0;
    own.post = 0;
    // Here the new leader is also the player, so the step that takes the lead from the player must
    // not undo the post just given.
    EXPECT_TRUE(GuildRules::applyMemberChange(d, "me", 1, "me", &own, &changed));
    EXPECT_EQ(d.members[0].post, 1);
    EXPECT_EQ(own.post, 1);
    // Promotion, demotion and removal of the later entry first.
    d = details();
    EXPECT_TRUE(GuildRules::applyMemberChange(d, "b", 2, "me", &own, &changed));
    EXPECT_EQ(d.members[1].post, 2);
    EXPECT_TRUE(GuildRules::applyMemberChange(d, "c", 3, "me", &own, &changed));
    EXPECT_EQ(d.members[2].post, 0);
    // Removal shortens the list from 4 to 3. The output for the changed member may be null.
    EXPECT_TRUE(GuildRules::applyMemberChange(d, "c", 4, "me", &own, nullptr));
    EXPECT_EQ(d.members.size(), 3u);
    // An unknown guid is reported with false and leaves the list alone.
    EXPECT_FALSE(GuildRules::applyMemberChange(d, "nobody", 2, "me", &own, nullptr));
    EXPECT_EQ(d.members.size(), 3u);
}

TEST(GuildRulesTest, TheSkillRowATileShows) {
    std::vector<std::shared_ptr<utils::GuildSkillCfg>> rows;
    for (int lv = 1; lv <= 7; ++lv) {
        // The rows start from an empty XML node, and only the two fields this test relies on are
        // filled in.
        auto row = std::make_shared<utils::GuildSkillCfg>(platform::XmlNode{});
        row->skillId = 4;
        row->level = lv;
        rows.push_back(row);
    }
    std::vector<GuildSkillUnit> learned{{4, 3}};
    auto c = GuildRules::chooseSkillRow(rows, &learned, 4);
    ASSERT_TRUE(c.row);
    EXPECT_EQ(c.row->level, 4) << "learned 3: the tile offers level 4";
    EXPECT_FALSE(c.hasLearn);
    for (int level : {6, 7}) {
        // The list is refilled on each pass because the call writes to it: a learned 6 is raised
        // to 7 in the caller's own list. Without that rule, level 6 would offer row 7 as still to
        // be learned.
        learned = {{4, level}};
        c = GuildRules::chooseSkillRow(rows, &learned, 4);
        EXPECT_EQ(c.row->level, 7);
        EXPECT_TRUE(c.hasLearn) << "level " << level << " is fully learned";
        EXPECT_EQ(learned[0].level, 7) << "a level of 6 counts as 7";
    }
    c = GuildRules::chooseSkillRow(rows, nullptr, 4);
    EXPECT_EQ(c.row->level, 1) << "nothing learned of the type";
    learned = {{9, 2}};
    c = GuildRules::chooseSkillRow(rows, &learned, 4);
    EXPECT_EQ(c.row->level, 1) << "learned level 0 has no row: the first";
    // The row is empty here, so a caller has to test it before use.
    EXPECT_FALSE(GuildRules::chooseSkillRow({}, &learned, 4).row) << "a skill without rows";
}

}  // namespace
