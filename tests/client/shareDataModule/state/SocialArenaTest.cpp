// Social state (friends, chat lines, announcements) and the arena, guild and
// team-dungeon state.
#include "tests/client/shareDataModule/state/StateFixtures.h"

#include <limits>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/SocialState.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace shareDataModule;
using statetest::Body;
using statetest::Recorder;

// Fills only the channel and the text; every other ChatData field keeps its default, so tests
// built on this helper can assert on those two alone.
std::shared_ptr<utils::ChatData> line(int channel, std::string text) {
    auto l = std::make_shared<utils::ChatData>();
    l->type = channel;
    l->message = std::move(text);
    return l;
}

TEST(SocialStateTest, ChatLinesAreStoredPerChannelAndInTheWorldList) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    ShareDataProxy store(loop.services());
    Recorder rec;
    // Channel 5 has no list of its own: the line is filed under key 0, which is why infoMap has no
    // entry 5 below.
    SocialState::saveLine(store, line(5, "sent"), rec.sink());
    SocialState::saveLine(store, line(6, "guild"), rec.sink());
    SocialState::saveLine(store, line(7, "12|3|Oskel|S3"), rec.sink());
    SocialState::saveLine(store, line(1, "world"), rec.sink());
    SocialState::showGonggaosInChat(store, "", rec.sink());
    EXPECT_EQ(store.infoMap.count(5), 0u);
    ASSERT_EQ(store.infoMap.at(0).size(), 1u);
    EXPECT_EQ(store.infoMap.at(6).size(), 1u);
    EXPECT_EQ(store.infoMap.at(7).size(), 1u);
    // Lines of the other channels are copied into list 1 as well, while the channel-1 line goes in
    // once. Four saves and one announcement make 5, not 6.
    ASSERT_EQ(store.infoMap.at(1).size(), 5u);  // every line, the announcement with empty text last
    EXPECT_EQ(store.infoMap.at(1).back()->message, "");
    // The last line and the tail of list 1 are the same object, so an announcement also replaces
    // lastChat.
    EXPECT_EQ(store.lastChat, store.infoMap.at(1).back());
    // One refresh event for each stored line, the announcement included; filing a line in two
    // lists does not send two.
    EXPECT_EQ(rec.names(), (std::vector<std::string>(5, "ChatProxy_updateChatUi")));

    // An empty chat body is a channel-0 line with empty texts.
    auto chat = std::make_shared<ChatReqProtocol>(6914);
    // setData only hands over the raw bytes, wrapped as a shared ByteArray inside a std::any. The
    // fields are read by getData, so the calls must come in this order.
    chat->setData(std::any(std::make_shared<platform::ByteArray>()));
    chat->getData();
    EXPECT_EQ(chat->chatData->type, 0);
    EXPECT_EQ(chat->chatData->message, "");

    // A received line keeps a bounded text and name, cut between characters.
    {
        // The text is 5001 one-byte characters with its leading "a", so size() equals the
        // character count. The name is 100 characters of three UTF-8 bytes each; its limit counts
        // characters, hence the factor 3 in the check below.
        std::string word(5000, 'x');
        std::string name;
        for (int i = 0; i < 100; ++i) name += "雨";
        Body b;
        b.i32(1).str("g7").str(name).i32(1).i32(3).i32(20).flag(true).str("a" + word).str("12:00");
        auto big = std::make_shared<ChatReqProtocol>(6914);
        big->setData(std::any(std::make_shared<platform::ByteArray>(b.done())));
        big->getData();
        EXPECT_EQ(big->chatData->message.size(), ChatReqProtocol::MAX_TEXT_CHARS);
        EXPECT_EQ(big->chatData->from.size(), ChatReqProtocol::MAX_NAME_CHARS * 3) << "whole characters";
        // The time follows the long text in the body. The reader must therefore consume the whole
        // string and shorten the result, as stopping at the limit would read the time out of
        // leftover text.
        EXPECT_EQ(big->chatData->time, "12:00") << "the fields after it read on";
    }

    // The stored lines are bounded per channel, newest kept.
    for (std::size_t i = 0; i < SocialState::MAX_LINES_PER_CHANNEL + 5; ++i)
        SocialState::saveLine(store, line(6, std::to_string(i)), rec.sink());
    // With the "guild" line from above, channel 6 has received the limit plus 6 lines. The
    // numbered ones run from 0 to the limit plus 4, so that last number must be at the back.
    EXPECT_EQ(store.infoMap.at(6).size(), SocialState::MAX_LINES_PER_CHANNEL);
    EXPECT_EQ(store.infoMap.at(6).back()->message, std::to_string(SocialState::MAX_LINES_PER_CHANNEL + 4));
}

