// The world boss's messages on the wire: the requests, the state message with
// its ranking before the bosses, the HP push with its bosses first, the damage
// float, the shares read as percentages, and bodies that lie.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/worldBoss/net/WorldBossMessages.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a body one field at a time: every method appends to b and returns the same object, so a
// chain reads in wire order. Nothing is checked, which lets a test write a count that disagrees
// with what follows it.
struct Wire {
    Bytes b;
    Wire& u32(std::uint32_t u) {
        // Low byte first, whatever the host's own order: 5071 is 0x13CF and goes out as CF 13 00
        // 00.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
        return *this;
    }
    Wire& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    // bit_cast keeps the float's bit pattern, where a numeric cast would turn 0.5f into 0.
    Wire& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
    // Takes a byte, not a bool, so that a test can send a true value other than 1.
    Wire& flag(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& str(std::string_view s) {
        // The prefix counts bytes, not characters: "Mirel" is 05 00 00 00 and then five bytes,
        // with no terminator.
        i32(static_cast<std::int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // A boss: id, name, level, appr, totalHp, nowHp, sortId, state, tipsId, pos, combo.
    Wire& boss(std::int32_t id, std::string_view name, std::int32_t total, std::int32_t now, std::int32_t state) {
        return i32(id).str(name).i32(45).i32(9001).i32(total).i32(now).i32(1).i32(state).i32(2).i32(3).i32(4);
    }
    Wire& rank(std::int32_t place, std::string_view name, std::int32_t att, float share) {
        // 77 and 30 fill two fields that no test here looks at.
        return i32(place).str(name).i32(77).i32(30).i32(att).f32(share);
    }
};

platform::ByteArray body(const Bytes& b) {
    platform::ByteArray a{std::span<const std::uint8_t>(b)};
    // Wire writes the low byte first, so the array has to read that way; in big-endian order a
    // count of 1 would come out as 16777216.
    a.setEndian(platform::Endian::Little);
    return a;
}

}  // namespace

TEST(WorldBossMessagesTest, RequestsOnTheWire) {
    worldBoss::ReqWorldBossInfoCntPtl info;
    worldBoss::ReqWorldBossFightCntPtl fight;
    worldBoss::ReqWorldBossPayTypeCntPtl revive(worldBoss::ReqWorldBossPayTypeCntPtl::REVIVE_FOR_GOLD);
    EXPECT_EQ(info.cmdID(), 5071);
    // A null data() means the request has no body, only its command number.
    EXPECT_EQ(info.data(), nullptr);
    EXPECT_EQ(fight.cmdID(), 5075);
    EXPECT_EQ(fight.data(), nullptr);
    EXPECT_EQ(revive.cmdID(), 5074);
    ASSERT_NE(revive.data(), nullptr);
    EXPECT_EQ(revive.data()->bytes(), Wire{}.i32(2).b);
}

TEST(WorldBossMessagesTest, StateMessageHasTheRankingBeforeTheBosses) {
    const Bytes bytes = Wire{}
                            .flag(1)
                            .i32(1800)  // leftBeginTime
                            .i32(6)     // buff
                            .i32(123456)
                            .i32(7)  // myRank
                            .flag(0)
                            .flag(2)  // isDeath: any non-zero byte
                            .i32(61)  // leftBornTime
                            .i32(2)   // two ranking rows
                            .rank(1, "Corvin Ashdale", 900000, 0.125f)
                            .rank(2, "Mirel", 450000, 0.0625f)
                            .i32(1)  // one boss
                            .boss(3, "Thornback", 5000000, 1250000, 1)
                            .f32(0.5f)
                            .i32(98765)
                            .b;
    // Named rather than passed as a temporary, because the message reads from it and the last
    // check needs the position it left behind.
    auto b = body(bytes);
    const worldBoss::ReturnWorldBossInfoSrvPtl m(b);
    EXPECT_TRUE(m.isActivity);
    EXPECT_EQ(m.leftBeginTime, 1800);
    EXPECT_EQ(m.buff, 6);
    EXPECT_EQ(m.totalAtt, 123456);
    EXPECT_EQ(m.myRank, 7);
    EXPECT_FALSE(m.canAward);
    EXPECT_TRUE(m.isDeath);
    EXPECT_EQ(m.leftBornTime, 61);
    ASSERT_EQ(m.rankArr.size(), 2u);
    EXPECT_EQ(m.rankArr[0].playerName, "Corvin Ashdale");
    EXPECT_EQ(m.rankArr[0].totalAtt, 900000);
    // The wire carries a fraction and the message holds it times 100. The shares used here, 0.125,
    // 0.0625 and 0.5, are exact in binary, so float rounding cannot blur the comparison.
    EXPECT_DOUBLE_EQ(m.rankArr[0].attpercent, 12.5);
    EXPECT_DOUBLE_EQ(m.rankArr[1].attpercent, 6.25);
    ASSERT_EQ(m.bossArr.size(), 1u);
    EXPECT_EQ(m.bossArr[0].bossId, 3);
    EXPECT_EQ(m.bossArr[0].bossName, "Thornback");
    EXPECT_EQ(m.bossArr[0].level, 45);
    EXPECT_EQ(m.bossArr[0].totalHp, 5000000);
    EXPECT_EQ(m.bossArr[0].nowHp, 1250000);
    EXPECT_EQ(m.bossArr[0].state, 1);
    EXPECT_EQ(m.bossArr[0].combo, 4);
    EXPECT_DOUBLE_EQ(m.attpercent, 50.0);
    EXPECT_EQ(m.curDamge, 98765);
    // Nothing may be left over. A trailing field that the constructor skipped would not disturb
    // the checks above, but its bytes would still be counted here.
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(WorldBossMessagesTest, HpPushHasTheBossesFirst) {
    // This body ends with its second list; unlike the state message it has none of the player's
    // own figures after the lists.
    auto b = body(Wire{}.i32(1).boss(4, "Gravel Maw", 100, 0, 2).i32(1).rank(1, "Mirel", 100, 1.0f).b);
    const worldBoss::ReturnWorldBossHpSrvPtl m(b);
    ASSERT_EQ(m.bossArr.size(), 1u);
    EXPECT_EQ(m.bossArr[0].bossId, 4);
    EXPECT_EQ(m.bossArr[0].nowHp, 0);
    EXPECT_EQ(m.bossArr[0].state, 2);
    ASSERT_EQ(m.rankArr.size(), 1u);
    EXPECT_EQ(m.rankArr[0].playerName, "Mirel");
    EXPECT_DOUBLE_EQ(m.rankArr[0].attpercent, 100.0);

    // Empty lists, both ways round.
    auto none = body(Wire{}.i32(0).i32(0).b);
    const worldBoss::ReturnWorldBossHpSrvPtl empty(none);
    EXPECT_TRUE(empty.bossArr.empty());
    EXPECT_TRUE(empty.rankArr.empty());
}

TEST(WorldBossMessagesTest, DamageFloat) {
    auto b = body(Wire{}.str("Ilsa Brenn").i32(1234567).b);
    const worldBoss::ReturnDamageFloatSrvPtl m(b);
    EXPECT_EQ(m.name, "Ilsa Brenn");
    EXPECT_EQ(m.damage, 1234567);
}

TEST(WorldBossMessagesTest, ShortBodiesAndLyingCountsAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(platform::ByteArray&)> read;
    };
    // The constructor does the reading, so making a temporary is enough. The cast to void also
    // keeps the statement an expression: without it, the line would declare a variable named b.
    const auto info = [](platform::ByteArray& b) { (void)worldBoss::ReturnWorldBossInfoSrvPtl(b); };
    const auto hp = [](platform::ByteArray& b) { (void)worldBoss::ReturnWorldBossHpSrvPtl(b); };
    const auto dmg = [](platform::ByteArray& b) { (void)worldBoss::ReturnDamageFloatSrvPtl(b); };
    // The eight fields ahead of the ranking count, 23 bytes in all. The builder methods change the
    // object they are called on, so each state case extends a copy, Wire{head}.
    const Wire head = Wire{}.flag(1).i32(10).i32(0).i32(0).i32(1).flag(0).flag(0).i32(0);
    const std::vector<Case> cases = {
        {"state: cut before the ranking", Wire{head}.b, info},
        {"state: the share and damage missing", Wire{head}.i32(0).i32(0).b, info},
        {"state: a ranking count far past the body", Wire{head}.i32(1000000).i32(0).b, info},
        {"state: a negative boss count", Wire{head}.i32(0).i32(-3).b, info},
        {"hp: one boss announced, half of it sent", Wire{}.i32(1).i32(4).str("x").i32(1).b, hp},
        {"hp: the ranking count missing", Wire{}.i32(0).b, hp},
        {"float: the damage missing", Wire{}.str("Mirel").b, dmg},
    };
    for (const Case& c : cases) {
        auto b = body(c.bytes);
        EXPECT_THROW(c.read(b), platform::RangeError) << c.what;
    }
}
