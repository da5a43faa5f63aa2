// The stand-in answers the campaign's fight request with a battle, and the
// engine plays what it sent to the result on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/battle/FakeOutbox.h"
#include "tests/support/TempDir.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/FightTables.h"

using namespace battle;
using namespace battle::testing;

namespace {

const std::string kDir = std::string(VELMORA_RESOURCE_DIR) + "/devserver";

platform::JsonValue scenario() {
    return platform::JsonValue::parse(R"({"battles": {"4849": {"key": {"name": "stage", "read": ["int32"]},
        "default": "battles/campaign_won.json", "by": {"102": "battles/campaign_lost.json"}}}})");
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

// Plays the answer's award and record in the client's battle flow on virtual
// time; whether the result screen opens with `won` and the award's stars
// (`stars`, or any for a won fight and none for a lost one when below 0).
::testing::AssertionResult playsTo(const devserver::BattleAnswer& answer, int stageId, bool won, int stars = -1) {
    if (answer.frames.size() != 2) return ::testing::AssertionFailure() << answer.frames.size() << " frames";
    auto [awardCmd, award] = open(answer.frames[0]);
    auto [recordCmd, record] = open(answer.frames[1]);
    if (awardCmd != 4391 || recordCmd != 4387)
        return ::testing::AssertionFailure() << "frames " << awardCmd << ", " << recordCmd;
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    FakeOutbox out;
    HeadlessPresentation presentation;
    BattleProgress flow(out, presentation);
    out.flow = &flow;
    flow.player.playerMode = true;
    flow.trigger.triggerBattle(0, {stageId});
    flow.onAwardMessage(award);
    flow.onRecordMessage(record);
    if (!flow.battlePlaying()) return ::testing::AssertionFailure() << "the battle does not play";
    auto scene = flow.createScene(loop);
    scene->setup(flow.initEntries());
    const std::string want = std::string("open FightResultModule result=") + (won ? "true" : "false");
    const auto opened = [&] { return std::find(out.log.begin(), out.log.end(), want) != out.log.end(); };
    loop.runUntil(opened, 600000);
    const int shown = flow.fightResultAward ? flow.fightResultAward->starNum : -1;
    scene.reset();
    if (!opened()) return ::testing::AssertionFailure() << "no \"" << want << "\"";
    if (stars >= 0 ? shown != stars : (shown > 0) != won) return ::testing::AssertionFailure() << shown << " stars";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(StandInBattles, AnswersAndPlays) {
    for (int id : {101, 102}) {
        auto answer = devserver::answerBattleRequest(scenario(), kDir, 4849, stage(id));
        ASSERT_TRUE(answer);
        EXPECT_TRUE(playsTo(*answer, id, id == 101, id == 101 ? 3 : 0)) << id;
        EXPECT_EQ(answer->won, id == 101);
    }
}

// A fight whose sides the answer sets put in (the player's team against the
// opponent's) is fought out by the stand-in's rule; the client's battle plays
// it to the outcome the stand-in decided, and a lost one's award pays nothing.
TEST(StandInBattles, AFightCastWithItsOwnSidesPlaysToItsOutcome) {
    struct Case {
        const char* name;
        const char* blue;
        bool won;
    };
    const std::vector<Case> cases = {
        {"two weaker fighters fall in turn",
         R"([{"name": "谷川", "level": 30, "hp": 800, "minAttack": 60, "minFangyu": 20, "speed": 90},
             {"name": "丰年", "level": 30, "hp": 500, "minAttack": 60, "minFangyu": 20, "speed": 90}])",
         true},
        {"a stronger one stands", R"([{"name": "鬼面", "level": 60, "hp": 9000, "minAttack": 700, "speed": 120}])",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devserver::FightSides sides;
        sides.red = platform::JsonValue::parse(
            R"([{"id": 1, "appr": 7, "name": "秋原", "level": 12, "hp": 1200, "minAttack": 150, "minFangyu": 90,
                 "speed": 100, "skills": []}])");
        sides.blue = platform::JsonValue::parse(c.blue);
        for (std::size_t i = 0; i < sides.blue.size(); ++i) sides.blue[i]["id"] = 11 + static_cast<int>(i);
        sides.redName = "远山客";
        sides.blueName = "谷川";
        devserver::FightOutcome outcome;
        const auto cast = [&](platform::JsonValue& battle) { outcome = devserver::stageFight(battle, sides, 7); };
        auto answer = devserver::answerBattleRequest(scenario(), kDir, 4849, stage(101), cast);
        ASSERT_TRUE(answer);
        EXPECT_EQ(outcome.won, c.won);
        EXPECT_EQ(answer->won, c.won);
        EXPECT_EQ(answer->award.value("stars", 0) > 0, c.won);
        EXPECT_EQ(answer->award.contains("award"), c.won) << "a lost fight pays nothing";
        EXPECT_TRUE(playsTo(*answer, 101, c.won));
    }
}