TEST(SocialStateTest, FriendsAndCounters) {
    platform::ManualClock clock;  // the counters belong to a run
    platform::EventLoop loop{clock};
    // The run() counters used below need a current loop. The chat test above touches none of them
    // and manages without a Scope.
    platform::EventLoop::Scope scope{loop};
    ShareDataProxy store(loop.services());
    Recorder rec;
    // Asked before any friend list has been committed, the lookup must answer false rather than
    // rely on a list being there.
    EXPECT_FALSE(store.isMyFriend("g1"));
    Body b;
    // Body layout: the number of friends, eight fields for each friend beginning with id and name,
    // then the friend limit. The trailing 30 ends up in friendMaxNum, so a wrong field count per
    // friend would show there.
    b.i32(2);
    b.str("g1").str("Lin").i32(1).i32(900).i32(20).flag(false).flag(true).i32(0);
    b.str("g2").str("Lee").i32(2).i32(800).i32(22).flag(true).flag(false).i32(1);
    b.i32(30);
    platform::ByteArray bytes = b.done();
    SocialState::commit(store, ReturnFriendListSrvPtl::parse(bytes), rec.sink());
    EXPECT_EQ(store.friendCount, 2);
    EXPECT_EQ(store.friendMaxNum, 30);
    EXPECT_TRUE(store.isMyFriend("g2"));
    EXPECT_FALSE(store.isMyFriend("Lee"));  // names do not count
    auto body = std::any_cast<com::RecordPtr>(rec.sent.at(0).second);
    EXPECT_EQ(body->value<int>("page"), 0);

    // -1 means no count has arrived yet, which keeps it apart from a real count of 0; destroy()
    // brings it back further down.
    EXPECT_EQ(ShareDataProxy::run().apply_count, -1);
    SocialState::commitApplyCount(4, rec.sink());
    EXPECT_EQ(ShareDataProxy::run().apply_count, 4);
    // Of the seven integers the third (50) becomes maxFreidnNum, the fourth (3) curGiveTime and
    // the fifth (2) tiLi_count. The first two go to the store, the last to the run.
    platform::ByteArray ship = Body().i32(10).i32(5).i32(50).i32(3).i32(2).i32(0).i32(0).done();
    SocialState::commit(store, std::make_shared<ReturnFriendShipInfoSrvPtl>(ReturnFriendShipInfoSrvPtl::parse(ship)),
                        rec.sink());
    EXPECT_EQ(store.maxFreidnNum, 50);
    EXPECT_EQ(store.curGiveTime, 3);
    EXPECT_EQ(ShareDataProxy::run().tiLi_count, 2);
    SocialState::commitMailCount(7, rec.sink());
    EXPECT_EQ(ShareDataProxy::run().mailCnt, 7);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"event_update_friendlist", "PROTOCOL_Apply_Count",
                                                     "protocol_friend_shipinfo", "protocol_mail_notify"}));
    // A truncated friend list keeps the list of before.
    auto kept = store.persons;
    // The body promises one friend but stops after the id. parse runs as an argument of commit, so
    // its error is raised before commit is entered and the store stays untouched; parseOrDrop
    // turns the error into false.
    platform::ByteArray cut = Body().i32(1).str("g3").done();
    EXPECT_FALSE(
        parseOrDrop("6928", [&] { SocialState::commit(store, ReturnFriendListSrvPtl::parse(cut), rec.sink()); }));
    EXPECT_EQ(store.persons, kept);

    SocialState::saveLine(store, line(1, "world"), rec.sink());
    // The reset is not uniform: the friend list becomes null, the announcement list becomes empty,
    // apply_count returns to -1 and mailCnt to 0, while maxFreidnNum survives. Code that runs
    // after a logout has to expect each of these.
    store.destroy();
    EXPECT_TRUE(store.infoMap.empty()) << "a logout forgets the chat lines";
    EXPECT_FALSE(store.lastChat);
    EXPECT_EQ(store.persons, nullptr);
    EXPECT_EQ(store.friendCount, 0);
    EXPECT_EQ(ShareDataProxy::run().apply_count, -1);
    ASSERT_NE(store.gonggaoInfoVec, nullptr);  // an empty list, not none
    EXPECT_TRUE(store.gonggaoInfoVec->empty());
    EXPECT_EQ(store.maxFreidnNum, 50);  // kept
    EXPECT_EQ(ShareDataProxy::run().mailCnt, 0) << "the unread count belongs to the role that logged out";
}

