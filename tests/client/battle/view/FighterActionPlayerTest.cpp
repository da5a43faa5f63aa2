// The body player: labels of attack clips, the end reports and the hold, the
// same-action rule, the frame interval and the stand-in for missing clips.
#include <gtest/gtest.h>

#include "client/Const.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "tools/moviepack/MoviePack.h"

using namespace battle;

namespace {

struct Owner : ActionPlayerOwner {
    struct Label {
        int frameTime;
        std::string text;
        bool last;
        int idx;
    };
    platform::EventLoop* loop = nullptr;
    std::vector<Label> labels;
    std::vector<std::pair<int, bool>> ends;  // action, continueWithStand
    int sounds = 0;
    void playActionLabel(int, const std::string& label, bool last, int idx, int) override {
        labels.push_back({static_cast<int>(loop->getTimer()), label, last, idx});
    }
    void actionPlayDone(int id, bool stand, int, bool) override { ends.emplace_back(id, stand); }
    void actionStarting(int, bool) override {}
    void playHitSound() override { ++sounds; }
    std::vector<std::pair<int, int>> shortLabels;  // found, combo count
    void attackLabelsShort(int found, int combo, int, bool) override { shortLabels.emplace_back(found, combo); }
};

// Attack: 10 frames, hits on 5 and 9 and a sound label between; a second
// attack clip whose last frame carries a hit; a stand clip.
constexpr const char* kMovie = R"json({"format": "velmora-movie", "version": 1, "symbols": [
  {"name": "t_13", "kind": "clip", "frameCount": 10, "labels": {"A(1)": 5, "S": 7, "A(1|Z1": 9}},
  {"name": "t_51", "kind": "clip", "frameCount": 6},
  {"name": "t_4", "kind": "clip", "frameCount": 8},
  {"name": "t_10", "kind": "clip", "frameCount": 5},
  {"name": "t_14", "kind": "clip", "frameCount": 4},
  {"name": "held_13", "kind": "clip", "frameCount": 4, "labels": {"A(1": 4}},
  {"name": "cap_text", "kind": "sprite", "children": [
    {"placeholder": {"width": 10, "height": 10, "color": "#FF0000", "label": ""}},
    {"placeholder": {"width": 50, "height": 10, "color": "#00FF00", "label": ""}, "x": 10}]},
  {"name": "cap_box", "kind": "clip", "frameCount": 1, "children": [
    {"name": "body", "placeholder": {"width": 60, "height": 40, "color": "#0000FF", "label": ""}},
    {"name": "mark", "placeholder": {"width": 10, "height": 10, "color": "#FFFF00", "label": ""}},
    {"name": "caption", "symbol": "cap_text", "y": 50}]},
  {"name": "cap_4", "kind": "clip", "frameCount": 2, "children": [{"name": "box", "symbol": "cap_box"}]}]})json";

struct PlayerTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Movie> movie = platform::SymbolTable::current().load(
        platform::ByteArray(platform::buildMovieArchive(kMovie, {})), "test/actions");
    Owner owner;
    std::string prefix = "t_";
    EffectTables tables;
    std::shared_ptr<FighterActionPlayer> player;

    PlayerTest() {
        owner.loop = &loop;
        player = std::make_shared<FighterActionPlayer>(
            loop, owner,
            [this](bool, bool, int action, int) {
                return platform::SymbolTable::current().createMovieClip(prefix + std::to_string(action));
            },
            &tables);
    }
    ~PlayerTest() override {
        player->destroy();
        platform::SymbolTable::current().unload(*movie);
    }
};

}  // namespace

TEST_F(PlayerTest, AnAttackReportsItsHitsSoundLabelAndEndOnce) {
    player->playAction(true, ActionID::ATTACK, false, 2);
    loop.advance(33 * 12);
    ASSERT_EQ(owner.labels.size(), 3u);
    EXPECT_EQ(owner.labels[0].text, "A(1)");
    EXPECT_EQ(owner.labels[0].idx, 1);
    EXPECT_FALSE(owner.labels[0].last);
    EXPECT_EQ(owner.labels[0].frameTime, 33 * 5);  // the tick that shows frame 5 reads it
    EXPECT_EQ(owner.labels[1].text, "S");
    EXPECT_EQ(owner.labels[1].idx, 1);  // not a hit: the index stays
    EXPECT_EQ(owner.labels[2].idx, 2);
    EXPECT_TRUE(owner.labels[2].last);
    EXPECT_EQ(owner.sounds, 3);  // every reported label plays the hit sound
    EXPECT_EQ(owner.ends, (std::vector<std::pair<int, bool>>{{ActionID::ATTACK, true}}));
    EXPECT_EQ(player->currentAction(), 0);
    // An ended action can be started again.
    player->playAction(true, ActionID::ATTACK, false, 2);
    EXPECT_EQ(player->currentAction(), ActionID::ATTACK);
}

