// The battle record's container, grouping into entries, start/change/score/
// result records and the award, from bytes.
#include <gtest/gtest.h>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle::proto;
using platform::ByteArray;
using platform::JsonValue;

namespace {

// Events written as JSON become record bytes through the builder, are read back by the parser, and
// the result is compared field by field. The start, change, round and result makers each give one
// event, and read() joins them into a battle, so the order of its arguments decides the grouping
// under test. The context made here fixes the side mode and answers a draw with its lower bound,
// which keeps results repeatable. Tests of a single record skip the container: they write into a
// ByteArray, rewind it to 0 and construct the record type from it.
ReadContext ctx(bool playerMode = true) {
    ReadContext c;
    c.playerMode = playerMode;
    c.random = [](int lo, int) { return lo; };
    return c;
}

JsonValue start() {
    return JsonValue::parse(R"({"start": {"red": [{"id": 1, "appr": 7, "hp": 500, "name": "红"}],
        "blue": [{"id": 2, "appr": 8, "hp": 400}], "effects": [5, -28], "bg": 3, "battleId": "b"}})");
}
JsonValue change() { return JsonValue::parse(R"({"change": {"red": 1, "blue": 2, "redEnergy": 60}})"); }
JsonValue round() { return JsonValue::parse(R"({"round": {"suites": []}})"); }
JsonValue result(int r = 0) { return JsonValue{{"result", {{"result", r}}}}; }

// Gives only the entries, so a record that cannot be played shows up here as an empty list. Tests
// that need the reason call readBattleRecord instead.
EntryList read(std::initializer_list<JsonValue> events, bool playerMode = true) {
    JsonValue battle{{"events", JsonValue::array()}};
    for (const auto& e : events) battle["events"].push_back(e);
    ByteArray bytes = battlerecord::buildRecord(battle);
    return parserBattleData(bytes, ctx(playerMode));
}

}  // namespace

TEST(BattleRecordGrouping, EntriesFollowTheFirstChange) {
    EXPECT_TRUE(read({}).empty());

    // Start and change share entry 0, the round becomes entry 1 and the result entry 2: four
    // events, three entries.
    auto normal = read({start(), change(), round(), result()});
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_TRUE(normal[0]->startInfo && normal[0]->changeFighterInfo);
    EXPECT_FALSE(normal[0]->roundDataInfo);
    EXPECT_TRUE(normal[1]->roundDataInfo && !normal[1]->resultInfo);
    EXPECT_TRUE(normal[2]->resultInfo);

    // A round before the first change lands in the first entry.
    auto early = read({start(), round(), change(), result()});
    // Until the first change arrives nothing closes the opening entry, so start, round and change
    // all land in entry 0 and only the result opens another: four events, two entries.
    ASSERT_EQ(early.size(), 2u);
    EXPECT_TRUE(early[0]->startInfo && early[0]->roundDataInfo && early[0]->changeFighterInfo);

    // A bodyless event after the first change makes an empty entry.
    auto bare = read({start(), change(), JsonValue{{"type", 4}}, result()});
    ASSERT_EQ(bare.size(), 3u);
    EXPECT_TRUE(bare[1]->empty());

    // With no change the first entry never completes, and the result does not complete it either.
    EXPECT_TRUE(read({start(), round(), result()}).empty());
}

TEST(BattleRecordStart, FieldsAndDerivedValues) {
    auto entries = read({start(), change(), result(1)});
    const auto& s = *entries[0]->startInfo;
    // Both sides share one list, red fighters first and blue ones after them.
    ASSERT_EQ(s.allFighterList.size(), 2u);
    EXPECT_EQ(s.allFighterList[0]->name, "红");
    EXPECT_TRUE(s.allFighterList[0]->isRedTeam);
    EXPECT_FALSE(s.allFighterList[1]->isRedTeam);
    // The lookup needs the id and the side to match: fighter 2 is blue, so asking for a red 2
    // gives null.
    EXPECT_EQ(s.getFighterInfoById(2, false)->appr, 8);
    EXPECT_EQ(s.getFighterInfoById(2, true), nullptr);
    EXPECT_EQ(s.effectList, (std::vector<int>{5, -28}));
    EXPECT_EQ(s.bgID, 3);
    EXPECT_EQ(s.battleID, "b");
    EXPECT_EQ(entries[0]->changeFighterInfo->redEnergy, 60);
    EXPECT_EQ(entries[1]->resultInfo->result, BattleResultInfo::RESULT_BLUE_WIN);

    // The viewer's side: red in player mode; outside it, blue when blue has fighters.
    EXPECT_FALSE(read({start(), change()}, false)[0]->startInfo->selfIsRed);
    auto noBlue = JsonValue::parse(R"({"start": {"red": [{"id": 1}]}})");
    EXPECT_TRUE(read({noBlue, change()}, false)[0]->startInfo->selfIsRed);
}

TEST(BattleRecordStart, FighterWithoutPetAndKnockedOutEntry) {
    ByteArray bytes;
    battlerecord::writeFighter(bytes, JsonValue::parse(R"({"id": 9, "hp": 0, "skills": [{"id": 3, "tianfu": true}]})"));
    // The length after the first fighter is where its reader must stop. A fighter without a pet
    // that took one byte too many or too few would shift all fields of the second one.
    const std::size_t withoutPet = bytes.length();
    battlerecord::writeFighter(
        bytes,
        JsonValue::parse(R"({"id": 10, "hp": 5, "pet": {"id": 4, "name": "狐", "appr": 77, "skills": [1, 2]}})"));
    bytes.setPosition(0);
    FighterInfo dead(bytes, true);
    EXPECT_EQ(bytes.position(), withoutPet);
    // The knocked-out state is derived from the hit points: 0 gives true here, and 5 gives false
    // for the second fighter.
    EXPECT_TRUE(dead.isKO);
    EXPECT_TRUE(dead.petName.empty());
    EXPECT_TRUE(dead.petSkillList.empty());
    ASSERT_EQ(dead.skillList.size(), 1u);
    EXPECT_TRUE(dead.skillList[0].isTianfu);
    FighterInfo alive(bytes, false);
    EXPECT_FALSE(alive.isKO);
    EXPECT_EQ(alive.petAppr, 77);
    EXPECT_EQ(alive.petSkillList, (std::vector<int>{1, 2}));
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
}

