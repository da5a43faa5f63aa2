// The buff effect player: placement per effect and side, reuse of a type, the
// lift of -28, after-effects, the strikes that hold the playback, the
// full-screen effects a second later, the standing effect of -46, teardown; the
// tween shakes; the skill-name banner.
#include <gtest/gtest.h>

#include <cmath>

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/battle/view/FighterBuffEffectPlayer.h"
#include "client/battle/view/ScreenShake.h"
#include "client/battle/view/SkillNameAndHeadPlayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"
#include "tests/client/battle/view/BattleViewRig.h"
#include "tests/support/battle/FakeBattleViews.h"
#include "tests/support/battle/SampleBattle.h"
#include "tools/battlerecord/BattleRecordBuilder.h"
#include "tools/moviepack/MoviePack.h"

using namespace battle;
using namespace battle::testing;

namespace {

// "eff" clips of 4 frames; "h" clips of 6 frames, the strike's third frame
// carrying a hit and the strongest shake.
constexpr const char* kMovie = R"json({"format": "velmora-movie", "version": 1, "symbols": [
  {"name": "b_eff", "kind": "clip", "frameCount": 4},
  {"name": "b_h", "kind": "clip", "frameCount": 6, "labels": {"A(1)|Z3": 3}}]})json";

constexpr int BODY = 120;
constexpr double FRAME = 1000.0 / 30;

struct BuffTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Movie> movie = platform::SymbolTable::current().load(
        platform::ByteArray(platform::buildMovieArchive(kMovie, {})), "test/buffs");
    EffectTables tables;
    ScriptedPresentation presentation;
    FakeHost host;
    std::unique_ptr<BattleScene> scene;
    bool withH = true;
    bool fast = false;
    int clipsMade = 0;

    BuffTest() {
        for (auto [id, scale, lift] :
             {std::tuple{-26, 0.8, 0}, {-13, 0.8, 0}, {-19, 0.8, 0}, {-12, 0.8, 0}, {-28, 0.5, 15}, {-20, 0.8, 0}}) {
            BuffEffConfig row;
            row.id = id;
            row.scale = scale;
            row.param1 = lift;
            row.fps = 30;
            tables.buff[id] = row;
        }
        platform::ByteArray bytes = battlerecord::buildRecord(sampleBattle());
        proto::ReadContext ctx;
        ctx.random = [](int lo, int) { return lo; };
        host.entries = proto::parserBattleData(bytes, ctx);
        host.cursor = 0;
        scene = std::make_unique<BattleScene>(loop, presentation, host, tables, fast);
        scene->layers().setup(stage, 1136);
        scene->setup({host.entries.at(0)});
        loop.advance(3000);  // the scripted fighters never finish: the playback waits on its first step
    }
    ~BuffTest() override {
        scene->clear();
        scene.reset();
        platform::SymbolTable::current().unload(*movie);
    }
    std::shared_ptr<FighterBuffEffectPlayer> player(bool red) {
        return std::make_shared<FighterBuffEffectPlayer>(*scene, red, BODY, [this](int, bool add) {
            if (!add && !withH) return std::shared_ptr<platform::MovieClip>();
            ++clipsMade;
            return platform::SymbolTable::current().createMovieClip(add ? "b_eff" : "b_h");
        });
    }
    int onScreenLayer() const { return scene->layers().screenEffLayer()->numChildren(); }
};

}  // namespace

