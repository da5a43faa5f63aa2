// The settings screen opened from the town: the server name and version, the
// music and sound switches against a recording audio device, and the log-out
// button for every kind of login. Screenshot: <build>/screenshots/setup.png.
#include <gtest/gtest.h>

#include "client/ExtensionManager.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/com/sound/SoundSources.h"
#include "client/setup/SetupCommand.h"
#include "client/setup/SetupMediator.h"
#include "client/setup/SetupView.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/com/sound/FakeAudio.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

using com::BGMManager;
using com::SoundManager;
using setup::SetupView;
using utils::Module;

// The town fixture with a recording audio device added. What the device is told lands in `audio`,
// extension events land in `hub`, and the two log-out notifications land in `logouts`. A test
// calls openTown, then openSetup, taps buttons with press, and compares these records with the
// state of the sound managers.
class SetupTest : public towntest::TownFixture {
protected:
    com::sound_test::FakeAudio::Log audio;
    // Declared after `audio` because the fake device is built from that log: members are made in
    // order and destroyed in reverse, so the log outlives the device.
    platform::SoundSystem system{loop, std::make_unique<com::sound_test::FakeAudio>(audio)};
    std::vector<std::string> hub;
    std::vector<std::pair<std::string, int>> logouts;
    platform::ListenerId hubId = 0;

    void SetUp() override {
        TownFixture::SetUp();
        // The bytes of the asset's own name serve as its sound data, so no sound file is needed:
        // an asset named "cue_a" loads from those five characters.
        loop.services().ensure<com::SoundSources>().assetLoader = [this](std::string_view asset) {
            return system.load(std::span(reinterpret_cast<const std::uint8_t*>(asset.data()), asset.size()));
        };
        runtime::ModuleCommandTable::setFactory(
            "SetupCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<setup::SetupCommand>()); });
        hubId = client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI, [this](platform::Event& e) {
                // The cast is to a reference and throws for another event class, so every event of
                // this type must be a CommonEvent that carries a record.
                hub.push_back(dynamic_cast<GameLogic::CommonEvent&>(e).param()->text("type"));
            });
        for (const char* name : {"game_logout", "SocketManagerProxy_reConnectSocket"})
            facade->registerObserver(name, &logouts, [this](platform::Notification& n) {
                // Both the pointer to the body and the record it points to can be null. Either
                // case is stored as -1, the same value as a record without "type".
                auto* r = n.bodyAs<com::RecordPtr>();
                logouts.emplace_back(n.name(), r && *r ? (*r)->value<int>("type", -1) : -1);
            });
        resetSound();
        client::Const::serverName = "松风一区";
        client::Const::sdkVersion = "2.7.2";
    }
    // The listener goes first, so nothing sent while the screen closes reaches `hub`. The module
    // is closed before its command factory is emptied and its cache released, and the base fixture
    // is torn down last because these steps still use what it set up.
    void TearDown() override {
        client::ExtensionManager::instance().removeEventListener(hubId);
        if (Module::GetMediator("SetupModule")) Module::CloseModule("SetupModule");
        runtime::ModuleCommandTable::setFactory("SetupCommand", {});
        com::LoadCache::releaseCache("SetupModule");
        resetSound();
        TownFixture::TearDown();
    }
    static void resetSound() {
        SoundManager::stopAllSound();
        BGMManager::stop();
    }
    // Opens the screen with the town's settings button.
    std::shared_ptr<SetupView> openSetup() {
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "shezhiBtn");
        // Four passes with no time added let queued work run while the clock stands still.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        auto m = std::dynamic_pointer_cast<setup::SetupMediator>(Module::GetMediator("SetupModule"));
        // Null when the mediator is missing or of another class, which is why the tests assert the
        // view before using it.
        return m ? m->setupView() : nullptr;
    }
    std::vector<std::string> musicEvents() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "music x" is kept and "play x" is not.
        for (const auto& e : audio.events)
            if (e.rfind("music", 0) == 0) out.push_back(e);
        return out;
    }
    // A button that does not exist also counts as not shown.
    bool shown(const SetupView& v, std::string_view name) {
        auto b = v.button(name);
        return b && b->skin->visible();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after a press
    // still run.
    void press(const SetupView& v, std::string_view name) {
        auto b = v.button(name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->skin->visible()) << name;
        tapOn(*b->skin);
    }
};

