// The skill effect player: the end of a clip by kind, a missing clip, label
// pieces and the hits made up for a combo, the move toward the opponent, the
// interval under speed-up, the anchor at the body's marker; and the rules
// that the end of an effect applies per effect.
#include <gtest/gtest.h>

#include <array>

#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/battle/view/Fighter.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/battle/view/FighterSkillPlayer.h"
#include "platform/loop/Clock.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "tools/moviepack/MoviePack.h"

using namespace battle;

namespace {

// Effect clips by effect id: 1 a hit and a shake on one frame, 2 the same
// pieces the other way round, 3 a move on frame 8 of 12, 4 one hit on frame
// 6, 5 no labels. "k_4" is a body clip with its "pos" marker.
constexpr const char* kMovie = R"json({"format": "velmora-movie", "version": 1, "symbols": [
  {"name": "e_1", "kind": "clip", "frameCount": 6, "labels": {"A(1)|Z2": 3}},
  {"name": "e_2", "kind": "clip", "frameCount": 6, "labels": {"Z2|A(1)": 3}},
  {"name": "e_3", "kind": "clip", "frameCount": 12, "labels": {"M": 8}},
  {"name": "e_4", "kind": "clip", "frameCount": 8, "labels": {"A(1)": 6}},
  {"name": "e_5", "kind": "clip", "frameCount": 4},
  {"name": "e_29", "kind": "clip", "frameCount": 12, "labels": {"M": 8}},
  {"name": "k_4", "kind": "clip", "frameCount": 4,
   "children": [{"name": "pos", "x": 10, "y": -40, "shape": [{"type": "rect", "x": 0, "y": 0, "width": 2, "height": 2, "fill": "#FF0000"}]}]}]})json";

struct Owner : SkillPlayerOwner {
    struct Label {
        std::string piece;
        bool last;
        int idx;
        int skillID;
    };
    std::vector<Label> labels;
    std::vector<SkillPlay> ends;
    int prepared = 0;
    int hides = 0;
    bool removeOnEnd = true;
    FighterSkillPlayer* player = nullptr;
    platform::Point opponent{500, 500}, own{300, 500};
    int body = 120;

    void prepareSkill(FighterSkillPlayer&) override { ++prepared; }
    void playSkillLabel(int, const std::string& piece, bool last, int idx, int, int skillID, bool) override {
        labels.push_back({piece, last, idx, skillID});
    }
    void skillPlayDone(const SkillPlay& p) override {
        ends.push_back(p);
        if (removeOnEnd && player) player->removeCurAction();
    }
    void skillSelfHide(bool) override { ++hides; }
    platform::Point skillOpponentPos(bool) const override { return opponent; }
    platform::Point skillOwnerPos() const override { return own; }
    int skillOwnerBodyHeight() const override { return body; }
};

struct SkillPlayerTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Movie> movie = platform::SymbolTable::current().load(
        platform::ByteArray(platform::buildMovieArchive(kMovie, {})), "test/skills");
    Owner owner;
    std::vector<std::tuple<int, bool, int>> asked;  // effect, isA, kind
    std::shared_ptr<FighterSkillPlayer> player;

    SkillPlayerTest() {
        player = std::make_shared<FighterSkillPlayer>(loop, owner, [this](bool, int effect, bool isA, int kind) {
            asked.emplace_back(effect, isA, kind);
            return SkillClip::of(platform::SymbolTable::current().createMovieClip("e_" + std::to_string(effect)));
        });
        owner.player = player.get();
    }
    ~SkillPlayerTest() override {
        player->destroy();
        platform::SymbolTable::current().unload(*movie);
    }
    static SkillPlay play(int effect, int kind = 1, bool isA = true, int combo = 0, int action = ActionID::SKILL_1) {
        SkillPlay p;
        p.actionID = action;
        p.skillID = effect;
        p.jinengId = 77;
        p.hitSkillId = 9;
        p.comboCount = combo;
        p.isA = isA;
        p.spType = kind;
        p.isPet = true;
        return p;
    }
    void ticks(int n) { loop.advance(n * FighterSkillPlayer::NORMAL_DELAY); }
};

}  // namespace