TEST_F(BuffTest, EffectsArePlacedByIdAndSide) {
    struct Case {
        int id;
        bool red;
        double x, scaleX, scaleY, y;
        platform::BlendMode blend;
        bool loopLayer;
    };
    using B = platform::BlendMode;
    const Case cases[] = {
        {12, true, 0, 1, 1, -60, B::Normal, true},  // a positive aura loops at the body's middle, unscaled
        {-26, true, -20, 0.8, 0.8, 0, B::Normal, false},
        {-26, false, 20, -0.8, 0.8, 0, B::Normal, false},
        {-13, true, -20, -0.8, 0.8, -60, B::Invert, false},
        {-19, false, 20, 0.8, 0.8, 0, B::Add, false},
        {-12, false, 20, -0.8, 0.8, -60, B::Normal, false},
        {-23, false, 20, 1, 1, -60, B::Normal, false},  // no table row: the clip keeps its size
    };
    for (const Case& c : cases) {
        auto p = player(c.red);
        p->addBuffEffect(7, c.id);
        auto o = p->objectOf(7);
        ASSERT_TRUE(o) << c.id;
        EXPECT_EQ(o->parent(), c.loopLayer ? p->loopLayer().get() : p->onceLayer().get()) << c.id;
        EXPECT_DOUBLE_EQ(o->x(), c.x) << c.id << " red " << c.red;
        EXPECT_DOUBLE_EQ(o->scaleX(), c.scaleX) << c.id << " red " << c.red;
        EXPECT_DOUBLE_EQ(o->scaleY(), c.scaleY) << c.id;
        EXPECT_DOUBLE_EQ(o->y(), c.y) << c.id;
        EXPECT_EQ(o->blendMode(), c.blend) << c.id;
        EXPECT_TRUE(p->hasBuffById(c.id));
        // Hiding the loop layer hides the auras only.
        p->setLoopEffVisible(false);
        EXPECT_EQ(o->visible() && o->parent()->visible(), !c.loopLayer) << c.id;
        p->destroy();
    }
}

TEST_F(BuffTest, ATypeIsReusedRestartedAndMinusTwentyEightLiftsAgainAtEveryAdd) {
    auto p = player(true);
    p->addBuffEffect(5, -26);
    auto first = std::dynamic_pointer_cast<platform::MovieClip>(p->objectOf(5));
    loop.advance(FRAME * 2);
    EXPECT_EQ(first->currentFrame(), 3);
    p->addBuffEffect(5, -26);
    EXPECT_EQ(p->objectOf(5), first);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(p->onceLayer()->numChildren(), 1);
    // The aura loops without end.
    loop.advance(FRAME * 9);
    EXPECT_EQ(first->parent(), p->onceLayer().get());

    // -28: a container of "eff" and "h" at the head, lifted by the row's 15 at each placing.
    p->addBuffEffect(9, -28);
    auto box = p->objectOf(9);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "BUFF_QILING");
    EXPECT_DOUBLE_EQ(box->y(), -BODY - 15);
    EXPECT_DOUBLE_EQ(box->scaleX(), -0.5);
    p->addBuffEffect(9, -28);
    EXPECT_EQ(p->objectOf(9), box);
    EXPECT_DOUBLE_EQ(box->y(), -BODY - 30);
    EXPECT_EQ(p->ids(), (std::vector<int>{-26, -28}));
}

TEST_F(BuffTest, RemovingPlaysTheAfterEffectOnceOnlyWithAnId) {
    auto p = player(false);
    p->addBuffEffect(3, -20);
    p->removeBuffEffect(3, 0);
    EXPECT_FALSE(p->objectOf(3));
    EXPECT_EQ(p->onceLayer()->numChildren(), 0);  // no after-effect for id 0

    p->addBuffEffect(3, -20);
    p->removeBuffEffect(3, -20);
    EXPECT_FALSE(p->hasBuffById(-20));
    ASSERT_EQ(p->onceLayer()->numChildren(), 1);
    auto after = p->onceLayer()->getChildAt(0);
    EXPECT_NE(after->name(), "buff_3");
    EXPECT_DOUBLE_EQ(after->x(), 20);
    EXPECT_DOUBLE_EQ(after->scaleX(), 0.8);  // -20 mirrors red only
    loop.advance(FRAME * 6);                 // one pass of the six-frame "h" clip
    EXPECT_EQ(p->onceLayer()->numChildren(), 0);

    // No "h" clip: no after-effect.
    withH = false;
    p->addBuffEffect(3, -20);
    p->removeBuffEffect(3, -20);
    EXPECT_EQ(p->onceLayer()->numChildren(), 0);
}

