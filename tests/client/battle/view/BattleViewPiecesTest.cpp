// The bitmap sets, the floating numbers and the hit-point bars.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/EffectConfig.h"
#include "client/battle/view/BattleBitmapSets.h"
#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BloodNumbers.h"
#include "client/battle/view/Fighter.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Clock.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/battle/view/BattleViewRig.h"

using namespace battle;

namespace {

// Glyphs of distinct colours; the heal digit 8 sets the cell (4 x 6), the crit
// digits are larger and are cut to it.
BitmapSource glyphs(int* fetches = nullptr) {
    // The counter goes up before the name is looked at, so a request for a missing picture counts
    // as well. The tests use this to tell a cached picture from one that was fetched again. With
    // no counter given, nothing is counted.
    return [fetches](const std::string& name) -> std::shared_ptr<platform::BitmapData> {
        if (fetches) ++*fetches;
        // The colour comes from the name's hash with full alpha forced on, so a pixel read back
        // from a composed picture tells which glyph was drawn there.
        const std::uint32_t colour =
            0xFF000000u | (static_cast<std::uint32_t>(std::hash<std::string>{}(name)) & 0xFFFFFF);
        const bool big = name.rfind("__Battle_a", 0) == 0;
        if (name.rfind("skillname", 0) == 0 && name == "skillname13") return nullptr;
        return platform::BitmapData::create(big ? 9 : 4, big ? 9 : 6, true, colour);
    };
}

// Must stay the same formula as in glyphs(), since the expected pixels are compared with what that
// function painted.
std::uint32_t colourOf(const std::string& name) {
    return 0xFF000000u | (static_cast<std::uint32_t>(std::hash<std::string>{}(name)) & 0xFFFFFF);
}

// Members are built in this order and destroyed in reverse: the loop needs the clock, and the
// scope and the tweens need the loop. Time moves only when a test advances the loop, so the
// millisecond checks are exact.
struct Clocked : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    Clocked() {
        // Ticks the stage on each frame of the loop, so that clips placed on it move along with
        // the advanced time.
        loop.addFrameListener([this] { stage->tick(); });
    }
};

}  // namespace

TEST(BattleBitmapSets, NumbersAreComposedCellByCellInTheHealDigitsCell) {
    NumberBitmapdata digits(glyphs());
    EXPECT_EQ(digits.numAddWidth, 4);
    EXPECT_EQ(digits.numAddHeight, 6);
    struct Case {
        BloodData data;
        std::vector<std::string> cells;
    } cases[] = {
        {{0, false, 0}, {"__Battle_nSubtract", "__Battle_n0"}},
        {{1234, false, 1}, {"__Battle_subtract", "__Battle_a1", "__Battle_a2", "__Battle_a3", "__Battle_a4"}},
        {{25, true, 9}, {"__Battle_cPlus", "__Battle_c2", "__Battle_c5"}},
        {{25, false, 9}, {"__Battle_cSubtract", "__Battle_c2", "__Battle_c5"}},
        {{7, true, 0}, {"__Battle_plus", "__Battle_b7"}},
        {{4294967295u, false, 0}, std::vector<std::string>(11, "")},
    };
    for (const auto& c : cases) {
        HpNumberView view(c.data, digits);
        ASSERT_TRUE(view.picture());
        // One cell for the sign and one for each digit: 1234 gives 5 cells, 20 wide, and
        // 4294967295 has ten digits, so 11 cells, 44 wide.
        EXPECT_EQ(view.picture()->width(), 4 * static_cast<int>(c.cells.size()));
        EXPECT_EQ(view.picture()->height(), 6);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            if (c.cells[i].empty()) continue;
            // Samples the bottom right pixel of the cell, for cell 1 that is x = 7, y = 5. A 9 by
            // 9 crit glyph that was not cut to 4 by 6 would run into the cells beside it.
            EXPECT_EQ(view.picture()->getPixel32(static_cast<int>(i) * 4 + 3, 5), colourOf(c.cells[i])) << c.cells[i];
        }
        // Centred on the view's origin.
        EXPECT_EQ(view.getBounds(&view).x, -view.picture()->width() / 2.0);
    }
    // A negative amount stored into the record wraps.
    BloodData wrapped;
    // Conversion to unsigned works modulo 2^32, so -5 becomes 4294967296 - 5.
    wrapped.num = static_cast<std::uint32_t>(-5);
    EXPECT_EQ(wrapped.num, 4294967291u);
}

