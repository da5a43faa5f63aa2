// The battle art package on the real loader with scripted transfers: what it
// asks for, what it evicts, the frame caches it builds, the clips it hands out
// and what a battle's end releases.
#include "client/battle/BattleResourcePackage.h"

#include <gtest/gtest.h>

#include "client/GameLogic/battle/BattleArtPlan.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/GameLogic/battle/BattleRig.h"
#include "tests/client/com/load/ScriptedTransport.h"
#include "tests/client/com/load/TestArt.h"

using namespace battle;
using K = BattleResourceKeys;

namespace {

std::shared_ptr<proto::BattleStartInfo> startOf(const std::string& json) {
    platform::JsonValue battle{
        {"events",
         {platform::JsonValue::parse(json), platform::JsonValue::parse(R"({"change": {"red": 1, "blue": 2}})")}}};
    return battle::testing::readBattle(battle).at(0)->startInfo;
}

// A clip symbol of `frames` frames with optional labels.
std::string clip(const std::string& name, int frames, const std::string& labels = "{}") {
    return R"({"name":")" + name + R"(","kind":"clip","frameCount":)" + std::to_string(frames) + R"(,"labels":)" +
           labels + R"(,"children":[{"shape":[{"type":"rect","x":0,"y":0,"width":8,"height":8,"fill":"#FF0000"}]}]})";
}

std::string movieBody(const std::vector<std::string>& clips) {
    std::string symbols = "[";
    for (std::size_t i = 0; i < clips.size(); ++i) symbols += (i ? "," : "") + clips[i];
    symbols += "]";
    const auto bytes = test_art::movie(symbols);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length());
}

std::string pngBody() {
    const auto bytes = test_art::png(4, 2, 0x336699FF);
    return std::string(bytes.begin(), bytes.end());
}

class BattleResourcePackageTest : public ::testing::Test {
protected:
    void TearDown() override {
        package.reset();
        com::LoadManager::reset();
        com::LoadCache::releaseCache(com::LoadCache::MAINCACHE);
        com::LoadCache::releaseCache("TowerModule");
        for (const auto& name : {std::string(K::FOG_EFFECT_KEY), K::skill(5) + "a", K::skill(5) + "h",
                                 K::skill(5) + "f", K::skill(1000) + "a", K::skill(1000) + "h"})
            com::BmdCache::releaseBmdClipCache(name);
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_load::ScriptedTransport transport;
    std::unique_ptr<BattleResourcePackage> package;
    std::vector<std::string> events;
    int pictures = 0;
    std::size_t answered = 0;  // transfers answered so far

    void make(const std::shared_ptr<proto::BattleStartInfo>& start) {
        package = std::make_unique<BattleResourcePackage>(start);
        package->showLoadingPicture = [this] { ++pictures; };
        package->addEventListener(BattleResourcePackage::PRELOAD_COMPLETE,
                                  [this](platform::Event&) { events.push_back("complete"); });
        package->addEventListener(BattleResourcePackage::PRELOAD_FAIL,
                                  [this](platform::Event&) { events.push_back("fail"); });
    }
    // Runs one battle's preload on the package (made on first use).
    void preload(const std::shared_ptr<proto::BattleStartInfo>& start, bool picture = true) {
        if (!package)
            make(start);
        else
            package->setBattleStartInfo(start);
        package->addFighterRes();
        package->startLoad(picture);
    }
    // Answers every transfer in order: movies by `movies`, pictures with a PNG,
    // anything absent from `movies` with bytes that do not decode (given up).
    void answerAll(const std::map<std::string, std::string>& movies) {
        for (; answered < transport.transfers.size(); ++answered) {
            auto t = transport.transfers[answered];
            if (t->cancelled) continue;
            std::string body = "not art";
            if (auto it = movies.find(t->path); it != movies.end())
                body = it->second;
            else if (t->path.ends_with(".png") || t->path.ends_with(".jpg"))
                body = pngBody();
            transport.complete(t->path, body);
            loop.advance(1);  // decoding finishes on a later turn
        }
    }
    std::vector<std::string> started() const {
        std::vector<std::string> out;
        for (const auto& t : transport.transfers) out.push_back(t->path);
        return out;
    }
};

const char* kTwoFighters = R"({"start": {"effects": [5, -28, 0, 5], "bg": 3,
    "red": [{"id": 1, "appr": 7, "hp": 1, "pet": {"id": 1, "appr": 7}}], "blue": [{"id": 2, "appr": 8, "hp": 1}]}})";

}  // namespace