TEST_F(BuffTest, TheMinusTwentyEightStrikeHoldsThePlaybackHitsTheCarrierAndShakes) {
    auto* red = presentation.red;
    ASSERT_TRUE(red);
    auto& list = *scene->actionListPlayer();
    auto p = player(true);
    p->addBuffEffect(9, -28);
    auto box = p->objectOf(9);
    ASSERT_FALSE(list.isPaused());
    const std::size_t playsBefore = red->plays.size();
    p->playQiling();
    EXPECT_TRUE(list.isPaused());
    loop.advance(FRAME * 2);  // frame 3: "A(1)|Z3"
    ASSERT_EQ(red->plays.size(), playsBefore + 1);
    EXPECT_EQ(red->plays.back().action, ActionID::INJURE);
    EXPECT_TRUE(scene->layers().shaking());
    loop.advance(FRAME * 3);  // the last frame: the playback goes on, "eff" sways
    EXPECT_FALSE(list.isPaused());
    auto* c = box->asContainer();
    auto eff = c->getChildByName("eff");
    auto h = c->getChildByName("h");
    EXPECT_FALSE(h->visible());
    loop.advance(1000);
    EXPECT_NEAR(eff->x(), -50, 2);  // within a display frame of the sway's legs
    loop.advance(2000);
    EXPECT_NEAR(eff->x(), 50, 2);

    // After taking every effect away the id stays listed, and a strike does nothing.
    p->removeAllBuffEffect();
    EXPECT_TRUE(p->hasBuffById(-28));
    EXPECT_EQ(p->onceLayer()->numChildren(), 0);
    p->playQiling();
    EXPECT_FALSE(list.isPaused());
}

TEST_F(BuffTest, FullScreenEffectsShowASecondLaterUnlessTakenAwayBefore) {
    struct Case {
        bool red;
        bool removedEarly;
    };
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        auto p = player(c.red);
        p->addBuffEffect(4, -32);
        EXPECT_EQ(onScreenLayer(), 0);
        if (c.removedEarly) {
            loop.advance(500);
            p->removeBuffEffect(4, 0);
            loop.advance(600);
            EXPECT_EQ(onScreenLayer(), 0) << "removed within the second";
            continue;
        }
        loop.advance(999);
        EXPECT_EQ(onScreenLayer(), 0);
        loop.advance(1);
        ASSERT_EQ(onScreenLayer(), 1);
        auto o = p->objectOf(4);
        EXPECT_EQ(o->parent(), scene->layers().screenEffLayer().get());
        EXPECT_DOUBLE_EQ(o->x(), c.red ? 0 : 1136);
        EXPECT_DOUBLE_EQ(o->y(), 170);
        EXPECT_DOUBLE_EQ(o->scaleX(), c.red ? 1 : -1);
        p->removeBuffEffect(4, 0);
        EXPECT_EQ(onScreenLayer(), 0);
    }
    // A pending show is cancelled with its player.
    auto p = player(true);
    p->addBuffEffect(4, -43);
    p->destroy();
    loop.advance(1500);
    EXPECT_EQ(onScreenLayer(), 0);
}

TEST_F(BuffTest, MinusFortySixTakesTheStandAwayAndBringsItBackAfterOnePass) {
    auto p = player(false);
    p->playXuzuoStand();
    ASSERT_TRUE(p->objectOf(FighterBuffEffectPlayer::STAND_TYPE));
    p->addBuffEffect(-46, -46);
    EXPECT_FALSE(p->objectOf(FighterBuffEffectPlayer::STAND_TYPE));
    auto clip = p->objectOf(-46);
    ASSERT_TRUE(clip);
    loop.advance(FRAME * 3);  // the four-frame clip has passed once
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(p->objectOf(-46));  // still stored under its type
    ASSERT_TRUE(p->objectOf(FighterBuffEffectPlayer::STAND_TYPE));
    EXPECT_TRUE(p->hasBuffById(-45));
    // A later add of the type shows it again.
    p->addBuffEffect(-46, -46);
    EXPECT_EQ(clip->parent(), p->onceLayer().get());
}

TEST_F(BuffTest, DestroyLeavesNothingRunning) {
    auto p = player(true);
    p->addBuffEffect(1, 12);
    p->addBuffEffect(2, -34);
    p->addBuffEffect(3, -10);  // the endless alpha pulse
    p->playYinbaoniantu();
    EXPECT_TRUE(scene->actionListPlayer()->isPaused());
    p->destroy();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_TRUE(p->ids().empty());
    const int made = clipsMade;
    loop.advance(5000);
    EXPECT_EQ(clipsMade, made);
    scene->actionListPlayer()->continuePlay();
}

