// The stand-in's stories: the dramas a client reports as ended (4451) come
// back in the account's completed list (4452), read with the client's reader;
// a new role starts with none.
#include <gtest/gtest.h>

#include "client/mainStory/net/MainStoryMessages.h"
#include "platform/core/Error.h"
#include "tools/devserver/StoryAnswers.h"

namespace {

using devserver::Bytes;
using devserver::StoryProgress;

// The body of a 4451 report as the tests send it: one four-byte little-endian id and nothing else.
Bytes drama(int id) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeInt(id);
    return b.bytes();
}

std::vector<std::int32_t> completed(const StoryProgress& stories, const std::string& account) {
    const Bytes f = stories.completedList(account);
    // The command is in the first two bytes, low byte first, and the body starts at byte 5; both
    // offsets must follow the frame header if it changes.
    EXPECT_EQ(f[0] | (f[1] << 8), 4452);
    platform::ByteArray body(Bytes(f.begin() + 5, f.end()));
    return mainStory::NotifyAllCompleteDramaSrvPtl(body).dramas;
}

TEST(StoryAnswers, EndedDramasComeBackInTheAccountsListAndANewRoleHasNone) {
    StoryProgress stories;
    EXPECT_TRUE(completed(stories, "a").empty());
    // Drama 2 is reported twice and ahead of 1, yet the list checked below is {1, 2}: a repeat
    // adds nothing and the ids come back ascending.
    for (int id : {2, 1, 2}) {
        auto answer = stories.answer("a", 4451, drama(id));
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->empty()) << "a report has no answer";
    }
    EXPECT_EQ(completed(stories, "a"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(completed(stories, "b").empty()) << "per account";
    EXPECT_FALSE(stories.answer("a", 4437, drama(1)).has_value()) << "not a story request";
    // Two bytes cannot hold the four-byte id, so the report throws instead of returning an empty
    // answer.
    EXPECT_THROW(stories.answer("a", 4451, Bytes{1, 0}), platform::FormatError);
    stories.roleCreated("a");
    EXPECT_TRUE(completed(stories, "a").empty());
}

TEST(StoryAnswers, TheScenariosRolesHaveSeenTheDramasItNames) {
    StoryProgress stories;
    stories.useScenario(platform::Json::parse(R"({"stories": {"completed": [2, 1]}})"));
    // "scripted" never went through roleCreated, so it starts from the scenario's dramas; "new"
    // does below, and the same scenario gives it none.
    EXPECT_EQ(completed(stories, "scripted"), (std::vector<std::int32_t>{1, 2}));
    ASSERT_TRUE(stories.answer("scripted", 4451, drama(5)));
    EXPECT_EQ(completed(stories, "scripted"), (std::vector<std::int32_t>{1, 2, 5}));
    stories.roleCreated("new");
    EXPECT_TRUE(completed(stories, "new").empty());
    EXPECT_THROW(stories.useScenario(platform::Json::parse(R"({"stories": {"completed": 3}})")), platform::FormatError);
}

}  // namespace