TEST_F(SetupTest, TheScreenShowsTheServerTheVersionAndOneButtonOfEachPair) {
    // Music is muted before the screen opens and sound effects are not, so one opening shows both
    // halves of the rule: the turn-on button for music and the turn-off button for sound.
    BGMManager::setMute(true);
    openTown();
    auto v = openSetup();
    ASSERT_TRUE(v) << "the town's settings button opens the screen";
    EXPECT_TRUE(v->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    auto text = [&](const char* name) {
        return std::dynamic_pointer_cast<platform::TextField>(v->ui()->getChildByName(name))->text();
    };
    EXPECT_EQ(text("serverNameTf"), "松风一区");
    EXPECT_EQ(text("version"), "2.7.2") << "the version sent with 5345 too";
    EXPECT_TRUE(shown(*v, "openMusicBtn"));
    EXPECT_FALSE(shown(*v, "closeMusicBtn"));
    EXPECT_FALSE(shown(*v, "openSoundBtn"));
    EXPECT_TRUE(shown(*v, "closeSoundBtn"));
    EXPECT_FALSE(shown(*v, "jiuyaoBtn")) << "the second log-out button is hidden";
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/setup.png");
}

TEST_F(SetupTest, MusicStartsAgainWhenStoppedAndBecomesAudibleWhenPlayingAtVolumeZero) {
    openTown();
    const std::string town = com::SoundPlayer::musicAddress("sound/maincity.mp3");
    auto v = openSetup();
    ASSERT_TRUE(v);
    // Off: muted, setting 0, stopped.
    press(*v, "closeMusicBtn");
    EXPECT_TRUE(BGMManager::mute());
    EXPECT_EQ(BGMManager::setType(), 0);
    // An empty track means the device was really stopped, not just silenced, so turning music on
    // again has to start the track anew.
    EXPECT_EQ(audio.music, "");
    EXPECT_TRUE(shown(*v, "openMusicBtn"));
    EXPECT_FALSE(shown(*v, "closeMusicBtn"));
    // On again: the town's music starts from the start.
    audio.events.clear();
    press(*v, "openMusicBtn");
    EXPECT_FALSE(BGMManager::mute());
    EXPECT_EQ(BGMManager::setType(), 1);
    // Comparing the whole list proves one start of the town's track and no other music event.
    EXPECT_EQ(musicEvents(), (std::vector<std::string>{"music " + town}));
    EXPECT_DOUBLE_EQ(audio.musicVolume, 1);
    EXPECT_FALSE(shown(*v, "openMusicBtn"));
    EXPECT_TRUE(shown(*v, "closeMusicBtn"));
    // Muted from elsewhere while playing: turning it on only raises the volume.
    BGMManager::setMute(true);
    // The old view is closed and `v` replaced, because the check concerns what a fresh opening
    // reads from the manager.
    Module::CloseModule("SetupModule");
    v = openSetup();
    ASSERT_TRUE(v);
    EXPECT_TRUE(shown(*v, "openMusicBtn")) << "the next opening shows the change";
    audio.events.clear();
    press(*v, "openMusicBtn");
    EXPECT_TRUE(musicEvents().empty()) << "no restart";
    EXPECT_DOUBLE_EQ(audio.musicVolume, 1);
}

TEST_F(SetupTest, SoundEffectsOffStopsWhatPlaysAndKeepsNewEffectsSilent) {
    openTown();
    auto v = openSetup();
    ASSERT_TRUE(v);
    SoundManager::playSoundClass("cue_a", "ch1");
    // Without a playing effect the later check for an empty list would prove nothing.
    ASSERT_FALSE(audio.live.empty());
    press(*v, "closeSoundBtn");
    EXPECT_TRUE(audio.live.empty()) << "the playing effect stopped";
    EXPECT_TRUE(SoundManager::mute());
    EXPECT_EQ(SoundManager::setType(), 0);
    audio.events.clear();
    SoundManager::playSoundClass("cue_b", "ch2");
    for (const auto& e : audio.events) EXPECT_EQ(e.rfind("play ", 0), std::string::npos) << e;
    press(*v, "openSoundBtn");
    EXPECT_FALSE(SoundManager::mute());
    EXPECT_EQ(SoundManager::setType(), 1);
    EXPECT_TRUE(shown(*v, "closeSoundBtn"));
}

TEST_F(SetupTest, LogOutRunsTheGamesLogoutForEveryKindOfLogin) {
    struct Case {
        bool debug;
        std::vector<std::string> hub;
    } cases[] = {{false, {"zhuxiao_zhanghao"}}, {true, {}}};
    // Only the hub event depends on the debug flag: one "zhuxiao_zhanghao" without it, none with
    // it. Both cases expect the same two notifications in the same order, game_logout without a
    // type and then the reconnect with type 1.
    for (const Case& c : cases) {
        client::Const::isDebug = c.debug;
        openTown();
        auto v = openSetup();
        ASSERT_TRUE(v);
        hub.clear();
        logouts.clear();
        press(*v, "zhuxiaoBtn");
        EXPECT_EQ(hub, c.hub) << "debug " << c.debug;
        EXPECT_EQ(logouts, (std::vector<std::pair<std::string, int>>{{"game_logout", -1},
                                                                     {"SocketManagerProxy_reConnectSocket", 1}}))
            << "debug " << c.debug;
        // Log-out may already have closed either module, so each is looked up first. Closing them
        // and connecting again gives the next case a fresh start.
        if (Module::GetMediator("SetupModule")) Module::CloseModule("SetupModule");
        if (Module::GetMediator("MainUIModule")) Module::CloseModule("MainUIModule");
        connectTo(server);
    }
}

}  // namespace
