// The start-up's service wiring: every library hook is installed while the
// wiring lives (and by ClientStart, with what the features make for the run),
// each routes to its service, and all are emptied again afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "client/Const.h"
#include "client/DeviceServices.h"
#include "client/FightResult/FightResultServices.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/layers/LayerServices.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/debug/DebugUi.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/BasicView.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/basic/ViewButtonServices.h"
#include "client/battle/BattleDebugPanel.h"
#include "client/battle/BattleFeature.h"
#include "client/battle/BattleProgress.h"
#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/boot/ClientStart.h"
#include "client/boot/ServiceWiring.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ConfigServices.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundSources.h"
#include "client/com/utils/Record.h"
#include "client/mainStory/MainStoryProxy.h"
#include "client/mainStory/StoryProgress.h"
#include "client/messageBox/Marquee.h"
#include "client/messageBox/MessageBoxFeature.h"
#include "client/messageBox/view/BullitenBar.h"
#include "client/normalRaid/CampaignStages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/CardRecommendationPort.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/ChangeNamePort.h"
#include "client/ports/ItemScreensPort.h"
#include "client/ports/MarqueePort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/run/ClientRun.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/tip/TipServices.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/loading/LoadingServices.h"
#include "client/zek/components/NormalButton.h"
#include "client/zek/components/TouchButton.h"
#include "platform/device/Device.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/media/Sound.h"
#include "platform/movie/MovieClip.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/settings/Settings.h"
#include "platform/xml/Xml.h"

namespace FightResult {
const basic::FeatureModule& feature();  // the result screen's descriptor
}

namespace {

// Records the voices and the music the client asks of the device.
class FakeAudio : public platform::AudioBackend {
public:
    struct Log {
        std::set<VoiceId> live;
        std::string music;
    };
    explicit FakeAudio(Log& log) : log_(log) {}
    const char* name() const override { return "fake"; }
    SampleId load(std::span<const std::uint8_t>) override { return ++next_; }
    void unload(SampleId) override {}
    double lengthMs(SampleId) const override { return 100; }
    VoiceId play(SampleId, double, int, double) override { return *log_.live.insert(++next_).first; }
    void stop(VoiceId v) override { log_.live.erase(v); }
    void setVolume(VoiceId, double) override {}
    void collectFinished(std::vector<VoiceId>&) override {}
    void playMusic(const std::string& path, int, double) override { log_.music = path; }
    void stopMusic() override { log_.music.clear(); }
    void setMusicVolume(double) override {}
    bool musicPlaying() const override { return !log_.music.empty(); }

private:
    Log& log_;
    std::uint64_t next_ = 0;
};

// Whether each service is provided, by name.
struct Provided {
    const char* name;
    std::function<bool()> provided;
};
template <class T>
Provided service() {
    return {T::SERVICE_NAME.data(), [] { return platform::Services::current().has<T>(); }};
}
template <class P>
Provided port() {
    return {P::PORT_NAME.data(), [] { return platform::Ports::current().has<P>(); }};
}
std::vector<Provided> services() {
    return {
        service<GameLogic::IconServices>(),   service<GameLogic::WebPageServices>(),
        service<GameLogic::VigourServices>(), service<GameLogic::LayerServices>(),
        service<com::SoundSources>(),         service<utils::LoadingServices>(),
        service<basic::ViewButtonServices>(), service<com::ConfigServices>(),
        service<client::DeviceServices>(),    port<client::PlayerPort>(),
        port<client::ItemScreensPort>(),      port<client::SoundPort>(),
    };
}

// The ports and services the feature modules provide when the client starts
// (the campaign store is the campaign screen's, the step runner the tutorial's,
// the battle flow the battle's).
std::vector<Provided> featurePorts() {
    return {port<client::StoryPort>(),
            port<client::TutorialPort>(),
            port<client::CampaignPort>(),
            port<client::CardRevealPort>(),
            port<client::CardRecommendationPort>(),
            port<client::ChangeNamePort>(),
            port<client::BattleFlowPort>(),
            port<client::MarqueePort>(),
            service<GameLogic::NormalRaidManager>(),
            service<guide::GuideManager>(),
            service<battle::BattleProgress>(),
            service<battle::BattleViewServices>(),
            service<battle::DebugClipboard>(),
            service<FightResult::FailTipItem>(),
            service<tip::TipServices>()};
}

void expectAll(bool provided, const char* when, bool features = false) {
    for (const Provided& p : services()) EXPECT_EQ(p.provided(), provided) << p.name << " " << when;
    if (!features) return;
    for (const Provided& p : featurePorts()) EXPECT_EQ(p.provided(), provided) << p.name << " " << when;
}

class ServiceWiringTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::vector<std::string> opened;
    platform::Device device{[this] {
        platform::Device::Config config;
        config.urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        return config;
    }()};
    FakeAudio::Log audio;
    platform::SoundSystem sound{loop, std::make_unique<FakeAudio>(audio)};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("wiring-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    client::ClientRun run{loop};
    std::unique_ptr<client::ServiceWiring> wiring = std::make_unique<client::ServiceWiring>(run, device);
    // What the battle, the result screen and the message boxes make for the
    // run, as their descriptors make it when the client starts.
    std::unique_ptr<basic::FeaturePorts> features = [this] {
        auto made = std::make_unique<basic::FeaturePorts>(run.services());
        for (const basic::FeatureModule* f : {&battle::feature(), &FightResult::feature(), &messageBox::feature()}) {
            basic::FeatureWiring wired(run.services(), f->name, made.get());
            f->serves(wired);
        }
        return made;
    }();

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "pkg");
        com::LoadURL::setPackageDirectory(dir / "pkg");
        com::LoadURL::setStorageDirectory(dir / "storage");
    }
    void TearDown() override {
        features.reset();
        wiring.reset();
        com::BGMManager::stop();
        com::SoundManager::stopAllSound();
        GameLogic::LayerManager::destroy();
        std::filesystem::remove_all(dir);
    }
    static void touch(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
};