TEST_F(BattleResourcePackageTest, LoadsOneFileAtATimeInOrderAndBuildsEffectCachesOnArrival) {
    make(startOf(kTwoFighters));
    package->addFighterRes();
    EXPECT_EQ(
        package->loadPackage()->loadUrls(),
        (std::vector<std::string>{
            "resource/ui/dialog/fightui/background/3.jpg", "resource/skill/5/5.vmv", "resource/effects/buff/-28/28.vmv",
            "resource/skill/1000/1000.vmv", "resource/effects/others/fog/fog.vmv", "resource/creature/7/fight.vmv",
            "resource/creature/7/99006.png", "resource/creature/8/fight.vmv", "resource/creature/8/99006.png"}));
    package->startLoad(true);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(started(), (std::vector<std::string>{"resource/ui/dialog/fightui/background/3.jpg"}));  // one connection
    answerAll({{"resource/skill/5/5.vmv", movieBody({clip("a", 4), clip("h", 3)})},
               {"resource/effects/buff/-28/28.vmv", movieBody({clip("eff", 2), clip("h", 2)})},
               {"resource/effects/others/fog/fog.vmv", movieBody({clip("action", 5, R"({"OK":2,"UP":4})")})},
               {"resource/creature/7/fight.vmv", movieBody({clip("d04", 6), clip("d13", 8, R"({"A(1":5})")})}});
    EXPECT_EQ(started().size(), 9u);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    // The skill's clips and the fog were captured as they arrived.
    EXPECT_TRUE(com::BmdCache::hasBmdClipCache(K::skill(5) + "a"));
    EXPECT_TRUE(com::BmdCache::hasBmdClipCache(K::skill(5) + "h"));
    EXPECT_FALSE(com::BmdCache::hasBmdClipCache(K::skill(5) + "f"));  // the movie has none
    EXPECT_TRUE(com::BmdCache::hasBmdClipCache(std::string(K::FOG_EFFECT_KEY)));

    auto attack = package->getCreaturActionMc(true, false, 7, 13);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->totalFrames(), 8);
    EXPECT_EQ(attack->scaleX(), 1.5);
    EXPECT_FALSE(attack->isPlaying());
    EXPECT_EQ(attack->uniqueName(), "BattleResPackage_creatureAction|7|13");
    auto back = package->getCreaturActionMc(false, true, 7, 4, com::BmdType::PLAY_RECYCLE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->totalFrames(), 12);                             // forward then backward
    EXPECT_FALSE(package->getCreaturActionMc(true, false, 7, 51));  // no clip d51
    EXPECT_FALSE(package->getCreaturActionMc(true, false, 8, 4));   // movie given up

    struct Case {
        std::shared_ptr<com::BmdClip> clip;
        const char* name;
        int frames, fps;
    };
    const Case cases[] = {
        {package->getSkillBmdClip(true, 5), "skill5_a", 4, 30},
        {package->getSkillBmdClip(true, 5, false), "skill5_h", 3, 30},
        {package->getBuffEffectMc(true, -28), "BattleResPackage_buffEffect|-28eff", 2, 15},
        {package->getBuffEffectMc(false, -28, false), "BattleResPackage_buffEffect|-28h", 2, 15},
        {package->getEffectMc(true, "fog"), "BattleResPackage_effect|fogaction", 5, 15},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.clip) << c.name;
        EXPECT_EQ(c.clip->uniqueName(), c.name);
        EXPECT_EQ(c.clip->totalFrames(), c.frames) << c.name;
        EXPECT_EQ(c.clip->frameRate(), c.fps) << c.name;
    }
    EXPECT_FALSE(package->getSkillBmdClip(true, 5, true, 0));       // no "f"
    EXPECT_FALSE(package->getBuffEffectMc(true, -28, true, true));  // no "a"
    EXPECT_FALSE(package->getBuffEffectMc(true, 28));               // positive ids load nothing
    EXPECT_FALSE(package->getEffectMc(true, "smoke"));
    EXPECT_FALSE(package->getSkillBmdClip(true, 1000));  // given up

    auto bg = package->getBackgroundBmp(3);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->bitmapData()->width(), 4);
    EXPECT_NE(bg->bitmapData(), package->getBackgroundBmp(3)->bitmapData());  // a copy each time
    EXPECT_FALSE(package->getBackgroundBmp(4));
    EXPECT_EQ(package->getSkillNameAndHeadPng(7)->width(), 4);
    EXPECT_EQ(package->getSkillNameAndHeadPng(99)->width(), 1);  // blank

    // Handing a name out twice remembers it once; the battle's end releases
    // every handed-out cache but the fog's.
    package->getSkillBmdClip(true, 5);
    EXPECT_EQ(std::count(package->bmdKeyArr().begin(), package->bmdKeyArr().end(), "skill5_a"), 1);
    package->destroy();
    EXPECT_TRUE(package->bmdKeyArr().empty());
    EXPECT_TRUE(package->requestedResList().empty());
    EXPECT_FALSE(com::BmdCache::hasBmdClipCache(K::skill(5) + "a"));
    EXPECT_FALSE(com::BmdCache::hasBmdClipCache(K::creatureClipCache(7, 13)));
    EXPECT_TRUE(com::BmdCache::hasBmdClipCache(std::string(K::FOG_EFFECT_KEY)));
    EXPECT_EQ(attack->totalFrames(), 8);  // a clip still shown keeps its frames
    // A later lookup captures the clip again from the movie.
    ASSERT_TRUE(package->getSkillBmdClip(true, 5));
    EXPECT_TRUE(com::BmdCache::hasBmdClipCache(K::skill(5) + "a"));
}

