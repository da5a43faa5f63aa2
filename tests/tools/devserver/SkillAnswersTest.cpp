// The skill screen's answers as the stand-in keeps them per role: a learned
// skill goes into an open slot (once), a locked slot or an unknown skill is
// refused, a slot opens, a reset empties the slots, and a level-up rises to
// level 3 and is refused beyond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "skill": {"teamSlots": [
    {"skills": [[1, 0, 1], [5, 1, 2]], "slots": [[1, 0, 0], [1, 0, 0], [0, 0, 0]], "needMoney": 10}]}
})";

// One slot in the order of the wire. State 1 is open and 0 is locked; id 0 with level 0 is an
// empty slot.
struct Slot {
    int state, id, level;
    bool operator==(const Slot&) const = default;
};

class SkillAnswersTest : public devserver_test::StandInTest {
protected:
    SkillAnswersTest() : StandInTest(kScenario, "skill-answers") {}
    static Bytes ints(int cmd, std::initializer_list<int> values) {
        Bytes b;
        for (int v : values) putInt(b, v);
        return request(cmd, b);
    }
    // Passes over the first int and a list of n records of three ints each (six ints for n = 2) to
    // reach the slot count and the slots. The count has to be read even though the list is
    // dropped, or the slots would start at the wrong place.
    static std::vector<Slot> slots(const Frame& f) {
        auto in = le(f.body);
        in.readInt();
        const int n = in.readInt();
        for (int i = 0; i < n * 3; ++i) in.readInt();
        std::vector<Slot> out(static_cast<std::size_t>(in.readInt()));
        // The reads in a braced list run from left to right, so they fill state, id and level in
        // wire order.
        for (auto& s : out) s = {in.readInt(), in.readInt(), in.readInt()};
        return out;
    }
};

TEST_F(SkillAnswersTest, SlotsTakeLearnedSkillsOpenAndReset) {
    auto server = start();
    auto client = connect(*server);
    auto first = exchange(*client, ints(4372, {0}), 1);
    ASSERT_EQ(first.at(0).cmd, 4373);
    EXPECT_EQ(slots(first[0]), (std::vector<Slot>{{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}));

    // Skill 5 into the slot of index 1, counted from 0. The level 2 in the answer comes from the
    // scenario's entry [5, 1, 2]; the request does not carry it.
    auto set = exchange(*client, ints(4374, {5, 1, 0}), 1);
    EXPECT_EQ(slots(set.at(0)), (std::vector<Slot>{{1, 0, 0}, {1, 5, 2}, {0, 0, 0}}));
    set = exchange(*client, ints(4374, {5, 0, 0}), 1);
    EXPECT_EQ(slots(set.at(0)), (std::vector<Slot>{{1, 5, 2}, {1, 0, 0}, {0, 0, 0}})) << "a skill sits in one slot";

    // A refused placing brings two frames, the box order and then the slots as they still are.
    const auto refused = exchange(*client, ints(4374, {1, 2, 0}), 2);
    EXPECT_EQ(refused.at(0).cmd, 4361) << "the locked slot";
    EXPECT_EQ(slots(refused.at(1))[2], (Slot{0, 0, 0}));
    EXPECT_EQ(exchange(*client, ints(4374, {9, 1, 0}), 2).at(0).cmd, 4361) << "a skill not learned";

    const auto opened = exchange(*client, ints(4375, {2, 0}), 1);
    EXPECT_EQ(slots(opened.at(0))[2], (Slot{1, 0, 0}));
    // The reset clears ids and levels but not states: the slot opened just before stays open,
    // though the scenario starts it locked.
    const auto reset = exchange(*client, ints(4376, {0}), 1);
    EXPECT_EQ(slots(reset.at(0)), (std::vector<Slot>{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}));
}

TEST_F(SkillAnswersTest, ALevelUpRisesToTheTopLevelAndNoFurther) {
    auto server = start();
    auto client = connect(*server);
    // Skill 1 starts at level 1, so the same request sent twice gives 2 and then 3.
    for (int level : {2, 3}) {
        const auto up = exchange(*client, ints(5216, {0, 1}), 1);
        ASSERT_EQ(up.at(0).cmd, 5217);
        auto in = le(up[0].body);
        EXPECT_EQ(in.readInt(), 1);
        EXPECT_EQ(in.readInt(), 0);
        EXPECT_EQ(in.readInt(), level);
    }
    EXPECT_EQ(exchange(*client, ints(5216, {0, 1}), 1).at(0).cmd, 4361);
    EXPECT_EQ(exchange(*client, ints(5216, {0, 40}), 1).at(0).cmd, 4361) << "not learned";
}

}  // namespace