TEST_F(ServiceWiringTest, EveryServiceIsProvidedAndWithdrawnAgain) {
    features.reset();
    expectAll(true, "while wired");
    // The buy-vigour request keeps its default route (the connection's mediator).
    EXPECT_FALSE(platform::needService<GameLogic::VigourServices>().sendBuyVigour);
    wiring.reset();
    expectAll(false, "after the wiring");
}

// The server's marquee bulletins reach one announcement bar, made at the first:
// it runs on the tips layer, shows one text at a time and queues the next.
TEST_F(ServiceWiringTest, MarqueeBulletinsReachOneAnnouncementBar) {
    GameLogic::LayerManager::setup(*stage);
    auto* marquee = dynamic_cast<messageBox::Marquee*>(&platform::needPort<client::MarqueePort>());
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->bar(), nullptr);
    marquee->push("松风村今晚有灯会");
    auto bar = marquee->bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->running());
    EXPECT_TRUE(bar->onLayer());
    EXPECT_TRUE(bar->queue().empty());
    marquee->push("沙岭商队明日到达");
    EXPECT_EQ(marquee->bar(), bar);
    EXPECT_EQ(bar->queue(), std::deque<std::string>{"沙岭商队明日到达"});
}

// Headless (no window), the debug panel's copies stay in the run's clipboard.
TEST_F(ServiceWiringTest, TheDebugClipboardKeepsTheCopiedTextHeadless) {
    auto& clipboard = platform::needService<battle::DebugClipboard>();
    clipboard.setText("对战调试信息 [Self = Red]\n1");
    EXPECT_EQ(clipboard.text(), "对战调试信息 [Self = Red]\n1");
}

TEST_F(ServiceWiringTest, SlotIconsLoadThroughTheIconServices) {
    auto slot = std::make_shared<platform::Sprite>();
    auto& icons = platform::needService<GameLogic::IconServices>();
    icons.loadIcon(101, *slot, false);
    EXPECT_NE(GameLogic::IconResManager::holderOf(slot), nullptr);
    icons.clearIcon(*slot);
    EXPECT_TRUE(GameLogic::IconResManager::isEmpty(slot));
}

