// The team dungeons' answers as the stand-in keeps them per role: the
// entrances with the resets left, the reset price and today's purchases in
// that order, a dungeon's section map (none for a dungeon it does not know),
// a reset that opens a cleared section for one reset left, a reset bought
// for gold up to the day's limit, the second player's invitations (pending
// after the all-data request, listed, refused or joined, and gone after a
// restart once answered), an invited friend joining the player's room, and
// what a role has is read back from the state file after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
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

// The tests count on these numbers together: 80 gold pays for one reset at 50 and leaves 30, too
// little for a second, and one of the day's three purchases is already used. The two invitations
// differ only in their section, and only section 101 has a room to join.
const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "岚台客", "guid": "g-1", "level": 30, "exp": 0,
                     "maxExp": 500, "gold": 80, "silver": 500, "vigour": 50, "maxVigour": 50}}]}]},
  "teamRaid": {"resets": 3, "resetPrice": 50, "boughtToday": 1, "buyLimit": 3, "dungeons": [
    {"id": 1, "status": 1, "sections": [{"id": 101, "status": 2}, {"id": 102, "status": 1}]},
    {"id": 2, "status": 0}],
    "rooms": [{"duplicate": 1, "section": 101, "leader": "g-9", "leaderName": "雁回", "level": 40, "appr": 8}],
    "invitations": [{"guid": "g-9", "name": "雁回", "duplicate": 1, "section": 101, "appr": 8},
                    {"guid": "g-9", "name": "雁回", "duplicate": 1, "section": 102, "appr": 8}]},
  "friends": {"friends": [{"guid": "g-7", "name": "青禾", "appr": 4, "level": 28}]}
})";

using Pairs = std::vector<std::pair<int, int>>;

// The fields stand in the order the 5281 body carries them, with the dungeons last as id and
// status.
struct Entrances {
    int resets = 0, price = 0, bought = 0;
    Pairs dungeons;
};

// Reads a count and then that many id and status pairs. The reader is taken by reference, so it
// moves on and the caller can check what is left behind the list.
Pairs pairs(platform::ByteArray& in) {
    Pairs out(static_cast<std::size_t>(in.readInt()));
    // Braces evaluate left to right, so the id is read before the status; as arguments of an
    // ordinary function call the two reads could happen in either order.
    for (auto& p : out) p = {in.readInt(), in.readInt()};
    return out;
}

Entrances entrances(const Frame& f) {
    auto in = le(f.body);
    Entrances e;
    e.resets = in.readInt();
    e.price = in.readInt();
    e.bought = in.readInt();
    e.dungeons = pairs(in);
    // Nothing may be left over, so a field added to the body fails here even when the values
    // before it still match.
    EXPECT_EQ(in.bytesAvailable(), 0u);
    return e;
}

