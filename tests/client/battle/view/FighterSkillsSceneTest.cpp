// Skill effects of the fighter views in a played battle: a full-screen cast
// on the screen-effect layer, a cast and its hit played together, a missing
// hit that still lets the caster go on, the pictures of effect 30, the
// sounds of the casts; a melee skill cast on arrival and a dodge's
// afterimages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/battle/view/Fighter.h"
#include "client/com/sound/SoundSources.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "tests/client/battle/view/BattleViewRig.h"
#include "tests/support/LogCapture.h"
#include "tools/moviepack/MoviePack.h"

using namespace battle;
using namespace battle::testing;

namespace {

// Red (appearance 7) against blue (appearance 8): `casts` skills of red, the
// last one knocking blue out.
platform::JsonValue skillBattle(int action, int effect, int hitEffect, int casts = 1) {
    std::string suites;
    for (int i = 1; i <= casts; ++i) {
        const bool last = i == casts;
        suites += std::string(i > 1 ? "," : "") + R"({"red": true, "action": {"action": )" + std::to_string(action) +
                  R"(, "effect": )" + std::to_string(effect) + R"(, "hitEffect": )" + std::to_string(hitEffect) +
                  R"(, "hits": [[{"red": false, "kind": "injured", "value": 100, "last": true}]]})" +
                  (last ? R"(, "checks": [{"red": false, "hp": 0, "energy": 0}])" : "") + "}";
    }
    return platform::JsonValue::parse(
        R"({"events": [
      {"start": {"bg": 1, "red": [{"id": 1, "appr": 7, "hp": 500, "name": "甲", "level": 12}],
                 "blue": [{"id": 2, "appr": 8, "hp": )" +
        std::to_string(100 * casts) + R"(, "name": "乙", "level": 10}]}},
      {"change": {"red": 1, "blue": 2, "redEnergy": 20, "blueEnergy": 20}},
      {"round": {"suites": [)" +
        suites + R"(]}},
      {"score": {"red": 1, "blue": 0}},
      {"result": {"result": 0}}]})");
}

Fighter* red(ViewRig& rig) { return dynamic_cast<Fighter*>(rig.scene->fighters()->redFighter()); }
Fighter* blue(ViewRig& rig) { return dynamic_cast<Fighter*>(rig.scene->fighters()->blueFighter()); }

}  // namespace

// Effect 32 plays across the screen: the cast stands on the screen-effect
// layer, at the screen's left edge for red and 170 below the top, and the
// battle goes on to its result; the winner's pose empties the layer.
TEST(FighterSkills, AFullScreenCastPlaysOnTheScreenEffectLayer) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(skillBattle(ActionID::SKILL_1, 32, 32));
    Fighter* r = red(rig);
    ASSERT_TRUE(r);
    const auto& layer = rig.scene->layers().screenEffLayer();
    ASSERT_TRUE(rig.runUntil(
        [&] { return r->skillPlayer().parent() == layer.get() && r->skillPlayer().currentFrame() >= 10; }));
    EXPECT_DOUBLE_EQ(r->skillPlayer().x(), 0);
    EXPECT_DOUBLE_EQ(r->skillPlayer().y(), SkillID::XIELUNYAN_HEIGHT);
    ASSERT_TRUE(r->skillPlayer().actionMc());
    EXPECT_EQ(r->skillPlayer().curSkillID(), 32);
    rig.shot("battle_skill_screen.png");
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
    EXPECT_EQ(layer->numChildren(), 0);
}

// Effect 2 plays its hit together with its cast: the cast keeps the table's
// scale, the hit is mirrored, and both are on screen at once.
TEST(FighterSkills, ACastAndItsHitPlayTogetherTheHitMirrored) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    SkillEffConfig row;
    row.id = 2;
    row.scale = 1.2;
    row.fps = 40;
    rig.tables.skill[2] = row;
    rig.start(skillBattle(ActionID::SKILL_1, 2, 2));
    Fighter* r = red(rig);
    Fighter* b = blue(rig);
    ASSERT_TRUE(r && b);
    ASSERT_TRUE(rig.runUntil([&] { return r->skillPlayer().actionMc() != nullptr; }));
    ASSERT_TRUE(b->skillPlayer().actionMc());
    EXPECT_FALSE(b->skillPlayer().isA());
    EXPECT_EQ(b->skillPlayer().parent(), rig.scene->layers().infoLayer().get());
    EXPECT_DOUBLE_EQ(r->skillPlayer().actionMc()->view()->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(b->skillPlayer().actionMc()->view()->scaleX(), -1.2);
    EXPECT_DOUBLE_EQ(r->skillPlayer().delay(), 40);  // the table's milliseconds per frame
    EXPECT_DOUBLE_EQ(b->skillPlayer().delay(), 40);  // the hit runs at the cast's rate
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
}

// A paused skill body (52) waits for the end of its hit; when the hit has no
// clip, the hit ends at once, so the caster resumes, stands and goes on.
TEST(FighterSkills, AMissingHitClipStillReleasesItsCaster) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    testing_support::LogCapture log;
    rig.start(skillBattle(ActionID::SKILL_2, 1, 1));
    Fighter* r = red(rig);
    Fighter* b = blue(rig);
    ASSERT_TRUE(r && b);
    const auto noHits = [](bool red, int effect, bool isA, int kind) {
        return isA ? skillEffectClip(platform::SymbolTable::current(), red, effect, isA, kind) : nullptr;
    };
    r->setSkillClips(noHits);
    b->setSkillClips(noHits);
    bool released = false;
    r->addEventListener(BattleFighterActionEvent::ACTION_PLAY_DONE, platform::ListenerKey(&released),
                        [&](platform::Event& e) {
                            if (auto* ev = dynamic_cast<FighterActionEvent*>(&e))
                                released = released || ev->data().actionID == ActionID::SKILL_2;
                        });
    ASSERT_TRUE(rig.runUntil([&] { return released; }, 15000));
    EXPECT_EQ(r->curActionID(), ActionID::STAND);
    EXPECT_TRUE(r->actionPlayer()->playing());
    EXPECT_TRUE(log.has("no hit clip for effect 1"));
    r->removeEventListenersOf(&released);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
}

// Effect 30's "CA" shows the next picture of its extra clip, "CD" takes it
// away: three casts show pictures 1, 2 and 3.
TEST(FighterSkills, EachCastOfEffectThirtyShowsItsNextPicture) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    const auto movie = platform::SymbolTable::current().load(
        platform::ByteArray(platform::buildMovieArchive(R"json({"format": "velmora-movie", "version": 1, "symbols": [
          {"name": "c30", "kind": "clip", "frameCount": 8, "labels": {"CA": 2, "A(1)": 4, "CD": 7}},
          {"name": "f30", "kind": "clip", "frameCount": 3}]})json",
                                                        {})),
        "test/skill30");
    rig.start(skillBattle(ActionID::SKILL_1, 30, 0, 3));
    Fighter* r = red(rig);
    ASSERT_TRUE(r);
    r->setSkillClips([](bool, int effect, bool isA, int kind) {
        if (effect != 30 || !isA) return std::shared_ptr<SkillClip>();
        return SkillClip::of(platform::SymbolTable::current().createMovieClip(kind == 0 ? "f30" : "c30"));
    });
    std::vector<int> shown;
    ASSERT_TRUE(rig.runUntil([&] {
        const auto& still = r->skillPlayer2().actionMc();
        const int frame = still ? r->skillPlayer2().currentFrame() : 0;
        if (frame && (shown.empty() || shown.back() != frame)) shown.push_back(frame);
        return !rig.host.results.empty();
    }));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r->bamendunjiaNum(), 4);
    platform::SymbolTable::current().unload(*movie);
}