TEST_F(ServiceWiringTest, WebPagesOpenThroughTheDeviceOnlyForWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://127.0.0.1/notice", true},
        {"http://127.0.0.1/pay?x=1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        GameLogic::mathext::openPageByUrl(c.url);
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        // The hook itself goes through the device's own check.
        opened.clear();
        platform::needService<GameLogic::WebPageServices>().openUrl(c.url, "_blank");
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST_F(ServiceWiringTest, VigourReadsTheVipTableAndThePlayersDiscountTheStoreAtCallTime) {
    // vip.xml: type 2 is the daily vigour purchases, levels 0 and 1.
    shareDataModule::VipState::useDocument(platform::XmlDocument::parse(
        "<root><vipfunction><类型>2</类型><数值类型>2</数值类型><特权名字>p</特权名字><前端排序>1</前端排序>"
        "<Vip0>3</Vip0><Vip1>7</Vip1></vipfunction></root>"));
    auto& vigour = platform::needService<GameLogic::VigourServices>();
    EXPECT_EQ(vigour.maxBuyVigourTime(0), 3);
    EXPECT_EQ(vigour.maxBuyVigourTime(1), 7);
    EXPECT_EQ(vigour.maxBuyVigourTime(13), std::nullopt);

    // No store yet: no discount. The store registered later is found.
    auto facade = platform::Facade::getInstance("ServiceWiringTest");
    utils::Module::setFacade(facade);
    auto& player = platform::needPort<client::PlayerPort>();
    EXPECT_EQ(player.payDiscount(6), 1.0);
    auto store = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    store->payDiscountVec = std::make_shared<std::vector<shareDataModule::PayDiscountInfo>>();
    shareDataModule::PayDiscountInfo period;
    period.startTime = 0;
    period.endTime = std::numeric_limits<std::int32_t>::max();
    period.discounts = {{6, 8}};
    store->payDiscountVec->push_back(period);
    ASSERT_TRUE(utils::Module::RegisterProxy(store));
    EXPECT_DOUBLE_EQ(player.payDiscount(6), 0.8);
    EXPECT_EQ(player.payDiscount(7), 1.0);
    utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
    EXPECT_EQ(player.payDiscount(6), 1.0);
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ServiceWiringTest");
}

TEST_F(ServiceWiringTest, DebugModePutsTheMeterOnTheDebugLayer) {
    GameLogic::LayerManager::setup(*stage);
    EXPECT_EQ(wiring->statsViewer(), nullptr);  // not in debug mode
    GameLogic::LayerManager::destroy();

    client::Const::isDebug = true;
    GameLogic::LayerManager::setup(*stage);
    ASSERT_NE(wiring->statsViewer(), nullptr);
    EXPECT_EQ(wiring->statsViewer()->view()->parent(), GameLogic::LayerManager::debugLayer().get());
    stage->tick();  // the meter runs on the frames without fault
}

TEST_F(ServiceWiringTest, ModuleSoundHooksReachTheSoundPlayer) {
    platform::needService<com::SoundSources>().assetLoader = [this](std::string_view) {
        const std::uint8_t byte = 0;
        return sound.load(std::span(&byte, 1));
    };
    com::SoundManager::playSoundClass("btn_click_mp3", "btn_click.mp3");
    ASSERT_EQ(audio.live.size(), 1u);
    auto& port = platform::needPort<client::SoundPort>();
    port.stopAllSound();
    EXPECT_TRUE(audio.live.empty());

    client::Const::DEVICE_TYPE = 0;
    port.playBackgroundMusic(utils::ModuleDefined::LoginMediator);
    EXPECT_EQ(audio.music, (dir / "pkg" / "sound" / "login.mp3").string());
    port.stopBackgroundMusic();
    EXPECT_EQ(audio.music, "");
    EXPECT_FALSE(com::BGMManager::playing());
}

TEST_F(ServiceWiringTest, ModuleViewButtonsBecomeTheUiKitsButtons) {
    using Kind = basic::BasicView::ButtonKind;
    auto& wrap = platform::needService<basic::ViewButtonServices>().wrap;
    int clicks = 0;
    auto onClick = [&clicks] { ++clicks; };

    // A touch button: the close button without caching, the question button with it.
    for (bool cache : {false, true}) {
        auto art = std::make_shared<platform::Sprite>();
        art->addChild(std::make_shared<platform::Sprite>());
        auto wrapped = std::dynamic_pointer_cast<client::TouchViewButton>(wrap(art, Kind::Touch, cache, onClick));
        ASSERT_TRUE(wrapped);
        ASSERT_TRUE(wrapped->button());
        EXPECT_EQ(wrapped->button()->skin, art);
        EXPECT_EQ(wrapped->button()->cachable(), cache);
        wrapped->setEnabled(false);
        EXPECT_FALSE(wrapped->button()->enabled());
        clicks = 0;
        platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
        wrapped->button()->dispatchEvent(click);
        EXPECT_EQ(clicks, 1);
        wrapped->destroy();
        platform::MouseEvent late{std::string(platform::MouseEvent::CLICK)};
        wrapped->button()->dispatchEvent(late);
        EXPECT_EQ(clicks, 1) << "a destroyed button is no longer heard";
    }

    // A normal button around a clip, never turning itself off.
    auto clip = std::make_shared<platform::MovieClip>();
    auto face = std::make_shared<platform::MovieClip>();
    face->setName("btn_mc");
    clip->addChild(face);
    auto normal = std::dynamic_pointer_cast<client::NormalViewButton>(wrap(clip, Kind::Normal, false, onClick));
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->button()->ui(), clip);
    EXPECT_FALSE(normal->button()->autoDisable);
    clicks = 0;
    platform::Event click(zek::NormalButtonEvent::CLICK);
    normal->button()->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
    normal->destroy();
    platform::Event late(zek::NormalButtonEvent::CLICK);
    normal->button()->dispatchEvent(late);
    EXPECT_EQ(clicks, 1);

    // Art the kit's button cannot drive is left to the view (it listens itself).
    EXPECT_FALSE(wrap(std::make_shared<platform::Sprite>(), Kind::Normal, false, onClick)) << "not a clip";
    EXPECT_FALSE(wrap(std::make_shared<platform::Sprite>(), Kind::Plain, false, onClick));
}

TEST_F(ServiceWiringTest, MusicIsReadFromStorageFirstThenFromTheResourceFolder) {
    const auto mirror = com::LoadURL::mirrorDirectory();
    touch(mirror / "resource" / "sound" / "new.mp3");
    struct Case {
        const char* track;
        int deviceType;
        std::string file;
    };
    const Case cases[] = {
        {"resource/sound/new.mp3", 0, (mirror / "resource/sound/new.mp3").string()},
        {"resource/sound/old.mp3", 0, (dir / "pkg" / "sound/old.mp3").string()},
        {"resource/sound/new.mp3", 3, (dir / "pkg" / "sound/new.mp3").string()},  // Windows: never storage
        {"resource/../../etc/passwd", 0, ""},
        {"/etc/passwd", 0, ""},
    };
    for (const Case& c : cases) {
        com::LoadURL::setDeviceType(c.deviceType);
        EXPECT_EQ(platform::needService<com::SoundSources>().musicPath(c.track), c.file)
            << c.track << " " << c.deviceType;
    }
}

TEST_F(ServiceWiringTest, LoadingTipsComeFromTheTextTable) {
    utils::ConfigResManager::resetInstance();
    utils::ConfigResManager::instance().setXmlSource([](const std::string& file) {
        if (file != "notice.xml") return std::shared_ptr<platform::XmlDocument>();
        return platform::XmlDocument::parse(
            "<root><loading><index>3</index><notice>第三条提示</notice></loading>"
            "<confirm><index>4</index><notice>not a tip</notice></confirm></root>");
    });
    EXPECT_EQ(platform::needService<utils::LoadingServices>().loadingTipText(3), "第三条提示");
    EXPECT_EQ(platform::needService<utils::LoadingServices>().loadingTipText(4), "");
}

TEST_F(ServiceWiringTest, LoadingLettersWaveUntilStopped) {
    auto letters = std::make_shared<platform::Sprite>();
    stage->addChild(letters);
    for (int i = 0; i < 3; ++i) {
        auto letter = std::make_shared<platform::Sprite>();
        letter->setY(50);
        letters->addChild(letter);
    }
    auto first = letters->getChildAt(0);
    platform::needService<utils::LoadingServices>().waveAnimation(*letters, true);
    for (int f = 0; f < 5; ++f) stage->tick();
    EXPECT_NE(first->y(), 50);  // the first letter hops

    platform::needService<utils::LoadingServices>().waveAnimation(*letters, false);
    const double rest = first->y();
    for (int f = 0; f < 5; ++f) stage->tick();
    EXPECT_EQ(first->y(), rest);

    // A container that is not shared gets no wave (and no fault).
    platform::Sprite loose;
    platform::needService<utils::LoadingServices>().waveAnimation(loose, true);
}

// ClientStart installs the hooks for the client's lifetime.
class ClientStartWiring : public boot_test::BootFixture {};

TEST_F(ClientStartWiring, TheClientProvidesEveryServiceWhileItRuns) {
    platform::Settings settings;
    auto start = std::make_unique<client::ClientStart>(settings, *stage, *device, resources);
    expectAll(true, "while the client runs", true);
    start.reset();
    expectAll(false, "after the client", true);
}

// A port that a part of the run takes and nobody provides stops the start with
// one error naming the port and who takes it, before anything calls it.
class TowerFloorPort {
public:
    static constexpr std::string_view PORT_NAME = "tower floor";
    virtual ~TowerFloorPort() = default;
    virtual int floor() const = 0;
};

TEST_F(ClientStartWiring, APortNobodyProvidesIsReportedWhenTheRunStarts) {
    platform::Ports::current().take<TowerFloorPort>("the battle views");
    platform::Settings settings;
    try {
        client::ClientStart start(settings, *stage, *device, resources);
        ADD_FAILURE() << "the client started without the tower floor";
    } catch (const platform::MissingPort& e) {
        EXPECT_EQ(std::string(e.what()), "the port \"tower floor\" is not provided; taken by the battle views");
    }
    // Nothing of the refused start is left provided: its run ended as a
    // finished one does, so a start on the same loop begins afresh.
    expectAll(false, "after the refused start", true);
    EXPECT_FALSE(platform::Facade::hasCore("MainFacade"));
    struct Floor : TowerFloorPort {
        int floor() const override { return 3; }
    } floor;
    platform::Ports::current().provide<TowerFloorPort>(floor);
    auto again = std::make_unique<client::ClientStart>(settings, *stage, *device, resources);
    expectAll(true, "while the next client runs", true);
    again.reset();
    expectAll(false, "after the next client", true);
    platform::Ports::current().withdraw<TowerFloorPort>(floor);
}

}  // namespace

