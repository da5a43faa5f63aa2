// The dramas the stand-in pushes around a stage's fights, read with the
// client's reader: the stage's "before" drama with its chapter's stage list
// while the stage is open and not won, its "after" drama once it has been won,
// one at a time, each once per role, never one the role has seen.
#include <gtest/gtest.h>

#include "client/mainStory/net/MainStoryMessages.h"
#include "tools/devserver/StoryPushes.h"

namespace {

using devserver::Bytes;

const char* kScenario = R"({"stories": {"completed": [9], "pushes": {
        "102": {"before": 3, "after": 4}, "103": {"before": 9}, "10101": {"after": 5}, "x": {"before": 6}}},
    "campaign": {"normal": {"1": [101, 102, 103], "2": [201]}, "elite": {"1": [10101]}}})";

Bytes ints(std::initializer_list<int> values) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    for (int v : values) b.writeInt(v);
    return b.bytes();
}

struct StoryPushesTest : ::testing::Test {
    platform::JsonValue scenario = platform::Json::parse(kScenario);
    devserver::CampaignAnswers campaign{scenario};
    devserver::StoryProgress stories;
    devserver::StoryPushes pushes{scenario};

    void SetUp() override { stories.useScenario(scenario); }
    std::optional<std::vector<Bytes>> ask(const std::string& role, int cmd, const Bytes& body) {
        return pushes.answer(campaign, stories, role, cmd, body);
    }
    // The drama pushed with the stage list of a chapter (0: none), after the list itself.
    int listPush(const std::string& role, int chapter, int kind = 0) {
        auto frames = ask(role, 4857, ints({chapter, kind}));
        EXPECT_TRUE(frames.has_value());
        if (!frames || frames->empty()) return -1;
        const Bytes& list = frames->front();
        EXPECT_EQ(list[0] | (list[1] << 8), 4858);
        if (frames->size() == 1) return 0;
        EXPECT_EQ(frames->size(), 2u);
        const Bytes& f = frames->back();
        EXPECT_EQ(f[0] | (f[1] << 8), 4450);
        platform::ByteArray body(Bytes(f.begin() + 5, f.end()));
        return mainStory::NotifyDramaActiveSrvPtl(body).dramaId;
    }
    void win(const std::string& role, int stage) { EXPECT_FALSE(ask(role, 4849, ints({stage}))); }
};

TEST_F(StoryPushesTest, BeforeTheFightWhileOpenAfterItOnceWonEachOnce) {
    EXPECT_EQ(listPush("a", 1), 0) << "stage 102 is not open yet";
    win("a", 101);
    EXPECT_EQ(listPush("a", 2), 0) << "another chapter's list";
    EXPECT_EQ(listPush("a", 1), 3) << "102 is open and not won";
    EXPECT_EQ(listPush("a", 1), 0) << "pushed once";
    win("a", 102);
    EXPECT_EQ(listPush("a", 1), 4) << "won: its after drama; 103's drama 9 has been seen";
    EXPECT_EQ(listPush("a", 1), 0);
    // The elite kind: its chapter's list of that kind.
    win("a", 10101);
    EXPECT_EQ(listPush("a", 1, 0), 0);
    EXPECT_EQ(listPush("a", 1, 1), 5);
}

TEST_F(StoryPushesTest, ADramaTheRoleHasSeenIsNotPushedAndRolesAreApart) {
    win("a", 101);
    ASSERT_TRUE(stories.answer("a", 4451, ints({3})));  // the role ended drama 3 (the stage's own story)
    EXPECT_EQ(listPush("a", 1), 0);
    win("b", 101);
    EXPECT_EQ(listPush("b", 1), 3) << "another role";
    // Other requests pass as the campaign answers them.
    auto progress = ask("a", 4487, ints({0}));
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->size(), 1u);
    EXPECT_FALSE(ask("a", 4111, {}));
}

}  // namespace