TEST_F(BattleResourcePackageTest, ArtInTheCacheCompletesInsideStartWithoutThePicture) {
    auto start = startOf(kTwoFighters);
    preload(start);
    answerAll({});
    package->destroy();
    events.clear();
    pictures = 0;
    const auto before = transport.transfers.size();
    // The same battle again: the given-up creature movie and skill 1000 stay
    // missing; only the fog is asked for again.
    preload(start);
    EXPECT_EQ(package->requestedResList(), (std::vector<std::string>{K::fog()}));
    answerAll({{"resource/effects/others/fog/fog.vmv", movieBody({clip("action", 3)})}});
    EXPECT_EQ(transport.transfers.size(), before + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    ASSERT_TRUE(package->getEffectMc(true, "fog"));
    package->destroy();
    events.clear();
    pictures = 0;
    preload(start);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));  // before startLoad returned
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(transport.transfers.size(), before + 1);
}

TEST_F(BattleResourcePackageTest, FogGivenUpIsNoClipAndIsAskedForAgainNextBattle) {
    auto start = startOf(
        R"({"start": {"bg": 1, "red": [{"id": 1, "appr": 7, "hp": 1}], "blue": [{"id": 2, "appr": 7, "hp": 1}]}})");
    preload(start, false);
    EXPECT_EQ(pictures, 0);
    answerAll({});  // every file given up
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(package->getEffectMc(true, "fog"));
    package->destroy();
    preload(start, false);
    EXPECT_EQ(package->requestedResList(), (std::vector<std::string>{K::fog()}));
    EXPECT_EQ(transport.of("resource/effects/others/fog/fog.vmv").size(), 2u);
}

TEST_F(BattleResourcePackageTest, EvictsWhatTheNextBattleDoesNotNeedButNotWhatAKeptScreenHolds) {
    // The tower screen keeps its own package with appearance 9's fight movie.
    auto towerCache = com::LoadCache::mainCache();
    auto tower = com::LoadPackage::create("TowerClimb", true, towerCache, 1);
    com::LoadOptions creature;
    creature.key = K::creature(9);
    tower->add("resource/creature/9/fight.vmv", creature);
    com::LoadOptions other;
    other.key = K::creature(6);
    tower->add("resource/creature/6/fight.vmv", other);
    tower->start(1);
    transport.complete("resource/creature/9/fight.vmv", movieBody({clip("d04", 2)}));
    loop.advance(1);
    transport.complete("resource/creature/6/fight.vmv", movieBody({clip("d04", 2)}));
    loop.advance(1);

    auto first = startOf(
        R"({"start": {"bg": 3, "red": [{"id": 1, "appr": 7, "hp": 1}], "blue": [{"id": 2, "appr": 9, "hp": 1}]}})");
    preload(first);
    // Appearance 9 comes from the tower's load, not asked for again.
    EXPECT_EQ(transport.of("resource/creature/9/fight.vmv").size(), 1u);
    answerAll({{"resource/creature/7/fight.vmv", movieBody({clip("d04", 2)})}});
    EXPECT_TRUE(package->getCreaturActionMc(false, false, 9, 4));
    package->destroy();

    // The tower screen closes its package without unloading: the movie of
    // appearance 6 stays in the main cache with nobody holding it.
    tower->removeUrls(K::creature(6));

    auto second = startOf(
        R"({"start": {"bg": 4, "red": [{"id": 1, "appr": 8, "hp": 1}], "blue": [{"id": 2, "appr": 8, "hp": 1}]}})");
    preload(second);
    EXPECT_FALSE(com::LoadCache::getItemInAllCaches(K::background(3)));
    EXPECT_FALSE(com::LoadCache::getItemInAllCaches(K::creature(7)));
    EXPECT_FALSE(com::LoadCache::getItemInAllCaches(K::head(7)));
    EXPECT_FALSE(com::LoadCache::getItemInAllCaches(K::creature(6)));
    // The tower still shows appearance 9.
    ASSERT_TRUE(com::LoadCache::getItemInAllCaches(K::creature(9)));
    EXPECT_TRUE(com::LoadCache::getItemInAllCaches(K::creature(9))->picker());
    answerAll({});

    // A third battle with appearance 7 again asks for it again.
    package->destroy();
    const auto before = transport.of("resource/creature/7/fight.vmv").size();
    preload(first);
    answerAll({});
    EXPECT_EQ(transport.of("resource/creature/7/fight.vmv").size(), before + 1);
    tower->release();
}

TEST_F(BattleResourcePackageTest, AFileThatMayNotBeGivenUpFailsThePreload) {
    make(startOf(kTwoFighters));
    package->addResource("resource/ui/dialog/fightui/extra.png", "extra", "extra");
    package->startLoad(true);
    for (int i = 0; i < 4; ++i) {
        transport.fail("resource/ui/dialog/fightui/extra.png");
        loop.advance(5000);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
}