TEST(BattleBitmapSets, SkillNamesAreCutOncePerIdAndOnlyForKnownIds) {
    int fetches = 0;
    SkillNameBitmapdata names(glyphs(&fetches));
    EXPECT_TRUE(names.getSkillNameBmdById(0));  // the banner background
    auto first = names.getSkillNameBmdById(12);
    EXPECT_EQ(names.getSkillNameBmdById(12), first);
    // One fetch for id 0 and one for id 12; the second request for 12 came from the cache.
    EXPECT_EQ(fetches, 2);
    auto white1 = names.getSkillNameBmdById(37);
    auto white2 = names.getSkillNameBmdById(37);
    ASSERT_TRUE(white1 && white2);
    // Id 37 is built anew as a white picture on each request, without going to the source, so two
    // callers never share one.
    EXPECT_NE(white1, white2);
    EXPECT_EQ(white1->getPixel32(0, 0), 0xFFFFFFFFu);
    // Refused before the source is asked, which the fetch count below confirms.
    for (int id : {50, 57, -1, 59}) EXPECT_FALSE(names.getSkillNameBmdById(id)) << id;
    EXPECT_FALSE(names.getSkillNameBmdById(13));  // missing from the art: asked again next time
    EXPECT_FALSE(names.getSkillNameBmdById(13));
    // The two earlier fetches plus two for id 13: a failed fetch is not remembered, while 37 and
    // the refused ids add nothing.
    EXPECT_EQ(fetches, 4);
    names.destroy();
    // The variable first still holds the old picture, so its address cannot be reused and a
    // different pointer means the cache was really dropped.
    EXPECT_NE(names.getSkillNameBmdById(12), first);
}

TEST_F(Clocked, AHitsNumbersFloatUp200MsApartAndReleaseThemselves) {
    auto digits = std::make_shared<NumberBitmapdata>(glyphs());
    auto layer = std::make_shared<platform::Sprite>();
    stage->addChild(layer);
    std::vector<BloodData> list(3);
    list[0].type = 9, list[1].type = 1, list[2].type = 10;
    for (auto& d : list) d.initX = 300, d.initY = 320, d.num = 12;
    PlayBloodNumbers numbers(list, layer, digits);
    // The first number is put up by the constructor itself, before any time passes.
    EXPECT_EQ(layer->numChildren(), 1);
    // 199 ms and then 1 ms pin the second number to exactly 200 ms.
    loop.advance(199);
    EXPECT_EQ(layer->numChildren(), 1);
    loop.advance(1);
    EXPECT_EQ(layer->numChildren(), 2);
    loop.advance(200);
    EXPECT_EQ(layer->numChildren(), 3);
    EXPECT_LT(layer->getChildAt(0)->y(), 320);  // the energy number rises
    // Energy ends at 20/24 s, the crit 20/24 s after 200 ms, the heal 0.93 s after 400 ms.
    loop.advance(1400 - 400);
    // The heal is last to go, at 400 + 930 = 1330 ms, and the clock now stands at 1400 ms.
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(numbers.finished());
}

