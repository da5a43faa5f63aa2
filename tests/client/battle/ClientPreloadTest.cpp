// The running client's outbox: the preload (the battle art package loads the
// sample battle's placeholder art from the packaged resource folder and the
// scene gets real clips with the frame labels the engine waits for), the
// shared flags the battle kinds write and the skip refusal's warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/GameLogic/battle/BattleArtPlan.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/basic/Module.h"
#include "client/battle/BattleResourcePackage.h"
#include "client/battle/ClientBattleOutbox.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle;

namespace {

// Turns a sample battle's JSON into record bytes and reads them back, so the test works on start
// info that went through the real reader. Returns null when the record can't be read, which the
// caller must check; otherwise it takes the first entry.
std::shared_ptr<proto::BattleStartInfo> sampleStart(const std::string& name) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/devserver/battles" / name);
    std::stringstream text;
    text << in.rdbuf();
    platform::ByteArray bytes = battlerecord::buildRecord(platform::JsonValue::parse(text.str()));
    proto::ReadContext ctx;
    // Picks the lower bound in place of a random number, so repeated runs read the same battle.
    ctx.random = [](int lo, int) { return lo; };
    auto read = proto::readBattleRecord(bytes, ctx);
    return read.ok() ? read.entries.at(0)->startInfo : nullptr;
}

// Compares whole label names, so "A(1" with its open bracket must match exactly as written.
bool hasLabel(const com::BmdClip& clip, const std::string& label) {
    for (const auto& [name, frame] : clip.currentLabels())
        if (name == label) return true;
    return false;
}

}  // namespace

TEST(ClientPreload, SampleBattleArtLoadsFromTheResourceFolder) {
    // Time moves only through loop.advance, and the scope makes this loop the current one while
    // the test runs.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    com::LoadURL::setPackageDirectory(VELMORA_RESOURCE_DIR);
    com::LoadURL::setDeviceType(3);  // packaged files only
    {
        // The inner block destroys the outbox before the load manager and the main cache are reset
        // below.
        ClientBattleOutbox outbox{loop.services()};
        auto start = sampleStart("campaign_won.json");
        ASSERT_TRUE(start);
        int done = 0, failed = 0;
        outbox.preloadArt(
            start, false, [&] { ++done; }, [&] { ++failed; });
        // Gives the preload up to 400 steps of 10, 4000 in clock time, and stops early as soon as
        // either callback has run.
        for (int i = 0; i < 400 && done + failed == 0; ++i) loop.advance(10);
        // An assertion, because the look-ups below need a finished preload.
        ASSERT_EQ(done, 1);
        EXPECT_EQ(failed, 0);
        BattleResourcePackage* art = outbox.artPackage();
        ASSERT_TRUE(art);

        const int appr = start->allFighterList.at(0)->appr;
        // The second argument selects pet art: false here for the fighter, true below for a
        // fighter's pet.
        auto attack = art->getCreaturActionMc(true, false, appr, ActionID::ATTACK);
        ASSERT_TRUE(attack) << "creature " << appr;
        EXPECT_TRUE(hasLabel(*attack, "A(1"));
        for (const auto& f : start->allFighterList) {
            EXPECT_TRUE(art->getCreaturActionMc(true, false, f->appr, ActionID::STAND)) << f->appr;
            if (f->hasPet) {
                EXPECT_TRUE(art->getCreaturActionMc(true, true, f->petAppr, ActionID::SKILL_1)) << f->petAppr;
            }
            // Wider than one pixel, so an empty 1x1 picture would not pass.
            EXPECT_GT(art->getSkillNameAndHeadPng(f->appr)->width(), 1) << f->appr;
        }
        auto fog = art->getEffectMc(true, "fog");
        ASSERT_TRUE(fog);
        EXPECT_TRUE(hasLabel(*fog, "OK"));
        EXPECT_TRUE(hasLabel(*fog, "UP"));
        auto hit = art->getSkillBmdClip(true, BattleResourceKeys::INJURE_SKILL_ID, false);
        EXPECT_TRUE(hit);
        // The sign of an id tells what it is: positive ids are looked up as skills, negative ones
        // as buffs, and 0 is passed over.
        for (int id : start->effectList) {
            if (id > 0) {
                EXPECT_TRUE(art->getSkillBmdClip(true, id)) << id;
            } else if (id < 0) {
                EXPECT_TRUE(art->getBuffEffectMc(true, id)) << id;
            }
        }
        auto bg = art->getBackgroundBmp(start->bgID);
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->bitmapData()->width(), 1136);

        // The battle's end releases the creature clips' frame caches.
        outbox.endArtUse();
        // The two checks mark the limit of endArtUse: the attack clip's cache is gone, while the
        // fog's cache stays.
        EXPECT_FALSE(com::BmdCache::hasBmdClipCache(BattleResourceKeys::creatureClipCache(appr, ActionID::ATTACK)));
        EXPECT_TRUE(com::BmdCache::hasBmdClipCache(std::string(BattleResourceKeys::FOG_EFFECT_KEY)));
        // The skill caches are released by hand under three keys per id, ending in a, h and f. The
        // injure skill is added because it was looked up above separately from the effect list.
        std::vector<int> skills = start->effectList;
        skills.push_back(BattleResourceKeys::INJURE_SKILL_ID);
        for (int id : skills)
            for (const char* c : {"a", "h", "f"}) com::BmdCache::releaseBmdClipCache(BattleResourceKeys::skill(id) + c);
    }
    // Clip and load caches are static, so whatever is left here would be visible to later tests in
    // the same process.
    com::BmdCache::releaseBmdClipCache(std::string(BattleResourceKeys::FOG_EFFECT_KEY));
    com::LoadManager::reset();
    com::LoadCache::releaseCache(com::LoadCache::MAINCACHE);
}