TEST_F(ServiceWiringTest, TheResultScreenAndTheHudReadTheCampaignThePlayerAndTheTutorial) {
    auto facade = platform::Facade::getInstance("ServiceWiringTest");
    utils::Module::setFacade(facade);
    auto& player = platform::needPort<client::PlayerPort>();
    auto& flow = platform::needService<battle::BattleProgress>();
    // The ports of the story, the campaign and the tutorial, as their features provide them.
    // The campaign screen's store (made when the features are wired).
    auto& store = platform::Services::current().ensure<GameLogic::NormalRaidManager>();
    mainStory::StoryProgress story(store);
    // The tutorial's step runner, which its descriptor makes with the run's art.
    auto stepRunner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    platform::Services::current().provide(stepRunner);
    NoviceGuid::TutorialSteps tutorial(stepRunner);
    normalRaid::CampaignStages campaign(store);
    auto& ports = platform::Ports::current();
    ports.provide<client::TutorialPort>(tutorial);
    ports.provide<client::CampaignPort>(campaign);

    // Without the shared data or a table: no story, no lead fighter, every tip condition off.
    EXPECT_EQ(story.stageEndStory(101), 0);
    EXPECT_EQ(player.leadStarLevel(), 0);
    EXPECT_TRUE(player.leadSkillIds().empty());
    EXPECT_EQ(player.failTipConditions(), (std::array<bool, 5>{}));
    EXPECT_EQ(player.currentStage(), std::nullopt);
    EXPECT_EQ(battle::BattleHud::chapterLabel(platform::Ports::current()), std::nullopt);

    store.preLoadXml(platform::XmlDocument::parse(
                         "<root><副本><chapterID>1</chapterID><sectionID>101</sectionID><dramaend>7</dramaend></副本>"
                         "<副本><chapterID>1</chapterID><sectionID>102</sectionID></副本></root>"),
                     [] {});
    auto chapters = std::make_shared<GameLogic::NormalRaidManager::ChapterList>();
    for (int c = 1; c <= 3; ++c) {
        auto chapter = std::make_shared<GameLogic::RaidChapterInfo>();
        chapter->id = c;
        chapter->difficulty = std::make_shared<GameLogic::RaidDiffInfo>();
        for (int n = 1; n <= 5; ++n) {
            auto section = std::make_shared<GameLogic::RaidSectionInfo>();
            section->id = c * 100 + n;
            chapter->difficulty->sections.push_back(section);
        }
        chapters->push_back(chapter);
    }
    store.setChapters(chapters);
    // The stage's end story from the table; a stage the table lacks has none.
    EXPECT_EQ(story.stageEndStory(101), 7);
    EXPECT_EQ(story.stageEndStory(102), 0);
    EXPECT_EQ(story.stageEndStory(999), 0);

    auto proxy = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    ASSERT_TRUE(utils::Module::RegisterProxy(proxy));
    auto lead = std::make_shared<GameLogic::Fighter>();
    lead->starlv = 3;
    lead->skillIdVec = {13, 38, 5};
    proxy->player = std::make_shared<GameLogic::Player>();
    proxy->player->reelFighter = lead;
    EXPECT_EQ(player.leadStarLevel(), 3);
    EXPECT_EQ(player.leadSkillIds(), (std::vector<int>{13, 38, 5}));
    // The world boss's damage from the shared data; a guild report's rewards and score from the flow.
    proxy->totalHurtBossBlood = 4321;
    EXPECT_EQ(player.bossDamage(), 4321);
    auto& port = platform::needPort<client::BattleFlowPort>();
    flow.commondAward = std::make_shared<utils::CommonAward>();
    flow.guildScore = 9;
    EXPECT_EQ(port.guildReportAward(), flow.commondAward);
    EXPECT_EQ(port.guildScore(), 9);
    flow.commondAward.reset();
    // The stage label: campaign battles only, chapter-stage from the merged lists,
    // the art's own text for a stage the lists lack.
    struct Case {
        int kind;
        int stage;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {0, 305, "3-5"}, {0, 101, "1-1"}, {0, 777, ""}, {15, 305, std::nullopt}, {1, 101, std::nullopt},
    };
    for (const Case& c : cases) {
        flow.trigger.triggerType = c.kind;
        proxy->curDupId = c.stage;
        EXPECT_EQ(battle::BattleHud::chapterLabel(platform::Ports::current()), c.label) << c.kind << " " << c.stage;
    }
    flow.trigger.triggerType = 0;

    // The tutorial shows the role's name for red on the fourth stage of the first chapter at step 140.
    proxy->player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
    proxy->player->baseInfo->name = "小明";
    // The tutorial at the step of sequence 139, then 140.
    struct Screen : guide::IGuideComponent {
        std::string name = "城镇";
        void guideProcess(const guide::GuideStep&) override {}
        void guideClear() override {}
        const std::string& instanceName() const override { return name; }
        void setInstanceName(std::string n) override { name = std::move(n); }
    };
    auto screen = std::make_shared<Screen>();
    auto& runner = *platform::Services::current().share<guide::GuideManager>();  // the tutorial's
    runner.registerComponent(screen);
    std::vector<guide::GuideStepPtr> rows;
    for (int seq : {139, 140, 141}) {
        auto row = std::make_shared<guide::GuideStep>();
        row->sequence = seq;
        row->instanceName = seq == 141 ? "战斗结算" : "城镇";
        row->subSeq = seq == 141 ? "确定按钮" : "";
        rows.push_back(row);
    }
    runner.setUp(rows);
    runner.start(0);
    struct NameCase {
        int stage;
        const char* at139;
        const char* at140;
    };
    const NameCase nameCases[] = {{104, "", "小明"}, {105, "", ""}, {204, "", ""}};
    for (const NameCase& c : nameCases) {
        proxy->curDupId = c.stage;
        EXPECT_EQ(battle::BattleHud::tutorialRedName(platform::Ports::current()), c.at139) << c.stage;
    }
    runner.nextStep();
    for (const NameCase& c : nameCases) {
        proxy->curDupId = c.stage;
        EXPECT_EQ(battle::BattleHud::tutorialRedName(platform::Ports::current()), c.at140) << c.stage;
    }

    // The result screen registers with the runner through the adapter the tutorial port keeps, and gets its step.
    EXPECT_EQ(tutorial.currentSequence(), 140);
    std::vector<std::string> steps;
    tutorial.registerScreen("战斗结算",
                            [&steps](const std::string& subSeq, const std::string&) { steps.push_back(subSeq); });
    EXPECT_TRUE(steps.empty());
    tutorial.nextStep();
    EXPECT_EQ(steps, std::vector<std::string>{"确定按钮"});
    EXPECT_EQ(tutorial.currentSequence(), 141);
    tutorial.unregisterScreen("战斗结算");
    tutorial.unregisterScreen("战斗结算");  // a second time changes nothing
    runner.unregister(*screen);

    ports.withdraw<client::CampaignPort>(campaign);
    ports.withdraw<client::TutorialPort>(tutorial);
    utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ServiceWiringTest");
}

