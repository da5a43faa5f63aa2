// The battle views draw what the battle art package preloaded: the background
// picture, the fighters' action clips from their fight movies and the fog of
// the changes, the skills' cast, hit and extra clips and the buffs' effects
// come from the package's look-ups; the battle still plays to its result.
// Screenshots <build>/screenshots/battle_preloaded_art.png and
// battle_preloaded_effects.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/GameLogic/battle/BattleArtPlan.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/battle/ClientBattleOutbox.h"
#include "client/battle/view/BattleViewPresentation.h"
#include "client/battle/view/Fighter.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/battle/view/FighterBuffEffectPlayer.h"
#include "client/battle/view/FighterSkillPlayer.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"
#include "tests/client/battle/view/BattleViewRig.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle;

namespace {

// Gives the sample battle as record bytes; the test reads them itself because it needs all the
// entries for the host as well as the start info.
platform::ByteArray sampleRecord(const std::string& name) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/devserver/battles" / name);
    std::stringstream text;
    text << in.rdbuf();
    return battlerecord::buildRecord(platform::JsonValue::parse(text.str()));
}

// The flow as the scene sees it, with the package as the battle's art.
class ArtHost : public battle::testing::FakeHost {
public:
    // Not owned: it points into the outbox, which must outlive the scene that draws from it.
    IBattleArtSource* art = nullptr;
    IBattleArtSource* artSource() override { return art; }
};

}  // namespace