TEST_F(BuffTest, TweenShakesSwayAndJoltAsTimed) {
    auto item = std::make_shared<platform::Sprite>();
    item->setX(100.7);
    ScreenShake::shake3(item, 50);
    loop.advance(1000);
    EXPECT_NEAR(item->x(), 50, 0.01);
    loop.advance(2000);
    EXPECT_NEAR(item->x(), 150, 0.01);
    loop.advance(2000);
    EXPECT_NEAR(item->x(), 100, 0.01);
    loop.advance(1000);
    EXPECT_NEAR(item->x(), 50, 0.01);  // without end
    platform::Tween::killTweensOf(item.get());

    auto jolt = std::make_shared<platform::Sprite>();
    jolt->setPosition(10, 20);
    ScreenShake::shake2(jolt, 3, [](int, int hi) { return hi - 1; });
    loop.advance(100);
    EXPECT_DOUBLE_EQ(jolt->x(), 10);
    loop.advance(50);  // within the first jolt toward dx at most 70, dy at most 5
    EXPECT_GT(jolt->x(), 10);
    EXPECT_LE(jolt->x(), 80);
    EXPECT_GT(jolt->y(), 20);
    EXPECT_LE(jolt->y(), 25);
    loop.advance(350);
    EXPECT_NEAR(jolt->x(), 10, 0.01);
    EXPECT_NEAR(jolt->y(), 20, 0.01);
}

// The skill-name banner over the battle art: placement by side, the name
// picture, the darkening, the callback at 15 units and the end at 29.
struct BannerTest : BuffTest {
    std::shared_ptr<platform::Movie> art = loadBattleArt();
    SkillNameBitmapdata names{artBitmaps(platform::SymbolTable::current())};
    ~BannerTest() override {
        names.destroy();
        if (art) platform::SymbolTable::current().unload(*art);
    }
};

TEST_F(BannerTest, TheBannerStandsOverTheCastersQuarterAndCallsBackAfterFifteenUnits) {
    ASSERT_TRUE(art);
    struct Case {
        bool red;
        double fps;
        double x;
    };
    for (const Case& c : {Case{true, 12, 284}, Case{false, 12, 852}, Case{true, 24, 284}}) {
        int calls = 0;
        SkillNameAndHeadPlayer banner(
            *scene, names, [&calls] { ++calls; }, 5, c.red, c.fps);
        banner.play();
        ASSERT_TRUE(banner.mc());
        auto mc = banner.mc();
        EXPECT_EQ(mc->parent(), scene->layers().infoLayer().get());
        EXPECT_DOUBLE_EQ(mc->x(), c.x);
        EXPECT_DOUBLE_EQ(mc->y(), 448);
        auto wenzi = mc->getChildByName("wenzi");
        EXPECT_FALSE(wenzi->visible());
        EXPECT_DOUBLE_EQ(wenzi->rotation(), c.red ? 0 : 20);
        auto bmp = std::dynamic_pointer_cast<platform::Bitmap>(wenzi->asContainer()->getChildAt(0));
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->bitmapData(), names.getSkillNameBmdById(5));  // the skill's own picture
        const double unit = 1000.0 / c.fps;
        loop.advance(2 * unit);
        EXPECT_TRUE(wenzi->visible());
        loop.advance(13 * unit - 1);
        EXPECT_EQ(calls, 0);
        loop.advance(1);
        EXPECT_EQ(calls, 1);
        loop.advance(14 * unit - 5);
        EXPECT_EQ(mc->parent(), scene->layers().infoLayer().get());
        loop.advance(10);  // the steps are chained delayed calls of whole milliseconds
        EXPECT_EQ(mc->parent(), nullptr);
        EXPECT_TRUE(banner.ended());
        EXPECT_EQ(calls, 1);
    }
    // Ended early (its fighter gone): nothing more happens.
    int calls = 0;
    {
        SkillNameAndHeadPlayer banner(
            *scene, names, [&calls] { ++calls; }, 5, true, 12);
        banner.play();
        loop.advance(500);
    }
    loop.advance(3000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene->layers().infoLayer()->getChildByName("skillName"), nullptr);
}