TEST(BattleRecordStart, StringsAndPlayerBuffValues) {
    // The five bytes 01 00 00 00 41 are the text "A"; a count of 0 the empty text.
    ByteArray a(std::vector<std::uint8_t>{1, 0, 0, 0, 0x41, 0, 0, 0, 0});
    // The first read takes nine minus four bytes, the count and one character. The second takes
    // the remaining four, a bare count.
    EXPECT_EQ(a.readString(), "A");
    EXPECT_EQ(a.readString(), "");

    ByteArray b;
    for (int v : {11, 1, 2, 3, 4, 5, 6, 7, 8}) b.writeInt(v);  // id t icon ip m level type time cm
    b.writeBoolean(true);
    b.writeInt(9);
    b.writeInt(12);
    b.writeString("力");
    b.writeBoolean(false);
    // The property list is its count, 2, followed by pairs of an int type and a 32-bit float
    // value.
    b.writeInt(2);
    b.writeInt(34);
    b.writeFloat(0.1);
    b.writeInt(84);
    b.writeFloat(-2.5);
    b.setPosition(0);
    PlayerBuffInfo buff(b);
    EXPECT_EQ(buff.time, 7);
    EXPECT_EQ(buff.cm, 8);
    ASSERT_EQ(buff.propertyList.size(), 2u);
    // The value travelled as a 32-bit float, so it comes back as about 0.10000000149 and not as
    // the double 0.1. The expectation makes the same round trip. -2.5 is exact in both widths and
    // needs no cast.
    EXPECT_EQ(buff.propertyList[0].value, static_cast<double>(0.1f));
    EXPECT_EQ(buff.propertyList[1].type, 84);
    const PlayerBuff model = buff.parsePlayerBuff();
    EXPECT_EQ(model.buffAbleType, 12);
    EXPECT_EQ(model.buffAbleName, "力");
    ASSERT_EQ(model.ep.size(), 2u);
    EXPECT_EQ(model.ep[1].c, -2.5);
    EXPECT_FALSE(model.isFightBuff);
}

TEST(BattleAward, ReadsFromTheStartOfTheBody) {
    ByteArray bytes = battlerecord::buildAward(JsonValue::parse(R"({"mode": 5, "stars": 3})"));
    // Leaves the position at the end on purpose: the award has to rewind the body itself, or it
    // would find nothing to read.
    bytes.setPosition(bytes.length());
    NormalAwardSrvPtl award(bytes);
    EXPECT_EQ(award.mode, 5);
    EXPECT_EQ(award.starNum, 3);

    ByteArray gold = battlerecord::buildAward(JsonValue::parse(
        R"({"award": [{"id": -3, "amount": 20}], "stars": 2, "randAward": [{"id": -2, "amount": 7}]})"));
    // The id of an award item selects the currency field: -3 with 20 fills gold, -2 with 7 fills
    // silver.
    NormalAwardSrvPtl second(gold);
    EXPECT_EQ(second.award.gold, 20);
    EXPECT_EQ(second.randAward.silver, 7);
    second.destroy();
    EXPECT_EQ(second.mode, 0);
}

// A record that cannot be played fails with a reason, never a crash: every
// truncation of a valid record, impossible counts, no change, no start first.
TEST(BattleRecordChecks, BadRecordsFailCleanly) {
    JsonValue battle{{"events", {start(), change(), round(), result()}}};
    const ByteArray good = battlerecord::buildRecord(battle);
    // Runs from the empty record up to one byte short of the full one, so each cut lacks at least
    // its last byte. The full length is checked after the loop.
    for (std::size_t n = 0; n < good.length(); ++n) {
        ByteArray cut(std::span<const std::uint8_t>(good.data(), n));
        const auto r = readBattleRecord(cut, ctx());
        EXPECT_FALSE(r.ok()) << "cut at " << n;
        EXPECT_TRUE(r.entries.empty());
    }
    // The reader needs an array it can move through, and the good record is const, so the full
    // read works on a copy.
    ByteArray whole = good;
    EXPECT_TRUE(readBattleRecord(whole, ctx()).ok());

    for (int bad : {-1, 0x7fffffff}) {
        JsonValue lying = battle;
        // Overrides only the announced number, while the list itself still holds one red fighter.
        // -1 stands for the negative range and 0x7fffffff, the largest int, for a size no record
        // can back with bytes.
        lying["events"][0]["start"]["redCount"] = bad;
        ByteArray bytes = battlerecord::buildRecord(lying);
        const auto r = readBattleRecord(bytes, ctx());
        EXPECT_NE(r.error.find("count"), std::string::npos) << r.error;
    }

    ByteArray noChange = battlerecord::buildRecord(JsonValue{{"events", {start(), result()}}});
    EXPECT_EQ(readBattleRecord(noChange, ctx()).error, "battle record without a change of fighters");
    // The change does complete a first entry here, so this record passes the check above and fails
    // on the next one, the missing start.
    ByteArray noStart = battlerecord::buildRecord(JsonValue{{"events", {change(), result()}}});
    EXPECT_EQ(readBattleRecord(noStart, ctx()).error, "battle record whose first entry has no start record");
}