// A cast plays its effect's sound; a sound file that is missing is skipped
// with one info line for the battle, however often the effect is cast.
TEST(FighterSkills, CastSoundsPlayAndAMissingOneIsReportedOnce) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    std::vector<std::string> asked;
    rig.loop.services().ensure<com::SoundSources>().assetLoader = [&](std::string_view asset) {
        asked.emplace_back(asset);
        return std::shared_ptr<platform::Sound>();
    };
    testing_support::LogCapture log;
    rig.start(skillBattle(ActionID::SKILL_1, 2, 2, 2));
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "haohuoqiu_mp3"), 2);
    int lines = 0;
    for (const auto& l : log.lines())
        if (l.level == platform::LogLevel::Info && l.text.find("haohuoqiu_mp3") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// A melee skill (one with a distance in the effect table) runs to its target
// and casts its effect on arrival.
TEST(FighterSkills, AMeleeSkillCastsItsEffectWhenItArrives) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    SkillEffConfig row;
    row.id = 2;
    row.distance = 200;
    row.scale = 1;
    rig.tables.skill[2] = row;
    rig.start(skillBattle(ActionID::SKILL_1, 2, 2));
    Fighter* r = red(rig);
    ASSERT_TRUE(r);
    bool ran = false;
    ASSERT_TRUE(rig.runUntil([&] {
        ran = ran || r->curActionID() == ActionID::RUN;
        return r->skillPlayer().actionMc() != nullptr || !rig.host.results.empty();
    }));
    EXPECT_TRUE(ran);
    ASSERT_TRUE(r->skillPlayer().actionMc());
    EXPECT_EQ(r->curActionID(), ActionID::SKILL_1);
    EXPECT_GT(r->x(), r->oldX() + 300);  // cast where it arrived, in front of blue
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
}