TEST_F(Clocked, CancellingNumbersInFlightTakesThemOffAndNothingRunsAfterwards) {
    auto digits = std::make_shared<NumberBitmapdata>(glyphs());
    auto layer = std::make_shared<platform::Sprite>();
    stage->addChild(layer);
    auto numbers = std::make_unique<PlayBloodNumbers>(std::vector<BloodData>(4), layer, digits);
    loop.advance(250);
    // Of the four entries those due at 0 and 200 ms are up; the ones due at 400 and 600 ms still
    // wait and must be dropped by the cancel too.
    EXPECT_EQ(layer->numChildren(), 2);
    numbers->cancel();
    EXPECT_EQ(layer->numChildren(), 0);
    numbers.reset();
    loop.advance(2000);
    EXPECT_EQ(layer->numChildren(), 0);
    // The digit set gone by an entry's turn: that entry is dropped.
    auto late = std::make_unique<PlayBloodNumbers>(std::vector<BloodData>(2), layer, digits);
    // This was the last owner: the player must not keep the set alive itself, or the entry due at
    // 200 ms would still appear.
    digits.reset();
    loop.advance(300);
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST(HpBarFrames, PercentFramesAreClampedAndNeverDivideByZero) {
    struct Case {
        long long hp, max;
        int frame;
    } cases[] = {{0, 0, 1}, {50, 0, 1}, {150, 100, 101}, {400000000, 800000000, 51}, {40, 100, 41}, {1, 3, 34}};
    // The frame is the whole percent plus one, from 1 to 101: 1 of 3 is 33 percent, frame 34, and
    // 150 of 100 is held at 101. A maximum of 0 gives frame 1. With 400000000 points, multiplying
    // by 100 would overflow 32 bits, hence the wide type.
    for (const auto& c : cases) EXPECT_EQ(HpBar::percentFrame(c.hp, c.max), c.frame) << c.hp << "/" << c.max;
}

TEST_F(Clocked, ABarRisesAtOnceAndItsWhiteBarFollowsAfterItsDelay) {
    auto art = battle::testing::loadBattleArt();
    ASSERT_TRUE(art);
    auto bar = platform::SymbolTable::current().createMovieClip("__Battle_HpBar");
    auto white = platform::SymbolTable::current().createMovieClip("__Battle_HpChangeBar");
    auto tf = std::make_shared<platform::TextField>();
    stage->addChild(bar);
    stage->addChild(white);
    {
        // Lives in its own block so that the bar object is gone before the art is unloaded.
        HpBar hp(bar, white, tf, " / ");
        EXPECT_EQ(tf->text(), "0 / 0");
        loop.advance(1000);
        // After a second on the stage the clip still rests on its first frame, so the movement
        // checked next comes from updateHp alone.
        ASSERT_EQ(bar->currentFrame(), 1);
        hp.updateHp(40, 100);
        EXPECT_EQ(bar->currentFrame(), 2);  // an empty bar first jumps to frame 2
        EXPECT_EQ(white->currentFrame(), 2);
        EXPECT_TRUE(bar->getChildByName("changeMc")->visible());
        loop.advance(150);
        // 40 percent is frame 41; the main bar has arrived while the white one has not yet left
        // frame 2.
        EXPECT_EQ(bar->currentFrame(), 41);
        EXPECT_EQ(white->currentFrame(), 2);
        loop.advance(800);
        EXPECT_EQ(white->currentFrame(), 41);
        EXPECT_FALSE(bar->getChildByName("changeMc")->visible());
        EXPECT_EQ(tf->text(), "40 / 100");
    }
    platform::SymbolTable::current().unload(*art);
}

TEST(SkillClips, ScaleAndBlendingFollowTheEffect) {
    battle::EffectTables tables;
    battle::SkillEffConfig row;
    row.scale = 1.5;
    // Id 99 is left out on purpose: with no row the clip keeps scale 1 and normal blending.
    for (int id : {1, 2, 7, 13, 20, 25, 33, 35, 40, 44}) {
        row.id = id;
        tables.skill[id] = row;
    }
    constexpr int EXTRA = battle::FighterSkillPlayer::SPTYPE_EXTRASKILL, ONE = 1;
    // A negative sx means the clip is mirrored. Effect 1 is mirrored on a hit but not for the
    // extra kind, effect 20 is mirrored on the cast, and effect 33 ignores its row's 1.5 unless
    // the kind is extra.
    struct Case {
        int effect;
        bool isA;
        int kind;
        double sx, sy;
        platform::BlendMode blend;
    } cases[] = {
        {1, true, ONE, 1.5, 1.5, platform::BlendMode::Add},
        {1, false, ONE, -1.5, 1.5, platform::BlendMode::Add},
        {1, false, EXTRA, 1.5, 1.5, platform::BlendMode::Add},
        {2, true, ONE, 1.5, 1.5, platform::BlendMode::Normal},
        {2, false, ONE, -1.5, 1.5, platform::BlendMode::Normal},
        {7, false, ONE, 1.5, 1.5, platform::BlendMode::Add},
        {13, true, ONE, 1.5, 1.5, platform::BlendMode::Invert},
        {13, false, ONE, -1.5, 1.5, platform::BlendMode::Normal},
        {13, false, EXTRA, 1.5, 1.5, platform::BlendMode::Invert},
        {20, true, ONE, -1.5, 1.5, platform::BlendMode::Normal},
        {25, false, ONE, -1.5, 1.5, platform::BlendMode::Normal},
        {25, true, EXTRA, -1.5, 1.5, platform::BlendMode::Normal},
        {33, true, ONE, 1, 1, platform::BlendMode::Add},
        {33, false, ONE, -1, 1, platform::BlendMode::Add},
        {33, true, EXTRA, -1.5, 1.5, platform::BlendMode::Normal},
        {35, false, ONE, 1.5, 1.5, platform::BlendMode::Screen},
        {40, true, ONE, 1.5, 1.5, platform::BlendMode::Add},
        {40, true, EXTRA, 1.5, 1.5, platform::BlendMode::Normal},
        {44, true, ONE, 1.5, 1.5, platform::BlendMode::Normal},
        {99, false, ONE, -1, 1, platform::BlendMode::Normal},
    };
    for (const auto& c : cases) {
        // A fresh clip for each case, so no scale or blend mode carries over from the one before.
        platform::MovieClip clip;
        battle::prepareSkillClip(clip, c.effect, c.isA, c.kind, tables);
        const std::string what =
            std::to_string(c.effect) + (c.isA ? " cast" : " hit") + " kind " + std::to_string(c.kind);
        EXPECT_DOUBLE_EQ(clip.scaleX(), c.sx) << what;
        EXPECT_DOUBLE_EQ(clip.scaleY(), c.sy) << what;
        EXPECT_EQ(clip.blendMode(), c.blend) << what;
    }
}