// Another player's profile (4439): an empty body leaves everything unset; the
// team-slot and bond counts are checked against the bytes left before
// anything is made, and a body cut short is refused whole.
TEST(SocialStateTest, AnotherPlayersProfileChecksItsCountsBeforeAllocating) {
    // Writes the fixed head and the two counts but no entries. The caller appends entries to match
    // the counts, or leaves them out to get a body cut short.
    auto profile = [](int slots, int bonds) {
        Body b;
        b.str("石川").i32(3).i32(5200).i32(1002).i32(36).i32(18).i32(41).i32(12).str("雾谷行者");
        b.i32(slots).i32(bonds);
        return b;
    };
    platform::ByteArray empty = Body().done();
    const auto none = ReturnCheckPersonPropertySrvPtl::parse(empty);
    EXPECT_TRUE(none._name.empty());
    EXPECT_TRUE(none.reelInfoVec.empty() && none.fetterVec.empty());

    // With no team slots the bonds follow the counts directly, each as two integers and a flag.
    // The second bond is (1, 60, false), which gives the limitLv of 60 checked below.
    Body one = profile(0, 2);
    one.i32(0).i32(20).flag(false).i32(1).i32(60).flag(false);
    platform::ByteArray whole = one.done();
    const auto shi = ReturnCheckPersonPropertySrvPtl::parse(whole);
    EXPECT_EQ(shi._name, "石川");
    EXPECT_EQ(shi._guild, "雾谷行者");
    EXPECT_TRUE(shi.reelInfoVec.empty()) << "a player without team slots";
    ASSERT_EQ(shi.fetterVec.size(), 2u);
    EXPECT_EQ(shi.fetterVec[1].limitLv, 60);

    // No bytes follow the counts in any of these. 1 << 30 would ask for over a billion entries;
    // the plain 2 shows that a believable count is refused too. The first element names std::pair
    // so that the list's type can be deduced.
    for (auto [slots, bonds] : {std::pair{1 << 30, 0}, {0, 1 << 30}, {0, 2}}) {
        platform::ByteArray cut = profile(slots, bonds).done();
        EXPECT_THROW(ReturnCheckPersonPropertySrvPtl::parse(cut), platform::RangeError) << slots << " " << bonds;
    }
}

class ArenaTest : public statetest::StoreTest {
protected:
    // Builds an arena message that is filled but not yet parsed: callers run getData themselves.
    // left is the number of attempts and next the cooldown in seconds; both sit near the end,
    // after the player's own data and one fighter.
    std::shared_ptr<BillboardMyInfoRespProtocol> arena(int left, int next) {
        Body b;
        b.i32(5).flag(false).flag(true).flag(false).i32(3).i32(1).i32(100).i32(200).i32(2).i32(0);  // no team slots
        b.i32(1).str("g9").str("Orvel").i32(1).i32(30).i32(999).i32(4).i32(0).i32(10).i32(2).i32(1).i32(3).i32(0);
        b.i32(left).i32(next).i32(10).i32(20).i32(2).i32(1).i32(50);
        auto msg = std::make_shared<BillboardMyInfoRespProtocol>(4521);
        msg->setData(std::any(std::make_shared<platform::ByteArray>(b.done())));
        return msg;
    }
};