// A dodge leaves afterimages of the body below the fighter's other pieces;
// each fades out and goes, and none is left once the dodge is over.
TEST(FighterSkills, ADodgeLeavesFadingAfterimages) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(platform::JsonValue::parse(R"({"events": [
      {"start": {"bg": 1, "red": [{"id": 1, "appr": 7, "hp": 500, "name": "甲", "level": 12}],
                 "blue": [{"id": 2, "appr": 8, "hp": 100, "name": "乙", "level": 10}]}},
      {"change": {"red": 1, "blue": 2, "redEnergy": 20, "blueEnergy": 20}},
      {"round": {"suites": [
         {"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "avoid", "last": true}]]}},
         {"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "injured", "value": 100, "last": true}]]},
          "checks": [{"red": false, "hp": 0, "energy": 0}]}]}},
      {"score": {"red": 1, "blue": 0}},
      {"result": {"result": 0}}]})"));
    Fighter* b = blue(rig);
    ASSERT_TRUE(b);
    std::size_t most = 0;
    bool belowAll = true;
    const auto images = [&] {
        std::size_t n = 0;
        const auto& v = *b->view();
        for (int i = 0; i < v.numChildren(); ++i)
            if (v.getChildAt(i)->name() == "afterimage") {
                ++n;
                belowAll = belowAll && i < static_cast<int>(n);
            }
        return n;
    };
    ASSERT_TRUE(rig.runUntil([&] {
        most = std::max(most, images());
        return most > 0 && images() == 0;
    }));
    EXPECT_GE(most, 2u);
    EXPECT_TRUE(belowAll);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }));
}

// A fighter's body height (where centre and head effects sit) is its
// appearance's configured height × 1.5 − 40, or 150 without one.
TEST(FighterSkills, TheBodyHeightFollowsTheAppearancesConfiguredHeight) {
    ViewRig rig;
    auto views = std::make_shared<BattleViewServices>();
    views->creatureHeight = [](int appr) { return appr == 7 ? 120 : 0; };
    rig.loop.services().provide(views);
    rig.start(skillBattle(ActionID::SKILL_1, 13, 13));
    Fighter* r = red(rig);
    Fighter* b = blue(rig);
    ASSERT_TRUE(r && b);
    EXPECT_EQ(r->bodyHeight(), 140);
    EXPECT_EQ(b->bodyHeight(), 150);
    // Effect 13 casts at the caster's centre and hits at the target's centre.
    ASSERT_TRUE(rig.runUntil([&] { return r->skillPlayer().actionMc() && b->skillPlayer().actionMc(); }));
    EXPECT_DOUBLE_EQ(r->skillPlayer().y(), -70);
    EXPECT_DOUBLE_EQ(b->skillPlayer().y(), b->y() - 75);
    rig.loop.services().withdraw<BattleViewServices>();
}