TEST_F(PlayerTest, AHeldClipReportsItsLastLabelOnlyWhenThatFrameIsNewlyShown) {
    prefix = "held_";
    player->playAction(true, ActionID::ATTACK, true, 1);
    loop.advance(33 * 20);
    ASSERT_EQ(owner.labels.size(), 1u);
    EXPECT_EQ(owner.sounds, 1);
    EXPECT_TRUE(player->keepAtLastFrame());
    EXPECT_EQ(owner.ends, (std::vector<std::pair<int, bool>>{{ActionID::ATTACK, false}}));
}

TEST_F(PlayerTest, SkillsAndKnockDownsHoldWithoutBeingAskedAndTheSameActionRuleHolds) {
    player->playAction(true, ActionID::SKILL_1);
    loop.advance(33 * 10);
    EXPECT_TRUE(player->keepAtLastFrame());
    EXPECT_EQ(owner.ends, (std::vector<std::pair<int, bool>>{{ActionID::SKILL_1, false}}));
    player->playAction(true, ActionID::SKILL_1);  // held: the same action is not restarted
    EXPECT_TRUE(player->keepAtLastFrame());

    player->playAction(true, ActionID::STAND);
    loop.advance(33 * 3);
    const auto stand = player->actionMc();
    const int frame = player->currentFrame();
    player->playAction(true, ActionID::STAND);
    EXPECT_EQ(player->actionMc(), stand);
    EXPECT_EQ(player->currentFrame(), frame);

    player->playAction(true, ActionID::KNOCK_DOWN);
    loop.advance(33 * 8);
    EXPECT_TRUE(player->keepAtLastFrame());
    player->playAction(true, ActionID::KNOCK_DOWN);  // a knock-down restarts
    EXPECT_FALSE(player->keepAtLastFrame());
    EXPECT_EQ(player->currentFrame(), 1);
    // A skill injure plays the injure clip.
    player->playAction(true, ActionID::SKILL_INJURE);
    EXPECT_EQ(player->currentAction(), ActionID::INJURE);
}

TEST_F(PlayerTest, TheFrameIntervalFollowsTheTableTheSpeedUpAndTheRate) {
    struct Case {
        bool row;
        bool speedup;
        double rate;
        double interval;
    } cases[] = {{true, false, 0, 66},   {true, true, 0, 33},       {false, false, 0, 33},
                 {false, true, 0, 16.5}, {false, false, 0.5, 16.5}, {false, false, 2.3, 33 * 2.3}};
    for (const auto& c : cases) {
        tables.skill.clear();
        if (c.row) {
            SkillEffConfig row;
            row.id = ActionID::INJURE * 1000;
            row.fps = 2;
            tables.skill[row.id] = row;
        }
        player->isSpeedup = c.speedup;
        player->playAction(true, ActionID::STAND);  // a different action before each case
        player->playAction(true, ActionID::INJURE, false, 0, 0, 1, 0, c.rate);
        EXPECT_DOUBLE_EQ(player->delay(), c.interval) << c.row << c.speedup << c.rate;
    }
}

TEST_F(PlayerTest, AWindowOfFramesAndAMissingClipStillEnd) {
    player->playAction(true, ActionID::SKILL_1, false, 0, 0, 1, 3);
    EXPECT_EQ(player->actionMcFrameCount(), 3);
    loop.advance(33 * 6);
    EXPECT_EQ(player->actionMc()->currentFrame(), 3);
    owner.ends.clear();

    prefix = "none_";  // no clip and no placeholder in this movie
    player->playAction(true, ActionID::ATTACK);
    loop.advance(33 * 3);
    EXPECT_EQ(owner.ends, (std::vector<std::pair<int, bool>>{{ActionID::ATTACK, true}}));
}

TEST_F(PlayerTest, APausedPlayerAcceptsActionsButDoesNotAdvance) {
    player->setPlay(false);
    player->playAction(true, ActionID::ATTACK);
    loop.advance(33 * 20);
    EXPECT_EQ(player->currentFrame(), 1);
    EXPECT_TRUE(owner.ends.empty());
    player->setPlay(true);
    loop.advance(33 * 11);
    EXPECT_EQ(owner.ends.size(), 1u);
}