namespace {

// Listens on the facade for the warning box's notification and keeps a short text of each one
// received, so the test needs no real message box.
class WarningWatcher : public platform::Mediator {
public:
    WarningWatcher() : platform::Mediator("WarningWatcher") {}
    std::vector<std::string> listNotificationInterests() const override {
        return {std::string(utils::ModuleDefined::MessageBoxWarnOpen)};
    }
    void handleNotification(platform::Notification& n) override {
        // Two checks before the record is used: the body may be of another type, giving a null
        // pointer, or it may hold an empty record pointer.
        if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r)
            seen.push_back(std::to_string((*r)->value<int>("id", 0)) +
                           ((*r)->value<bool>("tiaoguoClicked", false) ? " skip" : ""));
    }
    std::vector<std::string> seen;
};

}  // namespace

// Checks the real outbox against a real shared data proxy and a listening mediator. The facade,
// the proxy and the mediator are all in place before the outbox is used.
TEST(ClientOutbox, SharedFlagsOfTheKindsAndTheSkipRefusal) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    auto facade = platform::Facade::getInstance("ClientOutboxTest");
    utils::Module::setFacade(facade);
    auto store = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    ASSERT_TRUE(utils::Module::RegisterProxy(store));
    auto watcher = std::make_shared<WarningWatcher>();
    facade->registerMediator(watcher);
    {
        ClientBattleOutbox outbox{loop.services()};
        outbox.setHaveEff(true);
        outbox.setOpenGuildType("report");
        EXPECT_TRUE(store->isHaveEff);
        EXPECT_EQ(store->openGuildType, "report");
        // Writes false after true, so the check can't pass on the proxy's initial value.
        outbox.setHaveEff(false);
        EXPECT_FALSE(store->isHaveEff);
        outbox.openSkipWarning(2304);
        // Read without advancing the loop, so the warning has to arrive within the openSkipWarning
        // call itself.
        EXPECT_EQ(watcher->seen, std::vector<std::string>{"2304 skip"});
    }
    // Takes the setup apart in reverse order: mediator, proxy, the module's facade, then the core
    // itself.
    facade->removeMediator("WarningWatcher");
    utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ClientOutboxTest");
}