// The rule: the faster front fighter strikes first, a strike is the attack
// roll less half the defence, the fallen make way for the next of their side,
// fighters without hit points stay out, the round limit leaves the defender
// standing; one seed fights one fight.
TEST(StandInBattles, TheStandInsRuleFightsItOut) {
    const auto fight = [](const char* red, const char* blue, std::uint64_t seed) {
        platform::JsonValue start;
        start["red"] = platform::JsonValue::parse(red);
        start["blue"] = platform::JsonValue::parse(blue);
        devserver::FightOutcome outcome;
        const auto events = devserver::fightOut(start, seed, &outcome);
        return std::pair{events, outcome};
    };
    struct Case {
        const char* name;
        const char* red;
        const char* blue;
        bool won;
        std::vector<int> redHp, blueHp;
    };
    const std::vector<Case> cases = {
        // 100 - 10/2 = 95 a strike: 90 falls at once, 200 in three; blue's 10 - 0 comes back twice.
        {"red fells one fighter after the other",
         R"([{"id": 1, "hp": 100, "minAttack": 100}])",
         R"([{"id": 11, "hp": 90, "minAttack": 10, "minFangyu": 10}, {"id": 12, "hp": 200, "minAttack": 10, "minFangyu": 10}])",
         true,
         {80},
         {0, 0}},
        {"the faster blue strikes first and fells red",
         R"([{"id": 1, "hp": 50, "minAttack": 100, "speed": 100}])",
         R"([{"id": 11, "hp": 500, "minAttack": 60, "speed": 101}])",
         false,
         {0},
         {500}},
        {"a fallen fighter does not step in",
         R"([{"id": 1, "hp": 0, "minAttack": 999}, {"id": 2, "hp": 30, "minAttack": 5}])",
         R"([{"id": 11, "hp": 40, "minAttack": 50}])",
         false,
         {0, 0},
         {35}},
        {"blue holds when the rounds run out",
         R"([{"id": 1, "hp": 100000, "minAttack": 1}])",
         R"([{"id": 11, "hp": 100000, "minAttack": 1}])",
         false,
         {100000 - devserver::kFightRounds},
         {100000 - devserver::kFightRounds}},
        {"no fighters on blue", R"([{"id": 1, "hp": 10}])", R"([])", true, {10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [events, outcome] = fight(c.red, c.blue, 1);
        EXPECT_EQ(outcome.won, c.won);
        EXPECT_EQ(outcome.redHp, c.redHp);
        EXPECT_EQ(outcome.blueHp, c.blueHp);
        EXPECT_EQ(events.back(), platform::JsonValue({{"result", {{"result", c.won ? 0 : 1}}}}));
        EXPECT_TRUE(events.front().contains("start"));
        for (const auto& e : events) {
            if (!e.contains("round")) continue;
            for (const auto& suite : e["round"]["suites"])
                for (const auto& check : suite["checks"]) EXPECT_GE(check["hp"].get<int>(), 0);
        }
    }

    // The rolls between the least and the greatest attack come from the seed.
    const char* red = R"([{"id": 1, "hp": 3000, "minAttack": 50, "maxAttack": 150, "speed": 5}])";
    const char* blue = R"([{"id": 11, "hp": 3000, "minAttack": 50, "maxAttack": 150}])";
    EXPECT_EQ(fight(red, blue, 42).first, fight(red, blue, 42).first);
    EXPECT_NE(fight(red, blue, 42).first, fight(red, blue, 43).first);
    EXPECT_EQ(devserver::fightSeed({"yuan05", "tower", "3"}), devserver::fightSeed({"yuan05", "tower", "3"}));
    EXPECT_NE(devserver::fightSeed({"yuan05", "tower3"}), devserver::fightSeed({"yuan05", "tower", "3"}));
}

TEST(StandInBattles, NoBattleOrAnUnsafeFile) {
    EXPECT_FALSE(devserver::answerBattleRequest(scenario(), kDir, 4806, {}));
    EXPECT_FALSE(devserver::answerBattleRequest(platform::JsonValue::object(), kDir, 4849, stage(1)));
    auto unsafe = platform::JsonValue::parse(R"({"battles": {"4849": {"default": "../settings.json"}}})");
    EXPECT_THROW(devserver::answerBattleRequest(unsafe, kDir, 4849, stage(1)), platform::FormatError);
    auto missing = platform::JsonValue::parse(R"({"battles": {"4849": {"default": "battles/none.json"}}})");
    EXPECT_THROW(devserver::answerBattleRequest(missing, kDir, 4849, stage(1)), platform::FormatError);
    for (const char* entry :
         {R"({"key": {"read": ["int64"]}, "by": {"1": "battles/campaign_won.json"}})",
          R"({"key": {"read": "int32"}, "by": {"1": "battles/campaign_won.json"}})",
          R"({"key": {"read": ["int32"]}, "by": {"1": {"refuse": "arena"}}})",
          R"({"key": {"read": ["int32"]}, "by": {"1": {"refuse": 1, "reason": "full"}}})", R"({"default": 7})"}) {
        SCOPED_TRACE(entry);
        auto bad = platform::JsonValue::parse(std::string(R"({"battles": {"4522": )") + entry + "}}");
        EXPECT_THROW(devserver::answerBattleRequest(bad, kDir, 4522, stage(1)), platform::FormatError);
    }
}

// Any fight request chooses its answer by a key read from its body, as the
// scenario names it per request id; a key it does not list, or a body too
// short for the key, gets the default; any answer may be a refusal: the
// refused-fight reply with the battle kind, then the warning saying why.
TEST(StandInBattles, ChoosesByAKeyFromTheBodyOrRefuses) {
    auto scenario = platform::JsonValue::parse(R"({"battles": {
        "4849": {"key": {"name": "stage", "read": ["int32"]}, "default": "battles/campaign_won.json",
                 "by": {"102": "battles/campaign_lost.json", "104": {"refuse": 0, "reason": 3001}}},
        "4760": {"key": {"name": "record", "read": ["string"]}, "by": {"rec-1": "battles/campaign_lost.json"}},
        "4522": {"key": {"name": "opponent", "read": ["skip:string", "int32"]},
                 "default": "battles/campaign_won.json", "by": {"77": {"refuse": 1}}},
        "5001": {"key": {"name": "floor", "read": ["int16", "int8", "bool"]},
                 "by": {"12,3,true": "battles/campaign_draw.json"}}}})");
    auto body = [](auto&&... fields) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        (
            [&](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<F, std::string>)
                    b.writeString(f);
                else if constexpr (std::is_same_v<F, std::int16_t>)
                    b.writeShort(f);
                else if constexpr (std::is_same_v<F, std::int8_t>)
                    b.writeByte(f);
                else if constexpr (std::is_same_v<F, bool>)
                    b.writeBoolean(f);
                else
                    b.writeInt(f);
            }(fields),
            ...);
        return b.bytes();
    };
    struct Case {
        const char* name;
        int cmd;
        devserver::Bytes body;
        std::string choice;  // "" when nothing answers
        std::vector<int> frames;
        std::vector<std::int32_t> refusal;  // the 4572 body, then the warning's
    };
    const std::vector<Case> cases = {
        {"a stage it lists", 4849, stage(102), "stage 102", {4391, 4387}, {}},
        {"a stage it does not list", 4849, stage(101), "default", {4391, 4387}, {}},
        {"a body too short for the key", 4849, {1, 2}, "default", {4391, 4387}, {}},
        {"a refused stage and its reason", 4849, stage(104), "stage 104", {4572, 4361}, {0, 1, 3001, 0, 0, 0}},
        {"a record id", 4760, body(std::string("rec-1"), 0), "record rec-1", {4387}, {}},
        {"a record without default", 4760, body(std::string("rec-9"), 0), "", {}, {}},
        {"an opponent after a skipped name", 4522, body(std::string("岳川"), 5), "default", {4391, 4387}, {}},
        {"a refused opponent, no reason", 4522, body(std::string("小棠"), 77), "opponent 77", {4572}, {1}},
        {"a key of several fields",
         5001,
         body(std::int16_t{12}, std::int8_t{3}, true),
         "floor 12,3,true",
         {4391, 4387},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = devserver::answerBattleRequest(scenario, kDir, c.cmd, c.body);
        if (c.choice.empty()) {
            EXPECT_FALSE(answer);
            continue;
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->choice, c.choice);
        EXPECT_EQ(answer->refused, !c.refusal.empty());
        std::vector<int> cmds;
        std::vector<std::int32_t> refusal;
        for (const auto& f : answer->frames) {
            auto [cmd, b] = open(f);
            cmds.push_back(cmd);
            if (cmd == 4572 || cmd == 4361) {
                b.setEndian(platform::Endian::Little);
                while (b.bytesAvailable() >= 4) refusal.push_back(b.readInt());
            }
        }
        EXPECT_EQ(cmds, c.frames);
        EXPECT_EQ(refusal, c.refusal);
    }
}