TEST_F(ArenaTest, TheArenaRedDotFollowsAttemptsAndTheCooldown) {
    auto msg = arena(3, 2);
    // Parsing already starts the shared countdown, turning 2 seconds into 2000 ms. commitArena
    // then copies the attempts and the cooldown into the run, and arenaStep reads the result, so
    // the three calls depend on this order.
    msg->getData();
    EXPECT_EQ(msg->fighters.at(0).name, "Orvel");
    EXPECT_EQ(msg->attackTimesMoney, 20);
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("BillboardMyInfo_nextAttack"), 2000);
    ArenaGuildTeamState::commitArena(*msg);
    EXPECT_EQ(ShareDataProxy::run().leftTimes, 3);
    EXPECT_EQ(ShareDataProxy::run().resetTime, 2000) << "the cooldown in milliseconds, as the countdown keeps it";
    // After one second 1000 ms remain, so the step asks to go on and sets no mark. After the next
    // second the countdown is at 0 and, with 3 attempts left, the mark appears.
    loop.advance(1000);
    EXPECT_TRUE(ArenaGuildTeamState::arenaStep(store, rec.sink()));
    EXPECT_FALSE(store.hasMarkToArena);
    loop.advance(1000);
    EXPECT_FALSE(ArenaGuildTeamState::arenaStep(store, rec.sink()));  // at 0 the handler leaves
    EXPECT_TRUE(store.hasMarkToArena);
    auto body = std::any_cast<com::RecordPtr>(rec.sent.back().second);
    EXPECT_EQ(body->value<int>("uiid"), 10);
    EXPECT_TRUE(body->value<bool>("hasMark"));

    auto none = arena(0, 0);
    none->getData();
    ArenaGuildTeamState::commitArena(*none);
    EXPECT_FALSE(ArenaGuildTeamState::arenaStep(store, rec.sink()));
    EXPECT_FALSE(store.hasMarkToArena);  // no attempts left: no dot whatever the cooldown

    // A truncated arena message neither changes the fields nor the countdown.
    auto cut = std::make_shared<BillboardMyInfoRespProtocol>(4521);
    // raw is a copy, so it outlives the temporary message. Dropping two bytes cuts the last
    // integer in half, when the attempts and the cooldown of 9 have already been read.
    auto raw = arena(9, 9)->clientData->bytes();
    raw.resize(raw.size() - 2);
    Body cutBody;
    for (auto c : raw) cutBody.b.writeByte(static_cast<std::int8_t>(c));
    cut->setData(std::any(std::make_shared<platform::ByteArray>(cutBody.done())));
    EXPECT_THROW(cut->getData(), platform::RangeError);
    EXPECT_EQ(cut->leftAttackTimes, 0);
    // A reader that started the countdown as soon as it met the cooldown would leave 9000 here; it
    // may start only once the whole body has been read.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("BillboardMyInfo_nextAttack"), 0);
}

TEST(GuildWarReportTest, AStreakCountOutOfRangeIsRefused) {
    // A fight report whose win counts are (streak, streak ended).
    auto read = [](int winCount, int endWinCount) {
        // Two integers, eight strings and six more integers, of which the first two are the win
        // counts under test.
        Body b;
        b.i32(2).i32(100);
        for (int i = 0; i < 8; ++i) b.str("s" + std::to_string(i));
        b.i32(winCount).i32(endWinCount).i32(0).i32(0).i32(0).i32(0);
        platform::ByteArray bytes = b.done();
        return GuildFightReportUnit::read(bytes);
    };
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    EXPECT_EQ(read(max, max)->winCount, max) << "any count a player could reach is kept";
    // Each count is made negative while the other is 0, so a check on only one of them would fail
    // here.
    for (auto [wins, ended] : {std::pair{-1, 0}, {0, -1}, {min, 0}, {0, min}})
        EXPECT_THROW(read(wins, ended), platform::RangeError) << wins << " " << ended;
}