class TeamRaidAnswersTest : public devserver_test::StandInTest {
protected:
    TeamRaidAnswersTest() : StandInTest(kScenario, "teamraid-answers") {}
    static Bytes choose(int dungeon) {
        Bytes b;
        putInt(b, dungeon);
        return request(5282, b);
    }
    // Dungeon first, then section; the answer names them in the same order.
    static Bytes reset(int dungeon, int section) {
        Bytes b;
        putInt(b, dungeon);
        putInt(b, section);
        return request(5291, b);
    }
    // 5292: count, success, and on success the dungeon and section.
    struct Reset {
        // The defaults matter for refusals: such an answer carries no dungeon or section, both
        // stay 0, and the result equals Reset{2, false} under the memberwise comparison.
        int count = 0;
        bool success = false;
        int duplicate = 0, section = 0;
        bool operator==(const Reset&) const = default;
    };
    static Reset resetOf(const Frame& f) {
        EXPECT_EQ(f.cmd, 5292);
        auto in = le(f.body);
        Reset r{in.readInt(), in.readBoolean()};
        // A refused reset ends after the flag. Reading two more integers there would run past the
        // body, and skipping them on success would trip the check for leftover bytes.
        if (r.success) {
            r.duplicate = in.readInt();
            r.section = in.readInt();
        }
        EXPECT_EQ(in.bytesAvailable(), 0u);
        return r;
    }
    // Sends `out` and reads every frame up to the first `last`, whatever the
    // other answer sets send before it.
    std::vector<Frame> upTo(platform::TcpSocket& client, const Bytes& out, int last) {
        auto frames = exchange(client, out, 1);
        // Looks at frames by reference, so each call also sees what the loop below has appended.
        auto seen = [&] {
            return std::any_of(frames.begin(), frames.end(), [&](const Frame& f) { return f.cmd == last; });
        };
        while (!seen()) {
            const auto more = exchange(client, {}, 1);
            // An empty read ends the wait; without this the loop would never finish when the
            // awaited command does not come. The caller then gets the frames without it and has to
            // check for itself.
            if (more.empty()) break;
            frames.insert(frames.end(), more.begin(), more.end());
        }
        return frames;
    }
    // Keeps the order of arrival and may return nothing, which the restart test uses to show that
    // a command was not sent.
    static std::vector<Frame> only(const std::vector<Frame>& frames, int cmd) {
        std::vector<Frame> out;
        std::copy_if(frames.begin(), frames.end(), std::back_inserter(out),
                     [cmd](const Frame& f) { return f.cmd == cmd; });
        return out;
    }
    // Joins two requests into one buffer, sent in a single exchange; the first is taken by value
    // and extended, so the caller's bytes stay as they were.
    static Bytes both(Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The second integer of a 4361 tells the reason: 5 for too little gold, 7511 for a used-up
    // day's limit. The first is skipped unchecked.
    static int warning(const Frame& f) {
        EXPECT_EQ(f.cmd, 4361);
        auto in = le(f.body);
        in.readInt();
        return in.readInt();
    }
};

TEST_F(TeamRaidAnswersTest, EntrancesAndSectionMaps) {
    auto server = start();
    auto client = connect(*server);
    const auto open = exchange(*client, request(5280, {}), 1);
    ASSERT_EQ(open.at(0).cmd, 5281);
    const Entrances e = entrances(open[0]);
    EXPECT_EQ(e.resets, 3);
    EXPECT_EQ(e.price, 50) << "the price stands between the resets left and today's purchases";
    EXPECT_EQ(e.bought, 1);
    EXPECT_EQ(e.dungeons, (Pairs{{1, 1}, {2, 0}}));

    const auto map = exchange(*client, choose(1), 1);
    ASSERT_EQ(map.at(0).cmd, 5283);
    auto in = le(map[0].body);
    EXPECT_EQ(in.readInt(), 1);
    EXPECT_EQ(pairs(in), (Pairs{{101, 2}, {102, 1}}));

    // Dungeon 2 is in the scenario but has no sections, and 9 is not there at all. Both are
    // answered with the id asked for and an empty list, not with silence.
    for (int unknown : {2, 9}) {
        auto none = le(exchange(*client, choose(unknown), 1).at(0).body);
        EXPECT_EQ(none.readInt(), unknown);
        EXPECT_TRUE(pairs(none).empty()) << unknown;
    }
}

TEST_F(TeamRaidAnswersTest, AResetOpensAClearedSectionForOneResetLeft) {
    auto server = start();
    auto client = connect(*server);
    // Of three resets two are left, and section 101 goes from status 2 to 1. That change is what
    // makes the same request fail on the next line.
    EXPECT_EQ(resetOf(exchange(*client, reset(1, 101), 1).at(0)), (Reset{2, true, 1, 101}));
    // Each refusal still reports two resets, so a failed request costs nothing, whatever the
    // reason.
    EXPECT_EQ(resetOf(exchange(*client, reset(1, 101), 1).at(0)), (Reset{2, false})) << "open already";
    EXPECT_EQ(resetOf(exchange(*client, reset(1, 102), 1).at(0)), (Reset{2, false})) << "not cleared";
    EXPECT_EQ(resetOf(exchange(*client, reset(7, 701), 1).at(0)), (Reset{2, false})) << "no such section";
    auto in = le(exchange(*client, choose(1), 1).at(0).body);
    in.readInt();
    EXPECT_EQ(pairs(in), (Pairs{{101, 1}, {102, 1}}));
}

TEST_F(TeamRaidAnswersTest, ABoughtResetCostsItsPriceAndGoldShortChargesNothing) {
    auto server = start();
    auto client = connect(*server);
    // The role's values and the waiting invitations, before the dungeons' entrances.
    (void)upTo(*client, both(request(4111, {}), request(5280, {})), 5281);
    // The purchase takes 80 gold to 30 and raises the resets from 3 to 4. The role's values come
    // before the 5308, whose body holds the new number of resets and then the price.
    const auto bought = exchange(*client, request(5305, {}), 2);
    ASSERT_EQ(bought.at(0).cmd, 4352) << "the role's values after the charge";
    ASSERT_EQ(bought.at(1).cmd, 5308);
    auto in = le(bought[1].body);
    EXPECT_EQ(in.readInt(), 4);
    EXPECT_EQ(in.readInt(), 50);
    EXPECT_EQ(warning(exchange(*client, request(5305, {}), 1).at(0)), 5) << "30 gold of 50";
    // Read again from the entrances: one purchase went through, so it is 4 resets and 2 purchases,
    // where counting the refused one would give 5 and 3.
    const Entrances e = entrances(exchange(*client, request(5280, {}), 1).at(0));
    EXPECT_EQ(e.resets, 4);
    EXPECT_EQ(e.bought, 2) << "a refused purchase is not counted";
}

// The guid, dungeon and section together pick the invitation, since g-9 has sent two for dungeon
// 1; the last byte is 1 to join and 0 to refuse.
Bytes answer(const std::string& guid, int duplicate, int section, bool agree) {
    Bytes b;
    devserver_test::putStr(b, guid);
    putInt(b, duplicate);
    putInt(b, section);
    b.push_back(agree ? 1 : 0);
    return request(5300, b);
}

// The flag says that nothing waits: false while at least one invitation is unanswered, true after
// the last.
bool pendingEmpty(const Frame& f) {
    EXPECT_EQ(f.cmd, 5302);
    auto in = le(f.body);
    return in.readBoolean();
}

TEST_F(TeamRaidAnswersTest, TheSecondPlayersInvitationsAreListedRefusedOrJoined) {
    {
        // The block ends this client and server before the second start below, so that one has
        // only the state file to go by.
        auto server = start();
        auto client = connect(*server);
        // The all-data request tells of the waiting invitations; the inbox lists them.
        const auto all = upTo(*client, both(request(4111, {}), request(5303, {})), 5299);
        const auto pending = only(all, 5302);
        // Two invitations wait, but the notice comes once: it tells that there are some, not how
        // many.
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_FALSE(pendingEmpty(pending[0]));
        const auto list = only(all, 5299);
        auto in = le(list.at(0).body);
        ASSERT_EQ(in.readInt(), 2);
        EXPECT_EQ(in.readString(), "g-9");
        EXPECT_EQ(in.readString(), "雁回");
        EXPECT_EQ(in.readInt(), 1);
        EXPECT_EQ(in.readInt(), 101);

        // Refusing section 102 leaves the invitation to 101, so the notice that follows the 5309
        // still says that something waits.
        const auto refused = exchange(*client, answer("g-9", 1, 102, false), 2);
        ASSERT_EQ(refused.at(0).cmd, 5309);
        auto r = le(refused[0].body);
        EXPECT_TRUE(r.readBoolean());
        EXPECT_EQ(r.readString(), "g-9");
        EXPECT_FALSE(pendingEmpty(refused.at(1))) << "one left";

        // Joining answers the last invitation. The order is fixed: the join's result, the room's
        // members, and then the notice that nothing waits any more.
        const auto joined = exchange(*client, answer("g-9", 1, 101, true), 3);
        ASSERT_EQ(joined.at(0).cmd, 5289);
        EXPECT_TRUE(le(joined[0].body).readBoolean());
        ASSERT_EQ(joined.at(1).cmd, 5293);
        auto members = le(joined[1].body);
        EXPECT_EQ(members.readInt(), 2);
        EXPECT_EQ(members.readString(), "g-9") << "the inviting player leads";
        EXPECT_TRUE(pendingEmpty(joined.at(2)));
        // An invitation into a room that is gone: the join is refused.
        EXPECT_FALSE(le(exchange(*client, answer("g-5", 3, 301, true), 2).at(0).body).readBoolean());
    }
    // The scenario still lists both invitations, so an empty inbox here shows that the saved
    // answers win over it.
    auto server = start();
    auto client = connect(*server);
    const auto all = upTo(*client, both(request(4111, {}), request(5303, {})), 5299);
    EXPECT_TRUE(only(all, 5302).empty()) << "nothing waits after a restart";
    auto in = le(only(all, 5299).at(0).body);
    EXPECT_EQ(in.readInt(), 0);
}

TEST_F(TeamRaidAnswersTest, AFriendInvitedIntoThePlayersRoomJoinsIt) {
    auto server = start();
    auto client = connect(*server);
    // The player opens a room for dungeon 1, section 102; the invitation below names the same two
    // numbers behind the friend's guid.
    Bytes room;
    putInt(room, 1);
    putInt(room, 102);
    ASSERT_EQ(exchange(*client, request(5286, room), 1).at(0).cmd, 5287);
    Bytes invite;
    devserver_test::putStr(invite, "g-7");
    putInt(invite, 1);
    putInt(invite, 102);
    const auto joined = exchange(*client, request(5297, invite), 1);
    ASSERT_EQ(joined.at(0).cmd, 5293);
    auto in = le(joined[0].body);
    ASSERT_EQ(in.readInt(), 2);
    // Each member's record opens with the leader's guid, followed by the member's own guid and
    // name. For the leader the first two are therefore equal, and the second record starts with
    // the leader's guid again before g-7.
    const std::string leader = in.readString();
    EXPECT_EQ(in.readString(), leader) << "the player leads, in the first slot";
    // Skips the rest of the first record, two strings and two integers, to reach the start of the
    // second. A field added to the record has to be skipped here too.
    for (int i = 0; i < 2; ++i) in.readString();
    in.readInt();
    in.readInt();
    EXPECT_EQ(in.readString(), leader);
    EXPECT_EQ(in.readString(), "g-7");
    EXPECT_EQ(in.readString(), "青禾");
}

TEST_F(TeamRaidAnswersTest, WhatARoleFoundIsReadBackAfterARestart) {
    const auto file = dir.path() / "state.json";
    {
        auto server = start();
        auto client = connect(*server);
        (void)exchange(*client, request(5280, {}), 1);
    }
    platform::JsonValue doc;
    {
        // The stream closes with this block, before the same file is opened again and truncated
        // for writing.
        std::ifstream in(file);
        doc = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ASSERT_TRUE(doc.contains("teamRaid"));
    ASSERT_EQ(doc["teamRaid"].size(), 1u);
    // One role has connected, so the first entry is that role's and its key need not be known. It
    // must be a reference: the edits below go into doc, which is written back whole.
    auto& role = doc["teamRaid"].begin().value();
    EXPECT_EQ(role["resets"], 3);
    // What a later session changed (here by hand) is what the next one finds.
    role["resets"] = 1;
    // Three purchases reach the scenario's buyLimit of 3, so the request at the end is turned down
    // for the limit, although 80 gold would cover the price of 50.
    role["boughtToday"] = 3;
    role["dungeons"][0]["sections"][0]["status"] = 1;
    {
        std::ofstream out(file, std::ios::trunc);
        out << platform::Json::dump(doc);
    }
    auto server = start();
    auto client = connect(*server);
    // The scenario gives three resets; reading 1 shows that the file's value is used for a role
    // already known.
    EXPECT_EQ(entrances(exchange(*client, request(5280, {}), 1).at(0)).resets, 1);
    auto in = le(exchange(*client, choose(1), 1).at(0).body);
    in.readInt();
    EXPECT_EQ(pairs(in), (Pairs{{101, 1}, {102, 1}}));
    EXPECT_EQ(warning(exchange(*client, request(5305, {}), 1).at(0)), 7511) << "the day's purchases are used up";
}

// The room's fight: the formation's 秋原 against the section's monsters of
// the tables (山贼 and 影傀 of zudui.xml), won; it takes the section's vigour
// (挑战消耗 10), clears the section and opens the next; a section that is not
// open, or a role short of vigour, is refused and pays nothing.
const char* kFightScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "岚台客", "guid": "g-1", "level": 30, "exp": 0,
                     "maxExp": 500, "gold": 80, "silver": 500, "vigour": 15, "maxVigour": 50}}]},
                    {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1",
                     "id": 1001, "name": "秋原", "level": 12, "hp": 1200, "maxHp": 1200, "minattack": 150,
                     "defense": 90, "speed": 100}}}]}]},
  "teamRaid": {"resets": 3, "resetPrice": 50, "dungeons": [
    {"id": 1, "status": 1, "sections": [{"id": 101, "status": 2}, {"id": 102, "status": 1}, {"id": 103, "status": 0}]}]},
  "battles": {"5290": {"key": {"name": "room", "read": ["int32", "int32"]}, "default": "battles/campaign_won.json"}}
})";

