// Tasks, skills, sign-in days and person entries from byte fixtures.
#include <gtest/gtest.h>

#include "TestTables.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

using platform::ByteArray;

namespace {

// Writes one task in the field order that TaskVo::paresBinary reads. A claimedCount of zero or
// more replaces the true number of states in the count field, which lets a test announce more
// states than follow.
void task(ByteArray& b, int sequence, const std::vector<std::array<int, 4>>& states, int claimedCount = -1) {
    b.writeInt(41);
    b.writeInt(sequence);
    b.writeString("任务");
    b.writeInt(12);
    b.writeString("desc");
    b.writeString("杀死|3|只");
    b.writeBoolean(true);
    b.writeInt(claimedCount >= 0 ? claimedCount : static_cast<int>(states.size()));
    for (const auto& s : states) {
        for (int v : s) b.writeInt(v);
    }
    b.writeInt(1);  // reward list: one currency entry
    b.writeInt(-2);
    b.writeInt(300);
}

// Two tasks lie back to back in one buffer. The second parses properly only if the first read
// stops exactly at its own end, and zero bytes left shows the same for the second.
TEST(SharedRecordsTest, TaskWithProgressAndReward) {
    testing_tables::Tables t;
    ByteArray b;
    task(b, 7, {{1, 2, 3, 3}, {1, 2, 2, 3}});
    task(b, 0, {});
    b.setPosition(0);
    utils::TaskVo daily;
    daily.paresBinary(b);
    EXPECT_TRUE(daily.isDaily());
    EXPECT_EQ(daily.name, "任务");
    EXPECT_EQ(daily.tracing, "杀死|3|只");
    ASSERT_EQ(daily.states.states.size(), 2u);
    // The last two numbers of a state decide: 3 of 3 is complete, 2 of 3 is not.
    EXPECT_TRUE(daily.states.states[0].complete());
    EXPECT_FALSE(daily.states.states[1].complete());
    EXPECT_EQ(daily.taskAward->silver, 300);
    utils::TaskVo main;
    main.paresBinary(b);
    EXPECT_TRUE(main.isMain());
    EXPECT_TRUE(main.states.states.empty());
    EXPECT_EQ(b.bytesAvailable(), 0u);

    ByteArray hostile;
    // The count claims 268,435,456 states while only the three integers of the reward follow, so
    // the read has to end in a RangeError.
    task(hostile, 1, {}, 1 << 28);  // a progress count far beyond the body
    hostile.setPosition(0);
    EXPECT_THROW(utils::TaskVo().paresBinary(hostile), platform::RangeError);
}

// The eight integers serve three records: 9, 1, 3 the skill, 2, 9, 4 the slot and 5, 2 the day.
// The rest is the person.
TEST(SharedRecordsTest, SkillsDaysAndPersons) {
    ByteArray b;
    for (int v : {9, 1, 3, 2, 9, 4, 5, 2}) b.writeInt(v);
    b.writeString("guid");
    b.writeString("名");
    b.writeInt(300);
    b.writeInt(9999);
    b.writeInt(40);
    b.writeBoolean(false);
    b.writeBoolean(true);
    b.writeInt(3);
    b.setPosition(0);
    utils::SkillInfo info(b);
    EXPECT_EQ(info.skillid, 9);
    EXPECT_EQ(info.level, 3);
    utils::SkillEquipment slot(b);
    EXPECT_EQ(slot.state, 2);
    EXPECT_EQ(slot.level, 4);
    utils::LoginDayPrize day(b);
    EXPECT_EQ(day.daycnt, 5);
    EXPECT_EQ(day.state, 2);
    utils::PersonVO p;
    p.paresBinary(b);
    EXPECT_EQ(p.name, "名");
    EXPECT_TRUE(p.online);
    EXPECT_TRUE(p.applied());
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_EQ(utils::SkillInfo().skillid, 0);
}

}  // namespace