// The strategy viewer's replay (battle kind 17) asks for a recorded fight by
// its id: the stand-in answers with that record alone (a replay brings no
// award), and the engine plays it to its end without a result screen.
TEST(StandInBattles, ARecordedFightIsReplayedWithoutAwardOrResultScreen) {
    auto replays = platform::JsonValue::parse(R"({"battles": {"4760": {"key": {"name": "record", "read": ["string"]},
        "default": "battles/campaign_won.json", "by": {"rec-103-2": "battles/campaign_lost.json"}}}})");
    for (const auto& [id, won] : std::vector<std::pair<std::string, bool>>{{"rec-103-1", true}, {"rec-103-2", false}}) {
        SCOPED_TRACE(id);
        platform::ByteArray request;
        request.setEndian(platform::Endian::Little);
        request.writeString(id);
        request.writeInt(0);
        auto answer = devserver::answerBattleRequest(replays, kDir, 4760, request.bytes());
        ASSERT_TRUE(answer);
        const auto* frames = &answer->frames;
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

namespace {

// One fighter, one look: wherever the sample data names a fighter of the
// fighter table (a team slot's or a card's fighter, a side of a sample
// battle), it has the table's appearance, which its card, its head and its
// battle figure are all drawn from.
TEST(SampleFighters, EveryFighterOfTheTableHasItsOwnLookInBattleAndOnItsCard) {
    namespace xml = platform::xml;
    const std::filesystem::path source(VELMORA_SOURCE_DIR);
    const devserver::FightTables tables(source / "resources/config");
    std::map<std::string, int> byName;
    std::map<int, int> byId;
    xml::forEachChild(tables.root("fightconfig.xml"), [&](platform::XmlNode n) {
        if (std::string_view(n.name()) != "武将") return;
        const int appr = xml::toInt(xml::childTextOr(n, "appr"));
        byName[std::string(xml::childTextOr(n, "名字"))] = appr;
        byId[xml::toInt(xml::childTextOr(n, "编号"))] = appr;
    });
    ASSERT_FALSE(byName.empty());
    int seen = 0;
    std::function<void(const platform::JsonValue&, const std::string&, bool)> walk = [&](const platform::JsonValue& o,
                                                                                         const std::string& where,
                                                                                         bool fighter) {
        if (o.is_array()) {
            for (const auto& v : o) walk(v, where, fighter);
            return;
        }
        if (!o.is_object()) return;
        if (fighter && o.contains("appr")) {
            const std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
            const int id = o.contains("id") && o["id"].is_number_integer() ? o["id"].get<int>() : 0;
            const auto named = byName.find(name);
            const auto numbered = byId.find(id);
            const int want = named != byName.end() ? named->second : numbered != byId.end() ? numbered->second : 0;
            if (want) {
                ++seen;
                EXPECT_EQ(o["appr"], want) << where << ": " << name << " " << id;
                EXPECT_FALSE(o.contains("battleAppr")) << where << ": one look, in battle too";
            }
        }
        for (const auto& [key, value] : o.items())
            walk(value, where, key == "fighter" || key == "red" || key == "blue");
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "resources/devserver")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        walk(platform::JsonValue::parse(text.str()), entry.path().filename().string(), false);
    }
    EXPECT_GT(seen, 0);
}

// A hostile figure (beyond int, with a fraction, not a number) of a fighter
// of the fight, of a table row or of a role's team slot is refused with the
// key it came under, never cast; a figure left out takes its fallback.
TEST(BattleFigures, AHostileFigureIsRefusedAndAMissingOneTakesItsFallback) {
    struct Case {
        const char* name;
        const char* red;
    };
    for (const Case& c : std::vector<Case>{{"hit points beyond int", R"([{"id": 1, "hp": 22222222222222222220}])"},
                                           {"an attack with a fraction", R"([{"id": 1, "hp": 9, "minAttack": 12.5}])"},
                                           {"a speed in words", R"([{"id": 1, "hp": 9, "speed": "fast"}])"},
                                           {"hit points of 1e300", R"([{"id": 1, "hp": 1e300}])"}}) {
        SCOPED_TRACE(c.name);
        platform::JsonValue start;
        start["red"] = platform::JsonValue::parse(c.red);
        start["blue"] = platform::JsonValue::parse(R"([{"id": 11, "hp": 5}])");
        EXPECT_THROW(devserver::fightOut(start, 1, nullptr), platform::FormatError);
    }
    platform::JsonValue plain;
    plain["red"] = platform::JsonValue::parse(R"([{"id": 1}])");
    plain["blue"] = platform::JsonValue::parse(R"([{"id": 11}])");
    devserver::FightOutcome outcome;
    devserver::fightOut(plain, 1, &outcome);
    EXPECT_EQ(outcome.redHp.size(), 1u) << "a fighter without figures fights with the fallbacks";

    // A table row: a figure beyond int is refused with its column; an empty
    // one reads 0 as before.
    testing_support::TempDir dir("stand-in-tables");
    {
        std::ofstream out(dir.path() / "fightconfig.xml");
        out << R"(<?xml version="1.0" encoding="UTF-8"?><root>)"
            << R"(<怪物><怪物编号>9001</怪物编号><名字>裂石兽</名字><HP>1e40</HP><最小攻击>10</最小攻击></怪物>)"
            << R"(<怪物><怪物编号>9002</怪物编号><名字>灰羽鸦</名字><HP>300</HP><最小攻击>10</最小攻击><最大防御></最大防御></怪物>)"
            << "</root>";
    }
    const devserver::FightTables tables(dir.path());
    try {
        (void)tables.fighter(9001);
        ADD_FAILURE() << "hit points of 1e40 are read";
    } catch (const platform::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("HP"), std::string::npos) << e.what();
    }
    const auto crow = tables.fighter(9002);
    ASSERT_TRUE(crow);
    EXPECT_EQ((*crow)["minFangyu"], 0);
    EXPECT_EQ((*crow)["hp"], 300);
}

}  // namespace