class TeamRaidFightTest : public devserver_test::StandInTest {
protected:
    TeamRaidFightTest() : StandInTest(kFightScenario, "teamraid-fight") {}
    static Bytes room(int cmd, int dungeon, int section) {
        Bytes b;
        putInt(b, dungeon);
        putInt(b, section);
        return request(cmd, b);
    }
    // Reduces the frames to their commands, so that one comparison checks number, kind and order.
    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
};

TEST_F(TeamRaidFightTest, AWonRoomFightClearsTheSectionAndTakesItsVigour) {
    auto server = start();
    auto client = connect(*server);
    // Asks for the role's values and the formation first, which come as a 4352 and a 4364; the
    // vigour and silver checked below start from them.
    exchange(*client, request(4111, {}), 2);
    const auto fought = exchange(*client, room(5290, 1, 102), 3);
    ASSERT_EQ(ids(fought), (std::vector<int>{4391, 4387, 4352}));
    auto role = le(fought[2].body);
    const auto p = recordbuilder::readPlayer(role);
    // The fight takes 10 of the 15 vigour. The 5 left are too few for another, which the second
    // refused case below depends on.
    EXPECT_EQ(p["vigour"], 5) << "体力消耗 10";
    EXPECT_EQ(p["silver"], 1000) << "the won battle's copper";
    Bytes one;
    putInt(one, 1);
    auto map = le(exchange(*client, request(5282, one), 1).at(0).body);
    EXPECT_EQ(map.readInt(), 1);
    // Winning moves 102 from 1 to 2 and 103 from 0 to 1, while 101 was cleared before and stays at
    // 2.
    EXPECT_EQ(pairs(map), (Pairs{{101, 2}, {102, 2}, {103, 1}})) << "won and kept; the next one open";

    // Both cases need the win above: it cleared 102 and opened 103. Lack of vigour adds a 4361
    // after the 4572, while a cleared section gets the 4572 alone.
    struct Case {
        const char* name;
        int section;
        std::vector<int> frames;
    };
    for (const Case& c : std::vector<Case>{{"a cleared section", 102, {4572}},
                                           {"too little vigour for the open one", 103, {4572, 4361}}}) {
        SCOPED_TRACE(c.name);
        const auto refused = exchange(*client, room(5290, 1, c.section), c.frames.size());
        EXPECT_EQ(ids(refused), c.frames);
        auto kind = le(refused.at(0).body);
        EXPECT_EQ(kind.readInt(), 27);
    }
}