TEST_F(SkillPlayerTest, AnExtraClipRemovesItselfAndACastOrHitReportsItsEndAndHoldsTheLastFrame) {
    player->playAction(play(5, FighterSkillPlayer::SPTYPE_EXTRASKILL));
    EXPECT_EQ(owner.prepared, 1);
    ticks(4);  // frames 2, 3, 4, then the end
    EXPECT_EQ(player->actionMc(), nullptr);
    EXPECT_TRUE(owner.ends.empty());
    EXPECT_EQ(player->numChildren(), 0);

    owner.removeOnEnd = false;
    player->playAction(play(5));
    ticks(4);
    ASSERT_EQ(owner.ends.size(), 1u);
    EXPECT_EQ(owner.ends[0].jinengId, 77);
    EXPECT_EQ(owner.ends[0].hitSkillId, 9);
    EXPECT_TRUE(owner.ends[0].isPet);
    ASSERT_NE(player->actionMc(), nullptr);
    EXPECT_EQ(player->currentFrame(), 4);  // the last frame stays shown
    ticks(2);
    EXPECT_EQ(owner.ends.size(), 3u);  // reported at every tick until the fighter drops it
    player->removeCurAction();
    EXPECT_EQ(player->curSkillID(), 0);
    ticks(3);
    EXPECT_EQ(owner.ends.size(), 3u);

    // The kinds ask for their symbols: the extra clip whatever isA says.
    EXPECT_EQ(asked[0], std::make_tuple(5, true, 0));
}

TEST_F(SkillPlayerTest, AMissingCastEndsAtOnceAndAMissingHitShowsAndReportsNothing) {
    player->playAction(play(404));
    ASSERT_EQ(owner.ends.size(), 1u);  // during playAction itself
    EXPECT_TRUE(owner.ends[0].isPet);
    EXPECT_EQ(owner.prepared, 0);
    player->playAction(play(404, 1, false));
    ticks(5);
    EXPECT_EQ(owner.ends.size(), 1u);
    EXPECT_EQ(player->numChildren(), 0);
}

TEST_F(SkillPlayerTest, LabelPiecesAreReportedInOrderAndHitsMissingForTheComboAreMadeUp) {
    struct Case {
        int effect;
        int combo;
        int action;
        std::vector<std::string> pieces;  // piece:index(! when last)
    } cases[] = {
        {1, 0, ActionID::SKILL_1, {"A(1):1!", "Z2:1"}},
        // Not counted as an attack frame, so its hit is never the last one.
        {2, 0, ActionID::SKILL_1, {"Z2:-1", "A(1):0"}},
        {4, 3, ActionID::SKILL_1, {"A(1):1", "A(1):2", "A(1):3!"}},
        {5, 0, ActionID::SKILL_1, {}},
    };
    for (const auto& c : cases) {
        owner.labels.clear();
        player->playAction(play(c.effect, 1, true, c.combo, c.action));
        ticks(10);
        std::vector<std::string> got;
        for (const auto& l : owner.labels) got.push_back(l.piece + ":" + std::to_string(l.idx) + (l.last ? "!" : ""));
        EXPECT_EQ(got, c.pieces) << "effect " << c.effect;
    }
    // Made-up hits carry no effect id; the piece itself does.
    owner.labels.clear();
    player->playAction(play(4, 1, true, 2));
    ticks(8);
    ASSERT_EQ(owner.labels.size(), 2u);
    EXPECT_EQ(owner.labels[0].skillID, 0);
    EXPECT_EQ(owner.labels[1].skillID, 4);
    // An attack clip without hits starts its index at -1.
    player->playAction(play(5, 1, true, 0, ActionID::ATTACK));
    EXPECT_EQ(player->attackLabelIndex(), -1);
}

TEST_F(SkillPlayerTest, AMoveLabelCarriesTheEffectToTheOpponentOverTheFramesLeft) {
    // Half the body height above the opponent's feet; effect 29 at its feet.
    for (int effect : {3, 29}) {
        player->setPosition(0, 0);
        owner.opponent = {500, 440};
        owner.own = {300, 500};
        owner.body = 120;
        player->playAction(play(effect));
        ticks(7);  // frames 2..8 shown; the label on 8 is read at the next tick
        EXPECT_EQ(player->x(), 0);
        std::vector<double> xs;
        for (int i = 0; i < 5; ++i) {
            ticks(1);
            xs.push_back(player->x());
        }
        // 200 px over the 4 frames from the label to the last: 50 a tick, and
        // the tick that reaches the end moves nothing more.
        EXPECT_EQ(xs, (std::vector<double>{50, 100, 150, 200, 200})) << effect;
        // (440 - 500 - 60) / 4 a tick, or (440 - 500) / 4 for effect 29.
        EXPECT_DOUBLE_EQ(player->y(), 4 * (effect == 29 ? -15 : -30)) << effect;
    }
}

