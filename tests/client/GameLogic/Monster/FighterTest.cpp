// The owned fighter's record: parse, rating curve, round time, attribute codes.
#include <gtest/gtest.h>

#include "../../utils/TestTables.h"
#include "../Item/RecordFixtures.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "platform/core/Error.h"

using GameLogic::Fighter;
using testing_tables::row;
using testing_tables::Tables;

namespace {

// Two records share the buffer: 50 has a row in the config table and 51 has none.
TEST(FighterTest, ParsesTheRecordWithTemplateNameAndType) {
    Tables t;
    t.set("fightconfig.xml", row("武将", {{"编号", "50"}, {"名字", "秋原"}, {"类型", "3"}}));
    platform::ByteArray b;
    fixtures::fighter(b, 50, 12, 2500, 1234);
    fixtures::fighter(b, 51);
    b.setPosition(0);
    Fighter f;
    // Seeded so that the emptiness check below proves parsing clears talents left from earlier use
    // of the object.
    f.talentPosVec.push_back({1, 2, 3});
    f.paresBinary(b);
    EXPECT_EQ(f.guid, "f-50");
    EXPECT_EQ(f.name, "秋原");
    EXPECT_EQ(f.type, "3");
    EXPECT_EQ(f.level, 12);
    EXPECT_EQ(f.quality, 2);
    EXPECT_EQ(f.minattack, 105);
    EXPECT_EQ(f.attack(), 105);
    EXPECT_EQ(f.maxattack(), 105);
    EXPECT_EQ(f.defense, 2500);
    EXPECT_EQ(f.totalExp, 11);
    EXPECT_TRUE(f.talentPosVec.empty());
    EXPECT_DOUBLE_EQ(f.avoidance(), 25.0);
    // Codes 48 and 42 return raw values, here critical and the 8 written for crush. Compare
    // avoidance(), which turns defense 2500 into 25 percent.
    EXPECT_EQ(f.getAttrValueById(48), 1234);
    EXPECT_EQ(f.getAttrValueById(32), 0);
    EXPECT_EQ(f.getAttrValueById(42), 8);
    // Starts where the first parse stopped, so id 51 comes out right only if that parse consumed
    // exactly its own record. An id without a table row leaves the name empty and is no error.
    Fighter unknown;
    unknown.paresBinary(b);
    EXPECT_EQ(unknown.name, "");
    EXPECT_EQ(unknown.id, 51);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    platform::ByteArray cut;
    fixtures::fighter(cut, 50);
    // Leaves three of the four bytes of totalExp, the last field.
    cut.setLength(cut.length() - 1);
    cut.setPosition(0);
    EXPECT_THROW(Fighter().paresBinary(cut), platform::RangeError);
}

TEST(FighterTest, RatingCurveAndRoundTime) {
    // The curve gives 0.01 percent per point up to 5000, 0.004 up to 10000 and 0.002 beyond, so
    // 12000 is 50 + 20 + 4 = 74. It is not capped at 100, and negative ratings follow the first
    // slope.
    const std::pair<double, double> curve[] = {{0, 0},          {2500, 25},  {5000, 50},   {8000, 62}, {10000, 70},
                                               {10001, 70.002}, {12000, 74}, {30000, 110}, {-100, -1}};
    for (auto [rating, percent] : curve) EXPECT_NEAR(Fighter::ratingToPercent(rating), percent, 1e-9) << rating;
    Fighter f;
    f.critical = 12000;
    f.miss = 5000;
    f.rxClass = 8000;
    EXPECT_NEAR(f.critOdds(), 74, 1e-9);
    EXPECT_NEAR(f.missOdds(), 50, 1e-9);
    EXPECT_NEAR(f.offsetCrit(), 62, 1e-9);
    // Seconds are one over a rate. The rate is speed / 1000 up to 100, then grows by 0.00005 per
    // point: speed 1100 gives 0.1 + 0.05 = 0.15.
    const std::pair<int, double> speeds[] = {{50, 20}, {100, 10}, {101, 1 / 0.10005}, {1100, 1 / 0.15}, {2100, 5}};
    for (auto [speed, seconds] : speeds) {
        f.speed = speed;
        EXPECT_NEAR(f.roundSpeed(), seconds, 1e-9) << speed;
    }
}

TEST(FighterTest, TalentsAndSpecialities) {
    Fighter f;
    f.level = 10;
    // The second number is the skill and the third a level the fighter must exceed: at level 10
    // the entry with 10 is still closed and the one with 9 is open.
    f.talentPosVec = {{0, 7, 10}, {0, 8, 9}};
    EXPECT_TRUE(f.isTalentSkill(7));
    EXPECT_FALSE(f.isTalentSkill(6));
    EXPECT_FALSE(f.isTalentSkillOpen(7));
    EXPECT_TRUE(f.isTalentSkillOpen(8));
    f.level = 11;
    EXPECT_TRUE(f.isTalentSkillOpen(7));
    GameLogic::SpeicalPropEx s;
    // The value is multiplied by 100 and cut toward zero, so 1.999 gives 199 and -0.125 gives -12,
    // not -13.
    for (auto [in, out] : {std::pair{0.125, 12.0}, std::pair{-0.125, -12.0}, std::pair{1.999, 199.0}}) {
        s.setValue(in);
        EXPECT_EQ(s.value(), out) << in;
    }
}

}  // namespace