// The fight the room's leader starts for the player who joined it: the won
// section and the vigour are in the state file when the fight reaches the
// player, with no request after it.
class TeamRaidRoomFightTest : public devserver_test::StandInTest {
protected:
    // The base keeps no claim on a temporary here: the text is a function's static string, so the
    // pointer stays valid after this constructor. A static function can also be called before the
    // base exists.
    TeamRaidRoomFightTest() : StandInTest(scenario().c_str(), "teamraid-room-fight", true) {}
    static const std::string& scenario() {
        static const std::string text = [] {
            std::string s = kFightScenario;
            const std::string at = "\"dungeons\": [";
            // The new keys go in front of "dungeons" and so end with a comma. If the scenario's
            // spelling changes and the search finds nothing, insert throws instead of leaving the
            // room out unnoticed.
            s.insert(s.find(at), R"("rooms": [{"duplicate": 1, "section": 102, "leader": "g-9", "leaderName": "雁回",
                                  "level": 40, "appr": 8}], "leaderStartsAfterS": 5, )");
            return s;
        }();
        return text;
    }
    // Parses the file anew on each call, so the result is what is on disk at that moment.
    platform::JsonValue saved() {
        std::ifstream in(dir.path() / "state.json");
        return platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(TeamRaidRoomFightTest, AWonRoomFightIsSavedBeforeItReachesThePlayer) {
    auto server = start([](devserver::Config& c) { c.timedPushes = true; });
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    Bytes join;
    putInt(join, 1);
    putInt(join, 102);
    devserver_test::putStr(join, "g-9");
    auto frames = exchange(*client, request(5288, join), 2);
    // Holds frames by reference, so it can be asked again after frames has been replaced below.
    const auto started = [&] {
        return std::any_of(frames.begin(), frames.end(), [](const Frame& f) { return f.cmd == 5296; });
    };
    // The start may already be among the frames of the join. If not, the loop's clock is moved on
    // by 5000 ms, the scenario's leaderStartsAfterS of 5, and the frames are read again.
    if (!started()) {
        loop.advance(5000);
        frames = exchange(*client, {}, 1);
    }
    ASSERT_TRUE(started()) << "the leader started the fight";
    const auto status = [&] {
        // The document needs a name of its own: looping over a part of the temporary that saved()
        // returns could leave the loop with a destroyed object. If section 102 is not found the
        // result is -1, which cannot pass for a status of 2.
        auto doc = saved();
        for (const auto& d : doc["teamRaid"].begin().value()["dungeons"])
            for (const auto& sec : d["sections"])
                if (sec["id"] == 102) return sec["status"].get<int>();
        return -1;
    };
    EXPECT_EQ(status(), 2) << "the won section is in the file with the fight";
}

// A team slot whose fighter's hit points are beyond int (a hostile state or
// scenario value): the room's fight is refused, the connection closed with
// one line, and nothing is charged or cleared.
class TeamRaidHostileFighterTest : public devserver_test::StandInTest {
protected:
    TeamRaidHostileFighterTest() : StandInTest(scenario().c_str(), "teamraid-hostile") {}
    static const std::string& scenario() {
        static const std::string text = [] {
            std::string s = kFightScenario;
            const std::string hp = "\"hp\": 1200";
            // The number is above 18446744073709551615, the largest unsigned 64-bit value, so it
            // does not fit a 64-bit integer either. The search includes the opening quote and
            // matches "hp" alone; maxHp keeps its 1200.
            s.replace(s.find(hp), hp.size(), "\"hp\": 22222222222222222220");
            return s;
        }();
        return text;
    }
};

TEST_F(TeamRaidHostileFighterTest, TheRoomFightIsRefusedAndNothingChanges) {
    auto server = start();
    auto client = connect(*server);
    Bytes room;
    putInt(room, 1);
    putInt(room, 102);
    // Written directly and not through exchange, because the expected outcome is a closed
    // connection and not a number of frames.
    client->writeBytes(request(5290, room));
    client->flush();
    EXPECT_TRUE(loop.runUntil([&] { return !client->connected(); }, 5000)) << "the fight refused";
    // The same server takes a new connection, so the refusal ended only the one client. A won
    // fight would show 102 at 2 and 103 at 1; here they are still 1 and 0.
    auto again = connect(*server);
    Bytes one;
    putInt(one, 1);
    auto map = le(exchange(*again, request(5282, one), 1).at(0).body);
    EXPECT_EQ(map.readInt(), 1);
    EXPECT_EQ(pairs(map), (Pairs{{101, 2}, {102, 1}, {103, 0}})) << "the section still open";
}

}  // namespace