TEST_F(ArenaTest, GuildWarReportsAreTrimmedThenAppendedByType) {
    // The body depends on the type. Type 0 carries eight integers; the others carry one fight
    // report, followed for type 1 by seven integers of the player's own result and for type 3 by a
    // counted list of ranks. Types 2 and 7 add nothing.
    auto report = [](int type) {
        Body b;
        b.i32(type).i32(3);
        if (type == 0) {
            for (int i = 0; i < 8; ++i) b.i32(i);
        } else {
            b.i32(type == 1 ? 1 : 0).i32(100);
            for (int i = 0; i < 8; ++i) b.str("s" + std::to_string(i));
            for (int i = 0; i < 6; ++i) b.i32(i);
            if (type == 1) b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(0);
            if (type == 3) b.i32(1).str("gg").str("Leaf").i32(1).i32(2).i32(3).i32(4);
        }
        platform::ByteArray bytes = b.done();
        return std::make_shared<GuildBattleReportInfo>(GuildBattleReportInfo::parse(bytes));
    };
    // A type 0 report goes into all three lists, so each of them starts with one entry for the
    // counts that follow.
    ArenaGuildTeamState::commit(store, report(0), rec.sink());
    EXPECT_EQ(GuildReportLists::run().guildReportVec.size(), 1u);
    EXPECT_EQ(GuildReportLists::run().worldReportVec.size(), 1u);
    EXPECT_EQ(GuildReportLists::run().playerReportVec.size(), 1u);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"protocol_guildReportInfo", "biaoji_jianzhu_hongdian"}));
    // 1 + 19 = 20 entries. The list is trimmed before the append and only when it holds more than
    // 20, so it settles at 21 rather than 20.
    for (int i = 0; i < 19; ++i) ArenaGuildTeamState::commit(store, report(2), rec.sink());
    EXPECT_EQ(GuildReportLists::run().guildReportVec.size(), 20u);
    ArenaGuildTeamState::commit(store, report(2), rec.sink());
    EXPECT_EQ(GuildReportLists::run().guildReportVec.size(), 21u);  // 20 grows to 21
    ArenaGuildTeamState::commit(store, report(2), rec.sink());
    EXPECT_EQ(GuildReportLists::run().guildReportVec.size(), 21u);  // 21 drops its oldest first
    // The type 0 report was the oldest and has gone; the front is now a type 2 report, which has
    // no emptyPlayer.
    EXPECT_EQ(GuildReportLists::run().guildReportVec.front().emptyPlayer, nullptr);
    EXPECT_FALSE(store.guildbattlenofity);
    ArenaGuildTeamState::commit(store, report(1), rec.sink());
    EXPECT_TRUE(store.guildbattlenofity);
    ASSERT_NE(store.selfGuildBattleInfo, nullptr);
    // The sixth of the seven integers that only a type 1 body carries. The type 2 reports before
    // it did not raise guildbattlenofity.
    EXPECT_EQ(store.selfGuildBattleInfo->selfLoseCount, 6);
    EXPECT_EQ(GuildReportLists::run().playerReportVec.size(), 2u);
    auto world = report(3);
    EXPECT_EQ(world->rankVec.at(0).name, "Leaf");
    ArenaGuildTeamState::commit(store, world, rec.sink());
    EXPECT_EQ(GuildReportLists::run().worldReportVec.size(), 2u);
    ArenaGuildTeamState::commit(store, report(7), rec.sink());  // kept as the last report, appended nowhere
    EXPECT_EQ(store.guildBattleReportInfo->type, 7);
    EXPECT_EQ(GuildReportLists::run().worldReportVec.size(), 2u);
}

TEST_F(ArenaTest, RecruitingLinks) {
    const auto j = ArenaGuildTeamState::parseRecruitLink("12|3|Oskel|Valley");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->duplicate, 12);
    EXPECT_EQ(j->section, 3);
    EXPECT_EQ(j->leader, "Oskel");
    // The fourth field must be present but may be empty: the closing bar is what makes this four
    // fields.
    const auto negative = ArenaGuildTeamState::parseRecruitLink("-1|2147483647|g|");
    ASSERT_TRUE(negative.has_value()) << "any int32, and any section name";
    EXPECT_EQ(negative->duplicate, -1);
    EXPECT_EQ(negative->section, 2147483647);
    // A leader id of 64 characters is the longest accepted; 65 is refused below. The numbers are
    // strict as well: a leading plus or space, trailing letters, hex, or 2147483648, one above the
    // int32 maximum, all refuse the link.
    EXPECT_TRUE(ArenaGuildTeamState::parseRecruitLink("1|2|" + std::string(64, 'g') + "|Hill").has_value());

    // Anything but exactly four fields of that shape is no join at all.
    for (const std::string& line :
         std::vector<std::string>{"", "12|3|Oskel", "12|3|Oskel|Valley|extra", "x1|4|Lee|Hill", "1x|4|Lee|Hill",
                                  "|4|Lee|Hill", "+1|4|Lee|Hill", " 1|4|Lee|Hill", "1|2147483648|Lee|Hill", "1|4||Hill",
                                  "1|0x10|Lee|Hill", "||||", "1|2|" + std::string(65, 'g') + "|Hill"})
        EXPECT_FALSE(ArenaGuildTeamState::parseRecruitLink(line).has_value()) << '"' << line << '"';
}

}  // namespace