// The head-up display's refused skip reaches the flow, whose warning carries
// the skip flag: the message boxes show it at once during the battle instead
// of holding it until the battle ends.
TEST_F(ServiceWiringTest, TheRefusedSkipsWarningGoesUpWithTheSkipFlag) {
    auto facade = platform::Facade::getInstance("ServiceWiringSkipTest");
    utils::Module::setFacade(facade);
    std::vector<bool> flags;
    facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), this,
                             [&flags](platform::Notification& n) {
                                 const auto* r = n.bodyAs<com::RecordPtr>();
                                 flags.push_back(r && *r && (*r)->value<bool>("tiaoguoClicked", false));
                             });
    platform::needPort<client::BattleFlowPort>().refuseSkip(2304);
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_FALSE(platform::needService<battle::BattleProgress>().tiaoguoClicked) << "set only while it is asked";
    facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), this);
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ServiceWiringSkipTest");
}

// Every way out of a battle releases the defeat tips' icon pictures that the
// result screen's wiring keeps.
TEST_F(ServiceWiringTest, LeavingABattleReleasesTheDefeatTipIcons) {
    auto facade = platform::Facade::getInstance("ServiceWiringTipsTest");
    utils::Module::setFacade(facade);
    auto& tips = platform::needService<FightResult::FailTipItem>();
    for (bool normal : {true, false}) {
        auto icon = platform::BitmapData::create(4, 4);
        tips.bmpDatas = {icon, nullptr};
        platform::needPort<client::BattleFlowPort>().exitBattle(normal);
        EXPECT_TRUE(tips.bmpDatas.empty()) << normal;
        EXPECT_TRUE(icon->disposed()) << normal;
    }
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ServiceWiringTipsTest");
}