TEST_F(SkillPlayerTest, TheIntervalIsHalvedOnceWhenSpedUpAndTheAnchorFollowsTheBodysMarker) {
    player->isSpeedup = true;
    player->setDelay(66);
    EXPECT_DOUBLE_EQ(player->delay(), 33);
    player->setDelay(33);
    EXPECT_DOUBLE_EQ(player->delay(), 16.5);
    player->setDelayInForce(40);
    EXPECT_DOUBLE_EQ(player->delay(), 40);

    struct Body : ActionPlayerOwner {
        void playActionLabel(int, const std::string&, bool, int, int) override {}
        void actionPlayDone(int, bool, int, bool) override {}
        void actionStarting(int, bool) override {}
    } bodyOwner;
    EffectTables tables;
    auto body = std::make_shared<FighterActionPlayer>(
        loop, bodyOwner,
        [](bool, bool, int action, int) {
            return platform::SymbolTable::current().createMovieClip("k_" + std::to_string(action));
        },
        &tables);
    player->setActionPlayer(*body);  // no clip yet: (0, 0)
    EXPECT_EQ(player->x(), 0);
    body->playAction(true, ActionID::STAND);
    player->setActionPlayer(*body);
    EXPECT_DOUBLE_EQ(player->x(), 15);
    EXPECT_DOUBLE_EQ(player->y(), -60);
    body->setFacing(true);
    player->setActionPlayer(*body);
    EXPECT_DOUBLE_EQ(player->x(), -15);
    body->destroy();

    // Once destroyed, nothing runs and the interval reads 30.
    player->playAction(play(5));
    player->destroy();
    ticks(10);
    EXPECT_TRUE(owner.ends.empty());
    EXPECT_DOUBLE_EQ(player->delay(), 30);
}

// What the end of an effect clip does, effect by effect: on the caster at the
// end of its cast, and for the caster at the end of the hit on its target.
TEST(SkillEndRules, EachEffectEndsTheStepByItsOwnRule) {
    struct Case {
        const char* what;
        bool isA;
        int effect, hit, action;
        bool pet;
        // hit, stand, resume, releases, passive, petHome, home, bodyDown, fallback
        std::array<bool, 9> want;
    } cases[] = {
        {"cast starts its hit", true, 1, 1, ActionID::SKILL_1, false, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"hit 26 never starts", true, 1, 26, ActionID::SKILL_1, false, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"hit 50 never starts", true, 1, 50, ActionID::SKILL_1, false, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"together: the hit started with the cast", true, 2, 2, ActionID::SKILL_1, false, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"skill 5 stands", true, 1, 1, ActionID::SKILL_5, false, {1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"skill 5 with 33 does not", true, 33, 33, ActionID::SKILL_5, false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"passive", true, 4, 0, ActionID::INJURE, false, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"passive of a pet", true, 4, 0, ActionID::INJURE, true, {0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {"17 without a hit", true, 17, 0, ActionID::SKILL_1, false, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"17 with a hit waits for it", true, 17, 17, ActionID::SKILL_1, false, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"30 stands and ends", true, 30, 0, ActionID::SKILL_1, false, {0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"38 goes home", true, 38, 38, ActionID::SKILL_1, false, {1, 1, 0, 1, 0, 0, 1, 0, 0}},
        {"10 puts the body back down", true, 10, 10, ActionID::SKILL_1, false, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"no hit at all", true, 1, 0, ActionID::SKILL_2, false, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"hit of a paused skill", false, 1, 0, ActionID::SKILL_2, false, {0, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"hit of skill 6", false, 5, 0, ActionID::SKILL_6, false, {0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"awaited appended hit", false, 24, 0, ActionID::SKILL_3, false, {0, 1, 0, 1, 0, 0, 1, 0, 0}},
        {"39 stands", false, 39, 0, ActionID::SKILL_3, false, {0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"29 of a pet", false, 29, 0, ActionID::SKILL_3, true, {0, 1, 0, 1, 0, 1, 0, 0, 0}},
        {"29 of the body", false, 29, 0, ActionID::SKILL_3, false, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"hit not awaited", false, 1000, 0, ActionID::ATTACK, false, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SkillPlay p;
        p.isA = c.isA;
        p.skillID = c.effect;
        p.hitSkillId = c.hit;
        p.actionID = c.action;
        p.isPet = c.pet;
        const SkillEndRule r = skillEndRule(p);
        const std::array<bool, 9> got{r.startHit, r.stand, r.resume,   r.releases, r.dropsPassive,
                                      r.petHome,  r.home,  r.bodyDown, r.fallback};
        EXPECT_EQ(got, c.want) << c.what;
    }
}
