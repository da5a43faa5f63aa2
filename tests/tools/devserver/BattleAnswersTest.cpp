// The stand-in answers the campaign's fight request with a battle, and the
// engine plays what it sent to the result on virtual time.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/battle/FakeOutbox.h"
#include "tools/devserver/BattleAnswers.h"

using namespace battle;
using namespace battle::testing;

namespace {

const std::string kDir = std::string(VELMORA_RESOURCE_DIR) + "/devserver";

platform::JsonValue scenario() {
    return platform::JsonValue::parse(R"({"battles": {"4849": {"default": "battles/campaign_won.json",
        "byStage": {"102": "battles/campaign_lost.json"}}}})");
}

devserver::Bytes stage(int id) {
    platform::ByteArray b;
    b.writeInt(id);
    return b.bytes();
}

// A frame's command id and its body, inflated when flagged.
std::pair<int, platform::ByteArray> open(const devserver::Bytes& frame) {
    const int cmd = frame[0] | (frame[1] << 8);
    std::span<const std::uint8_t> body(frame.data() + 5, frame.size() - 5);
    if (frame[4]) return {cmd, platform::ByteArray(platform::Zlib::inflate(body, 1 << 22))};
    return {cmd, platform::ByteArray(body)};
}

}  // namespace

TEST(StandInBattles, AnswersAndPlays) {
    for (int id : {101, 102}) {
        auto frames = devserver::answerBattleRequest(scenario(), kDir, 4849, stage(id));
        ASSERT_TRUE(frames);
        ASSERT_EQ(frames->size(), 2u);
        auto [awardCmd, award] = open((*frames)[0]);
        auto [recordCmd, record] = open((*frames)[1]);
        EXPECT_EQ(awardCmd, 4391);
        EXPECT_EQ(recordCmd, 4387);

        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        FakeOutbox out;
        HeadlessPresentation presentation;
        BattleProgress flow(out, presentation);
        out.flow = &flow;
        flow.player.playerMode = true;
        flow.trigger.triggerBattle(0, {id});
        flow.onAwardMessage(award);
        flow.onRecordMessage(record);
        ASSERT_TRUE(flow.battlePlaying());
        auto scene = flow.createScene(loop);
        scene->setup(flow.initEntries());
        const std::string want = std::string("open FightResultModule result=") + (id == 101 ? "true" : "false");
        loop.runUntil([&] { return std::find(out.log.begin(), out.log.end(), want) != out.log.end(); }, 600000);
        EXPECT_NE(std::find(out.log.begin(), out.log.end(), want), out.log.end()) << id;
        EXPECT_EQ(flow.fightResultAward->starNum, id == 101 ? 3 : 0);
        scene.reset();
    }
}

TEST(StandInBattles, NoBattleOrAnUnsafeFile) {
    EXPECT_FALSE(devserver::answerBattleRequest(scenario(), kDir, 4806, {}));
    EXPECT_FALSE(devserver::answerBattleRequest(platform::JsonValue::object(), kDir, 4849, stage(1)));
    auto unsafe = platform::JsonValue::parse(R"({"battles": {"4849": {"default": "../settings.json"}}})");
    EXPECT_THROW(devserver::answerBattleRequest(unsafe, kDir, 4849, stage(1)), platform::FormatError);
    auto missing = platform::JsonValue::parse(R"({"battles": {"4849": {"default": "battles/none.json"}}})");
    EXPECT_THROW(devserver::answerBattleRequest(missing, kDir, 4849, stage(1)), platform::FormatError);
}

// The strategy viewer's replay (battle kind 17) asks for a recorded fight by
// its id: the stand-in answers with that record alone (a replay brings no
// award), and the engine plays it to its end without a result screen.
TEST(StandInBattles, ARecordedFightIsReplayedWithoutAwardOrResultScreen) {
    auto replays = platform::JsonValue::parse(R"({"battles": {"4760": {"default": "battles/campaign_won.json",
        "byRecord": {"rec-103-2": "battles/campaign_lost.json"}}}})");
    for (const auto& [id, won] : std::vector<std::pair<std::string, bool>>{{"rec-103-1", true}, {"rec-103-2", false}}) {
        SCOPED_TRACE(id);
        platform::ByteArray request;
        request.setEndian(platform::Endian::Little);
        request.writeString(id);
        request.writeInt(0);
        auto frames = devserver::answerBattleRequest(replays, kDir, 4760, request.bytes());
        ASSERT_TRUE(frames);
        ASSERT_EQ(frames->size(), 1u);
        auto [recordCmd, record] = open((*frames)[0]);
        EXPECT_EQ(recordCmd, 4387);

        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        FakeOutbox out;
        HeadlessPresentation presentation;
        BattleProgress flow(out, presentation);
        out.flow = &flow;
        flow.player.playerMode = true;
        flow.trigger.triggerBattle(17, {std::any(id)});
        flow.onRecordMessage(record);
        ASSERT_TRUE(flow.battlePlaying());
        auto scene = flow.createScene(loop);
        scene->setup(flow.initEntries());
        loop.runUntil([&] { return scene->resultAsked(); }, 600000);
        EXPECT_TRUE(scene->resultAsked());
        EXPECT_EQ(flow.fightResult, won);
        EXPECT_EQ(std::count_if(out.log.begin(), out.log.end(),
                                [](const std::string& l) { return l.rfind("open FightResultModule", 0) == 0; }),
                  0);
        EXPECT_EQ(flow.fightResultAward, nullptr);
        scene.reset();
    }
}