TEST_F(ServiceWiringTest, TheStoryIsAskedThroughItsProxyAndLeavesThroughTheBattleFlow) {
    auto facade = platform::Facade::getInstance("ServiceWiringStoryTest");
    utils::Module::setFacade(facade);
    mainStory::StoryProgress story(platform::Services::current().ensure<GameLogic::NormalRaidManager>());
    auto& port = platform::needPort<client::BattleFlowPort>();
    auto& flow = platform::needService<battle::BattleProgress>();
    // Without the story proxy nothing is completed and no first battle runs.
    EXPECT_FALSE(story.dramaCompleted(3));
    EXPECT_FALSE(story.inInitialBattle());
    story.markInitialBattle();

    auto proxy = std::make_shared<mainStory::MainStoryProxy>();
    ASSERT_TRUE(utils::Module::RegisterProxy(proxy));
    proxy->allCompleted = {3};
    EXPECT_TRUE(story.dramaCompleted(3));
    EXPECT_FALSE(story.dramaCompleted(4));
    // The server's confirmation of a new role starts the first battle's state.
    EXPECT_FALSE(story.inInitialBattle());
    story.markInitialBattle();
    EXPECT_TRUE(proxy->inInitialBattle);
    EXPECT_TRUE(story.inInitialBattle());
    EXPECT_EQ(port.inBattle(), flow.inBattle());
    EXPECT_FALSE(port.inBattle());
    // The campaign's stage, set and cleared through the port, is the flow's.
    port.setRaidId(305);
    EXPECT_EQ(flow.raidId, 305);
    port.setRaidId(-1);
    EXPECT_EQ(port.raidId(), -1);

    utils::Module::RemoveProxy(mainStory::MainStoryProxy::NAME);
    utils::Module::setFacade(nullptr);
    platform::Facade::removeCore("ServiceWiringStoryTest");
}