// The preloaded art's bitmap clip is asked for first and its frames and attack
// labels drive the action; without one the player's own clip is used. An
// attack clip short of labels is reported to the owner.
TEST_F(PlayerTest, ThePreloadedBitmapClipComesFirstAndShortLabelsAreReported) {
    struct Case {
        const char* symbol;
        int combo;
        std::size_t labels;
        std::vector<std::pair<int, int>> shortLabels;
    } cases[] = {{"t_13", 2, 3, {}}, {"t_13", 3, 3, {{2, 3}}}, {"t_51", 0, 0, {{0, 0}}}};
    for (const auto& c : cases) {
        owner.labels.clear();
        owner.ends.clear();
        owner.shortLabels.clear();
        player->setArtSource([&](bool, bool, int action, int order) -> std::shared_ptr<com::BmdClip> {
            if (action != ActionID::ATTACK) return nullptr;
            return com::BmdClip::create(platform::SymbolTable::current().createMovieClip(c.symbol), false,
                                        std::string("test|") + c.symbol, std::nullopt, 30, order);
        });
        player->playAction(true, ActionID::ATTACK, false, c.combo);
        ASSERT_TRUE(player->actionBmd()) << c.symbol;
        EXPECT_FALSE(player->actionMc());
        EXPECT_EQ(player->actionMcFrameCount(), player->actionBmd()->totalFrames());
        EXPECT_EQ(owner.shortLabels, c.shortLabels) << c.symbol;
        loop.advance(33 * 12);
        EXPECT_EQ(owner.labels.size(), c.labels) << c.symbol;
        if (c.labels) {
            EXPECT_TRUE(owner.labels.back().last);
        }
        ASSERT_EQ(owner.ends.size(), 1u);
        EXPECT_EQ(owner.ends[0], std::make_pair(ActionID::ATTACK, true));
        EXPECT_FALSE(player->actionBmd());  // dropped at its end
        player->playAction(true, ActionID::STAND);
        EXPECT_TRUE(player->actionMc());  // the art has no stand clip: the player's own
        EXPECT_FALSE(player->actionBmd());
        com::BmdCache::releaseBmdClipCache(std::string("test|") + c.symbol);
    }
}

// A bitmap clip of a fighter facing left shows its body mirrored but draws its
// frame's caption so that it reads the right way (a red square first), as a
// timeline clip's caption does. Captions name the art: debug mode only.
TEST_F(PlayerTest, ABitmapClipFacingLeftReadsItsCaptionTheRightWay) {
    client::Const::isDebug = true;
    auto stage = platform::Stage::create(300, 200);
    stage->setColor(0x000000);
    stage->addChild(player);
    player->setPosition(200, 100);
    player->setArtSource([](bool, bool, int action, int order) -> std::shared_ptr<com::BmdClip> {
        if (action != ActionID::STAND) return nullptr;
        return com::BmdClip::create(platform::SymbolTable::current().createMovieClip("cap_4"), false, "test|cap_4",
                                    std::nullopt, 30, order);
    });
    auto red = [](std::uint32_t p) { return (p >> 16 & 0xFF) > 150 && (p >> 8 & 0xFF) < 80; };
    auto green = [](std::uint32_t p) { return (p >> 8 & 0xFF) > 150 && (p >> 16 & 0xFF) < 80; };
    auto yellow = [](std::uint32_t p) { return (p >> 16 & 0xFF) > 150 && (p >> 8 & 0xFF) > 150; };
    struct Case {
        bool mirrored;
        int markX, captionLeftX, captionRightX;  // the stage's x of the mark and the caption's two ends
    } cases[] = {{false, 205, 202, 258}, {true, 195, 142, 198}};
    for (const Case& c : cases) {
        player->setFacing(c.mirrored);
        player->playAction(true, ActionID::STAND);
        ASSERT_TRUE(player->actionBmd());
        loop.advance(40);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        EXPECT_TRUE(yellow(renderer.pixel(c.markX, 102))) << "the body follows the facing " << c.mirrored;
        EXPECT_TRUE(red(renderer.pixel(c.captionLeftX, 155))) << "the caption begins with red " << c.mirrored;
        EXPECT_TRUE(green(renderer.pixel(c.captionRightX, 155))) << "and ends with green " << c.mirrored;
    }
    // Turning round redraws the shown frame at once.
    player->setFacing(false);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    EXPECT_TRUE(red(renderer.pixel(202, 155)));
    // Without debug mode the same frame shows the body and no caption.
    client::Const::isDebug = false;
    player->setFacing(true);
    platform::StageRenderer plain(*stage);
    plain.render();
    EXPECT_TRUE(yellow(plain.pixel(195, 102)));
    EXPECT_FALSE(red(plain.pixel(142, 155)) || green(plain.pixel(198, 155))) << "no caption without debug mode";
    stage->removeChild(*player);
    com::BmdCache::releaseBmdClipCache("test|cap_4");
}