// Plays one sample battle from preload to result on a hand-driven clock and checks on the way that
// what the views show comes from the package. The stages follow the battle's own order, since the
// clock can't go back: background, fog, fighters, effects, result.
TEST(PreloadedArtView, TheViewsDrawThePackagesClips) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    // Runs on the same loop, so tweens advance with the manual clock too.
    platform::TweenManager tweens{loop};
    com::LoadURL::setPackageDirectory(VELMORA_RESOURCE_DIR);
    com::LoadURL::setDeviceType(3);  // packaged files only
    // Kept until the end, where the same handle is needed to unload the symbols.
    auto battleArt = battle::testing::loadBattleArt();
    ASSERT_TRUE(battleArt) << "battle art not built";
    {
        auto stage = platform::Stage::create(1136, 640);
        stage->setColor(0x000000);
        // Ticks the stage on the loop's frames, so advancing the clock also moves the display list
        // on.
        loop.addFrameListener([&] { stage->tick(); });
        ClientBattleOutbox outbox{loop.services()};
        proto::ReadContext ctx;
        // Always the lower bound, so the battle is the same on each run.
        ctx.random = [](int lo, int) { return lo; };
        platform::ByteArray bytes = sampleRecord("campaign_won.json");
        auto read = proto::readBattleRecord(bytes, ctx);
        ASSERT_TRUE(read.ok());
        const auto start = read.entries.at(0)->startInfo;
        int done = 0;
        outbox.preloadArt(
            start, false, [&] { ++done; }, [] {});
        // The failure callback is empty, so a failed preload shows up as done still being 0 once
        // the 400 steps are used up.
        for (int i = 0; i < 400 && done == 0; ++i) loop.advance(10);
        ASSERT_EQ(done, 1);

        ArtHost host;
        // The host gets its art and entries before the scene is built and set up, because the
        // scene draws on them through the host.
        host.art = outbox.artPackage();
        host.entries = read.entries;
        host.cursor = 0;
        BattleViewPresentation presentation;
        EffectTables tables;
        bool fast = false;
        // Held by pointer so that it can be destroyed before the outbox gives up the art.
        auto scene = std::make_unique<BattleScene>(loop, presentation, host, tables, fast);
        scene->layers().setup(stage, 1136);
        scene->setup({host.entries.at(0)});
        // Lets work that is already due run without moving the clock.
        loop.advance(0);

        // The background is the package's picture.
        auto bg = std::dynamic_pointer_cast<platform::Bitmap>(scene->layers().bgLayer()->getChildByName("background"));
        // The cast gives null when there is no child named "background" or it is not a bitmap.
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->bitmapData()->width(), 1136);

        // The fog of the first change is the package's fog clip.
        auto& info = *scene->layers().infoLayer();
        // Stays true once set, so it doesn't matter whether the fog is still on stage when the
        // wait ends.
        bool fogSeen = false;
        loop.runUntil(
            [&] {
                fogSeen =
                    fogSeen || std::dynamic_pointer_cast<com::BmdClip>(info.getChildByName("__Battle_fog")) != nullptr;
                return fogSeen;
            },
            20000);
        EXPECT_TRUE(fogSeen);

        // Both fighters play their fight movies' clips.
        auto* red = dynamic_cast<Fighter*>(scene->fighters()->redFighter());
        auto* blue = dynamic_cast<Fighter*>(scene->fighters()->blueFighter());
        // Stops here if either side is not the drawn Fighter, as the pointers are used unchecked
        // from now on.
        ASSERT_TRUE(red && blue);
        ASSERT_TRUE(loop.runUntil([&] { return red->actionPlayer()->actionBmd() != nullptr; }, 20000));
        EXPECT_FALSE(red->actionPlayer()->usesPlaceholder());
        // The clip has to hang in the player's own display tree; being loaded is not enough.
        EXPECT_EQ(red->actionPlayer()->actionBmd()->parent(), red->actionPlayer());
        EXPECT_EQ(red->actionPlayer()->actionBmd()->scaleX(), com::BmdType::CREATURE_SCALE);
        ASSERT_TRUE(loop.runUntil([&] { return blue->actionPlayer()->actionBmd() != nullptr; }, 20000));
        loop.advance(100);
        // The clip shows its frame's picture: the appearance's fighter, standing
        // on its feet at x 0.
        const auto& shownBody = red->actionPlayer()->actionBmd()->bmp();
        ASSERT_TRUE(shownBody && shownBody->bitmapData());
        const double bodyWidth = shownBody->bitmapData()->width();
        EXPECT_GT(bodyWidth, 30);
        EXPECT_LT(bodyWidth, 200);
        // Left edge below 0 and right edge above it: a body 80 wide at x -40 reaches from -40 to
        // 40 and so stands over the origin.
        EXPECT_LT(shownBody->x(), 0);
        EXPECT_GT(shownBody->x() + bodyWidth, 0);
        loop.advance(1000);
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        // Bound to the stage and used again for the second picture further down.
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / "battle_preloaded_art.png").string());

        // Skill effects and buff effects play the skills' and buffs' movies.
        auto isBmd = [](const std::shared_ptr<platform::DisplayObject>& o) {
            // A null object also gives false, so callers can pass a look-up's result directly.
            return std::dynamic_pointer_cast<com::BmdClip>(o) != nullptr;
        };
        // The two are noted independently, so the skill effect and the buff effect need not be on
        // stage at the same moment.
        bool skillSeen = false, buffSeen = false;
        ASSERT_TRUE(loop.runUntil(
            [&] {
                for (IBattleFighter* f : {scene->fighters()->redFighter(), scene->fighters()->blueFighter()}) {
                    auto* view = dynamic_cast<Fighter*>(f);
                    if (!view) continue;
                    for (FighterSkillPlayer* sp :
                         {&view->skillPlayer(), &view->skillPlayer2(), &view->skillPlayer3()}) {
                        const auto& clip = sp->actionMc();
                        // Skips players until a package clip is attached to one of them. The type
                        // test stands before the parent test, so a null view is never followed.
                        // Once a skill was seen, the size checks below are not repeated.
                        if (skillSeen || !clip || !isBmd(clip->view()) || clip->view()->parent() != sp) continue;
                        // The static cast relies on the isBmd test just above.
                        const auto& shown = std::static_pointer_cast<com::BmdClip>(clip->view())->bmp();
                        // A clip may have no picture yet; a later poll then tries again.
                        if (!shown || !shown->bitmapData()) continue;
                        EXPECT_GT(shown->bitmapData()->width(), 60) << "the skill movie's effect";
                        EXPECT_LT(shown->bitmapData()->width(), 300) << "about its target's size";
                        skillSeen = true;
                    }
                    for (const auto& [type, id] : view->buffEffects()) {
                        auto o = view->buffPlayer().objectOf(type);
                        if (!o) continue;
                        auto* box = o->asContainer();
                        // A buff's object is either the clip itself or a container with the clip
                        // under the name "eff"; both count.
                        buffSeen = buffSeen || isBmd(o) || (box && isBmd(box->getChildByName("eff")));
                    }
                }
                return skillSeen && buffSeen;
            },
            180000));
        // Drawn right after the wait, so the picture shows the moment at which the second of the
        // two effects was first seen.
        renderer.render();
        renderer.writePng((dir / "battle_preloaded_effects.png").string());

        // The attack labels of the fight movie drive the hits: the battle ends.
        ASSERT_TRUE(loop.runUntil([&] { return !host.results.empty(); }, 180000));
        // Compares the whole list, so the battle must report its result once, and as won.
        EXPECT_EQ(host.results, std::vector<bool>{true});
        // The views hold clips from the package, so the scene is cleared and destroyed before the
        // outbox ends the art's use.
        scene->clear();
        scene.reset();
        outbox.endArtUse();
        // Skill clips are cached per id under three key endings and are released by hand here,
        // with the injure skill added to the battle's own list.
        std::vector<int> skills = start->effectList;
        skills.push_back(BattleResourceKeys::INJURE_SKILL_ID);
        for (int id : skills)
            for (const char* c : {"a", "h", "f"}) com::BmdCache::releaseBmdClipCache(BattleResourceKeys::skill(id) + c);
    }
    // Comes after the block, when the scene, the stage and the outbox that used the art are gone.
    platform::SymbolTable::current().unload(*battleArt);
    com::BmdCache::releaseBmdClipCache(std::string(com::BmdClip::FOG_EFFECT_KEY));
    // The loader and its main cache are static, so they are emptied for the tests that follow.
    com::LoadManager::reset();
    com::LoadCache::releaseCache(com::LoadCache::MAINCACHE);
}
